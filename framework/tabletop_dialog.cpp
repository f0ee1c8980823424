/*
 * Lets the user mix a colour with three scroll bars and see it in a sample. The bars themselves
 * hold the current colour. A scroll message passes through HandleScroll to Nudge, which stores the
 * new position and invalidates the sample; the WM_DRAWITEM that follows makes DrawSample read the
 * bars and update ChosenColor. That variable thus changes when the sample is drawn, not when a bar
 * moves.
 */
#include "framework/tabletop_dialog.h"

#include "framework/gdi_guards.h"
#include "framework/utilities.h"

COLORREF ChosenColor = 0;
SampleCardBackPainter DrawSampleCardBack = nullptr;

namespace {

// The order must match the components array in OnInitDialog.
constexpr int ColourBars[] = {TableTopRedBar, TableTopGreenBar, TableTopBlueBar};
constexpr std::int16_t ColourLeast = 0;
constexpr std::int16_t ColourGreatest = 255;

} // namespace

TblTopDlg::TblTopDlg(HWND parent, COLORREF initialColor)
    : ODialog(parent, TableTopTemplate), InitialColor(initialColor) {}

bool TblTopDlg::OnInitDialog() {
    const bool answer = ODialog::OnInitDialog();
    const BYTE components[] = {GetRValue(InitialColor), GetGValue(InitialColor),
                               GetBValue(InitialColor)};
    for (int i = 0; i < 3; ++i) {
        const HWND bar = Item(ColourBars[i]);
        // The range comes first because a position is clipped to the range in force.
        SetScrollRange(bar, SB_CTL, ColourLeast, ColourGreatest, FALSE);
        SetScrollPos(bar, SB_CTL, components[i], FALSE);
    }
    return answer;
}

LRESULT TblTopDlg::WndProc(UINT message, WPARAM first, LPARAM second) {
    switch (message) {
    case WM_DRAWITEM:
        DrawSample();
        return 0;
    case WM_HSCROLL:
        HandleScroll(LOWORD(first), HIWORD(first), HandleFromParam<HWND>(second));
        return 0;
    default:
        return ODialog::WndProc(message, first, second);
    }
}

COLORREF TblTopDlg::BarColor() const {
    return PALETTERGB(GetScrollPos(Item(TableTopRedBar), SB_CTL),
                      GetScrollPos(Item(TableTopGreenBar), SB_CTL),
                      GetScrollPos(Item(TableTopBlueBar), SB_CTL));
}

void TblTopDlg::HandleScroll(WORD request, WORD thumbPosition, HWND bar) {
    switch (request) {
    case SB_LINELEFT:
        Nudge(bar, -1);
        break;
    case SB_LINERIGHT:
        Nudge(bar, 1);
        break;
    case SB_PAGELEFT:
        Nudge(bar, -TableTopPageStep);
        break;
    case SB_PAGERIGHT:
        Nudge(bar, TableTopPageStep);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        SetScrollPos(bar, SB_CTL, thumbPosition, TRUE);
        // A zero step reuses Nudge's clamping and its repaint of the sample.
        Nudge(bar, 0);
        break;
    default:
        break;
    }
}

// Clamps to 0..255: a page right from 250 gives 260 and stores 255, a page left from 4 gives -6
// and stores 0.
void TblTopDlg::Nudge(HWND bar, std::int16_t delta) {
    const auto moved = std::int16_t(GetScrollPos(bar, SB_CTL) + delta);
    SetScrollPos(bar, SB_CTL, Min(Max(moved, ColourLeast), ColourGreatest), TRUE);
    // The sample repaints through WM_DRAWITEM.
    InvalidateRect(Item(TableTopSample), nullptr, FALSE);
}

void TblTopDlg::DrawSample() {
    ChosenColor = BarColor();
    const HWND sample = Item(TableTopSample);
    const WindowContext dc(sample);
    RECT rect{};
    GetClientRect(sample, &rect);
    // Keeps the card back painter from drawing outside the sample.
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    const HBRUSH brush = CreateSolidBrush(ChosenColor);
    FillRect(dc, &rect, brush);
    if (DrawSampleCardBack)
        DrawSampleCardBack(dc, std::int16_t(rect.right / 2), std::int16_t(rect.bottom / 2));
    // Drawn last so that the card back cannot cover the frame.
    FrameRect(dc, &rect, HBRUSH(GetStockObject(BLACK_BRUSH)));
    DeleteObject(brush);
}
