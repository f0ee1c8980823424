/*
 * Creates and paints the status bar's background strip; Create fixes position and width once from
 * the parent's client area, and nothing here follows later resizing.
 */
#include "framework/status_bar.h"

#include "framework/utilities.h"
#include "framework/window_helpers.h"

HWND TToolBar::Create(OWindow& parent) {
    RECT client{};
    GetClientRect(parent.Handle, &client);
    return OWindow::Create(ToolBarCaption, WS_CHILD | WS_VISIBLE, 0,
                           std::int16_t(client.bottom - ToolBarHeight), RectangleWidth(client),
                           ToolBarHeight, parent.Handle, HMENU(ToolBarChildId), ModuleInstance,
                           nullptr);
}

// Answering 1 stops the default procedure from erasing over the strip.
LRESULT TToolBar::OnEraseBackground(HDC dc) {
    RECT client{};
    GetClientRect(Handle, &client);
    FillRect(dc, &client, LightGrayBrush());
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, client.right, 0);
    return 1;
}
