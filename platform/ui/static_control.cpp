// The "STATIC" class: texts (left, centred, right; wrapping), icons, filled and framed
// rectangles, and sunken or etched lines.
#include "platform/ui/controls.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/window_state_map.h"

namespace platform::ui {
namespace {

// What a static remembers beyond its text and font: the icon last given by STM_SETICON, 0 until
// then. Nothing here destroys the icon, so it stays the sender's to manage.
struct StaticState {
    HICON icon;
};

// Built at the first call. Records sit behind pointers in the map, so a reference from Ensure
// survives the insertion of other windows, but not the Erase at WM_NCDESTROY.
WindowStateMap<StaticState>& States() {
    static WindowStateMap<StaticState> states;
    return states;
}

// Turns the style into DrawText flags. The type is a number under SS_TYPEMASK, not a set of bits,
// so it is compared whole. For example, 0x201 (SS_CENTER with SS_CENTERIMAGE) masks to 1, gains
// DT_CENTER and DT_WORDBREAK, then trades the word break for one vertically centred line.
UINT TextFormat(DWORD style) {
    UINT format = DT_TOP | DT_EXPANDTABS;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
    case SS_LEFTNOWORDWRAP:
    case SS_SIMPLE: format |= DT_LEFT | DT_SINGLELINE; break;
    default: format |= DT_LEFT | DT_WORDBREAK; break;
    }
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    // DrawText honours DT_VCENTER only together with DT_SINGLELINE, so wrapping has to go.
    if (style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    return format;
}

void PaintText(HWND window, HDC dc, const RECT& rect, DWORD style) {
    ControlFont font(window, dc);
    const std::string text = TextOf(window);
    if (IsWindowEnabled(window)) {
        DrawColouredText(dc, text, rect, TextFormat(style), GetSysColor(COLOR_WINDOWTEXT));
    } else {
        DrawEmbossedText(dc, text, rect, TextFormat(style));
    }
}

// The black types keep the initial window frame colour; SS_GRAYFRAME (0x08) takes the shadow
// colour and a one-pixel outline.
void PaintFilled(HDC dc, const RECT& rect, DWORD type) {
    const bool frame = type == SS_BLACKFRAME || type == SS_GRAYFRAME || type == SS_WHITEFRAME;
    int colour = COLOR_WINDOWFRAME;
    if (type == SS_GRAYRECT || type == SS_GRAYFRAME) colour = COLOR_BTNSHADOW;
    if (type == SS_WHITERECT || type == SS_WHITEFRAME) colour = COLOR_BTNHIGHLIGHT;
    if (frame) {
        FrameRect(dc, &rect, GetSysColorBrush(colour));
    } else {
        FillSysColour(dc, rect, colour);
    }
}

void Paint(HWND window, const StaticState& state) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    if (dc) {
        const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
        const DWORD type = style & SS_TYPEMASK;
        RECT rect = ClientRectOf(window);
        // WM_ERASEBKGND draws nothing, so this fill is what removes the old text or icon before
        // the new one is drawn.
        FillSysColour(dc, rect, COLOR_BTNFACE);
        // BF_ADJUST shrinks rect to the inside of the edge, so whatever the switch draws next
        // stays clear of it.
        if (style & SS_SUNKEN) {
            // A sunken static of one or two pixels' height is the classic grooved line.
            DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
        }
        switch (type) {
        case SS_ICON:
            if (state.icon) DrawIcon(dc, rect.left, rect.top, state.icon);
            break;
        case SS_ETCHEDHORZ:
            DrawEtchedLine(dc, rect.left, rect.right, rect.top);
            break;
        case SS_ETCHEDVERT:
            DrawLine(dc, rect.left, rect.top, rect.left, rect.bottom, GetSysColor(COLOR_BTNSHADOW));
            DrawLine(dc, rect.left + 1, rect.top, rect.left + 1, rect.bottom,
                     GetSysColor(COLOR_BTNHIGHLIGHT));
            break;
        case SS_ETCHEDFRAME:
            DrawEdge(dc, &rect, EDGE_ETCHED, BF_RECT);
            break;
        case SS_BLACKRECT:
        case SS_GRAYRECT:
        case SS_WHITERECT:
        case SS_BLACKFRAME:
        case SS_GRAYFRAME:
        case SS_WHITEFRAME:
            // With SS_SUNKEN the edge is the whole look; the frame would hide it.
            if (!(style & SS_SUNKEN)) PaintFilled(dc, rect, type);
            break;
        default:
            PaintText(window, dc, rect, style);
            break;
        }
    }
    // Outside the test of dc, so that every BeginPaint has its EndPaint.
    EndPaint(window, &ps);
}

} // namespace

LRESULT StaticProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (PassMouseThrough(window, message, wParam, lParam)) return 0;
    switch (message) {
    case WM_PAINT:
        Paint(window, States().Ensure(window));
        return 0;
    case WM_ERASEBKGND:
        // Nonzero reports the background as done; Paint fills it.
        return 1;
    case WM_NCHITTEST:
        return -1; // statics never take the mouse: it goes to what lies under them
    case WM_SETFONT:
        SetControlFont(window, HandleFromParam<HFONT>(wParam));
        if (lParam) InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_ENABLE:
        // The text changes between plain and embossed with the enabled state.
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case STM_SETICON: {
        StaticState& state = States().Ensure(window);
        const HICON previous = state.icon;
        state.icon = HandleFromParam<HICON>(wParam);
        InvalidateRect(window, nullptr, TRUE);
        // Answers the replaced icon, 0 the first time, so that the sender can still release it.
        return static_cast<LRESULT>(previous.value);
    }
    case STM_GETICON:
        return static_cast<LRESULT>(States().Ensure(window).icon.value);
    case WM_NCDESTROY:
        // Breaks instead of returning, so that TextControlProcedure gets this message too. An
        // Ensure after this point would make a fresh, empty record under the same handle.
        States().Erase(window);
        break;
    default:
        break;
    }
    return TextControlProcedure(window, message, wParam, lParam);
}

} // namespace platform::ui
