/*
 * Lays out and draws the sunken text boxes of the status bar. The boxes share the bar's NextX: the
 * constructor may add a gap to it, and Create places the box there and moves it past the box. Each
 * box should therefore be created before the next is constructed, or the gaps pile up ahead of the
 * first one.
 */
#include "framework/gdi_guards.h"
#include "framework/status_bar.h"
#include "framework/utilities.h"
#include "framework/window_helpers.h"

TBarTextBox::TBarTextBox(TToolBar& bar, const char* text, std::uint16_t flags)
    : Text(text ? text : "") {
    if (flags & BarTextBoxGapFlag) bar.NextX = std::int16_t(bar.NextX + BarTextBoxGap);
}

// With NextX at 1, a box with the gap flag and width 60 moves it to 11 when constructed, is placed
// at 11 and leaves 71 for the next.
HWND TBarTextBox::Create(TToolBar& bar, std::int16_t, std::int16_t width, const char* caption) {
    const HWND window = CreateAt(bar, bar.NextX, width, caption);
    bar.NextX = std::int16_t(bar.NextX + width);
    return window;
}

HWND TBarTextBox::CreateAt(TToolBar& bar, std::int16_t x, std::int16_t width, const char* caption) {
    const std::int16_t top = Centre(BarTextBoxHeight, 0, ToolBarHeight);
    const HWND window =
        OWindow::Create(caption, WS_CHILD | WS_VISIBLE, x, top, width, BarTextBoxHeight,
                        bar.Handle, HMENU(BarTextBoxChildId), ModuleInstance, nullptr);
    // The caption replaces the text given to the constructor; null leaves the box empty.
    Text = caption ? caption : "";
    return window;
}

void TBarTextBox::SetText(const char* text) {
    Text = text ? text : "";
    // TRUE requests an erase too: Paint draws its text transparently, so the old text would
    // otherwise show through.
    InvalidateRect(Handle, nullptr, TRUE);
    UpdateWindow(Handle);
}

LRESULT TBarTextBox::OnEraseBackground(HDC dc) {
    RECT inside{};
    GetClientRect(Handle, &inside);
    // The one-pixel rim is left to Paint, whose four edge lines cover it.
    InflateRect(&inside, -1, -1);
    FillRect(dc, &inside, LightGrayBrush());
    return 1;
}

HFONT CreateBarTextFont(std::int16_t boxHeight) {
    return CreateFont(boxHeight - 6, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                      VARIABLE_PITCH | FF_SWISS, "Arial");
}

void TBarTextBox::Paint(HDC dc, PAINTSTRUCT&) {
    RECT client{};
    GetClientRect(Handle, &client);
    const int w = client.right;
    const int h = client.bottom;

    // Lit from the top left: white on the right and bottom edges, grey on the top and left.
    {
        const SelectedObject light(dc, GetStockObject(WHITE_PEN));
        // LineTo leaves out its end point, so ending at h still draws the last row, h - 1.
        MoveToEx(dc, w - 1, 0, nullptr);
        LineTo(dc, w - 1, h);
        MoveToEx(dc, 0, h - 1, nullptr);
        LineTo(dc, w - 1, h - 1);
    }
    const HPEN shadow = CreatePen(PS_SOLID, 1, GrayColor());
    {
        const SelectedObject dark(dc, shadow);
        MoveToEx(dc, 0, 0, nullptr);
        LineTo(dc, w - 1, 0);
        MoveToEx(dc, 0, 0, nullptr);
        LineTo(dc, 0, h - 1);
    }
    // GDI cannot delete an object that is still selected, so the block above closes first.
    DeleteObject(shadow);

    const HFONT font = CreateBarTextFont(std::int16_t(h));
    {
        // The font must be selected before TextHeight measures it for the vertical centring.
        const SelectedObject chosen(dc, font);
        SetTextAlign(dc, TA_CENTER | TA_TOP);
        SetBkMode(dc, TRANSPARENT);
        if (!Text.empty())
            TextOut(dc, w / 2, Centre(TextHeight(dc), 0, std::int16_t(h)), Text.c_str(), -1);
    }
    DeleteObject(font);
}
