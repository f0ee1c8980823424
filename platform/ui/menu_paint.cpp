/*
 * Draws the menu bar and the drop-down from rectangles computed by the layout code. Both painters
 * fill the background first, then go through items and rectangles side by side, stopping at the
 * shorter list. Text, check marks and arrows go on top, so the order of drawing within an item
 * matters. The painters keep no state: highlight and look are passed in on each call, and colours
 * are read from the system each time.
 */
#include "platform/ui/menu_paint.h"

#include "platform/ui/ui_draw.h"

namespace platform::ui {
namespace {

// Without a tab, find returns npos and substr gives the whole text, so "Open\tCtrl+O" yields
// "Open" and "Open" yields itself.
std::string LabelPart(const std::string& text) { return text.substr(0, text.find('\t')); }
std::string ShortcutPart(const std::string& text) {
    const std::size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

void PaintItemText(HDC dc, const std::string& text, RECT rect, UINT format, bool greyed,
                   bool selected) {
    // Embossing is for greyed text on the plain menu colour. On the highlight bar a greyed item is
    // drawn flat in the grey text colour instead.
    if (greyed && !selected) {
        DrawEmbossedText(dc, text, rect, format);
    } else {
        const int colour = greyed ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
        DrawColouredText(dc, text, rect, format, GetSysColor(colour));
    }
}

// A small solid triangle pointing right: the mark of an item that opens a further menu.
void PaintSubmenuArrow(HDC dc, const RECT& item, COLORREF colour) {
    const int x = item.right - 12, cy = (item.top + item.bottom) / 2;
    // Each column is two pixels shorter than the one before: 7, 5, 3, then 1. The arrow starts 12
    // pixels from the right edge and so stays inside the margin that item text leaves free.
    for (int i = 0; i < 4; ++i) {
        for (int y = cy - 3 + i; y <= cy + 3 - i; ++y) SetPixel(dc, x + i, y, colour);
    }
}

} // namespace

void PaintMenuBar(HDC dc, HMENU handle, int width, int highlighted, BarHighlight look) {
    // The cached layout is also the source of the bar's height, so the filled area covers all rows
    // when the bar wraps.
    const BarLayout& layout = LayOutMenuBar(handle, width);
    const Menu* menu = FindMenu(handle);
    // Filled before the menu is checked, so a bar whose menu is gone is still cleared.
    FillSysColour(dc, RECT{0, 0, width, layout.height}, COLOR_MENU);
    if (!menu) return;
    OwnedGdi<HFONT> font(CreateUiFont());
    Selected keep(dc, font.Get());
    for (std::size_t i = 0; i < menu->items.size() && i < layout.items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        if (item.IsSeparator()) continue;
        RECT rect = layout.items[i];
        const bool lit = static_cast<int>(i) == highlighted && look != BarHighlight::None;
        if (lit) {
            // A copy goes to DrawEdge, which takes a pointer it may write through; the text
            // rectangle is then shifted separately. The one-pixel shift makes a sunken item look
            // pressed.
            RECT edge = rect;
            DrawEdge(dc, &edge, look == BarHighlight::Sunken ? BDR_SUNKENOUTER : BDR_RAISEDINNER,
                     BF_RECT);
            if (look == BarHighlight::Sunken) OffsetRect(&rect, 1, 1);
        }
        // Passes false for selected because the bar marks its item with an edge and not with a
        // filled highlight, so greyed bar items stay embossed.
        PaintItemText(dc, item.text, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, item.IsGreyed(),
                      false);
    }
}

void PaintDropDown(HDC dc, const Menu& menu, const DropDownLayout& layout, int selected) {
    RECT frame{0, 0, layout.size.cx, layout.size.cy};
    FillSysColour(dc, frame, COLOR_MENU);
    DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
    OwnedGdi<HFONT> font(CreateUiFont());
    Selected keep(dc, font.Get());
    for (std::size_t i = 0; i < menu.items.size() && i < layout.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        const RECT& rect = layout.items[i];
        if (item.IsSeparator()) {
            // Separators are drawn and skipped before the highlight test, so one never appears
            // selected.
            DrawEtchedLine(dc, rect.left + 1, rect.right - 1, (rect.top + rect.bottom) / 2 - 1);
            continue;
        }
        const bool isSelected = static_cast<int>(i) == selected;
        // The highlight has to be filled before marks and text, or it would cover them.
        if (isSelected) FillSysColour(dc, rect, COLOR_HIGHLIGHT);
        const COLORREF mark = GetSysColor(item.IsGreyed()       ? COLOR_GRAYTEXT
                                          : isSelected          ? COLOR_HIGHLIGHTTEXT
                                                                : COLOR_MENUTEXT);
        if (item.IsChecked()) {
            // A greyed check mark is drawn twice: a light copy one pixel right and down, then the
            // grey one over it. This gives it the same embossed look as the text beside it.
            if (item.IsGreyed() && !isSelected) {
                DrawCheckMark(dc, rect.left + kCheckColumn / 2 + 1, (rect.top + rect.bottom) / 2 + 1,
                              GetSysColor(COLOR_BTNHIGHLIGHT));
            }
            DrawCheckMark(dc, rect.left + kCheckColumn / 2, (rect.top + rect.bottom) / 2, mark);
        }
        // Label and shortcut share this rectangle, one aligned left and the other right. The 18
        // taken off the right must match kRightMargin in the layout code, or the measured width no
        // longer fits the text.
        RECT text{rect.left + kCheckColumn, rect.top, rect.right - 18, rect.bottom};
        const UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
        PaintItemText(dc, LabelPart(item.text), text, format, item.IsGreyed(), isSelected);
        const std::string shortcut = ShortcutPart(item.text);
        if (!shortcut.empty()) {
            PaintItemText(dc, shortcut, text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, item.IsGreyed(),
                          isSelected);
        }
        // The arrow uses the colour of the check mark, so it stays readable on the highlight.
        if (item.IsPopup()) PaintSubmenuArrow(dc, rect, mark);
    }
}

} // namespace platform::ui
