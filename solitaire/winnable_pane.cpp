/*
 * Keeps a text box at the right end of the tool bar that tells what is known of the deal, empty
 * when nothing is.
 */
#include "solitaire/winnable_pane.h"

#include "framework/utilities.h"
#include "platform/user.h"

const char* WinnabilityText(Winnability known) {
    switch (known) {
    case Winnability::Searching: return SearchingText;
    case Winnability::Winnable: return WinnableText;
    case Winnability::NotWinnable: return NotWinnableText;
    case Winnability::Unknown: break;
    }
    return "";
}

WinnablePane::WinnablePane(TToolBar& owner) : bar(owner), box(owner, "", 0) {
    box.CreateAt(bar, Left(), WinnablePaneWidth, "");
}

WinnablePane::~WinnablePane() {
    if (!box.Handle) return;
    DestroyWindow(box.Handle);
    // The handle is cleared because its window is gone; the bar is then painted at once where the
    // box stood.
    box.Handle = HWND();
    UpdateWindow(bar.Handle);
}

void WinnablePane::Show(Winnability known) {
    const char* text = WinnabilityText(known);
    if (box.Text != text) box.SetText(text);
}

// The left edge is worked out from the bar's present width, so this must be called again after the
// bar is resized.
void WinnablePane::Place() {
    if (!box.Handle) return;
    MoveWindow(box.Handle, Left(), Centre(BarTextBoxHeight, 0, ToolBarHeight), WinnablePaneWidth,
               BarTextBoxHeight, TRUE);
}

std::int16_t WinnablePane::Left() const {
    RECT client{};
    GetClientRect(bar.Handle, &client);
    return std::int16_t(client.right - WinnablePaneMargin - WinnablePaneWidth);
}
