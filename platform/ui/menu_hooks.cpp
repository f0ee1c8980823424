// The window manager reaches the menus through the non-client hooks: the bar's height and
// painting, presses on it and the menu keys.
#include "platform/core/nonclient.h"
#include "platform/ui/menu_tracking.h"

namespace platform::ui {
namespace {

int BarHeight(HWND, HMENU menu, int windowWidth) {
    if (!FindMenu(menu)) return 0;
    return LayOutMenuBar(menu, windowWidth).height;
}

void PaintBar(HWND window, HMENU menu, HDC dc) {
    RECT client{};
    GetClientRect(window, &client);
    const BarState state = CurrentBarState(window);
    PaintMenuBar(dc, menu, client.right, state.item, state.look);
}

void TrackBar(HWND window, HMENU menu, int x, int y) { TrackFromMouse(window, menu, POINT{x, y}); }

bool MenuKey(HWND window, HMENU menu, unsigned key) { return TrackFromKey(window, menu, key); }

void ForgetMenu(HMENU menu) { DestroyMenu(menu); }

} // namespace

void InstallMenuHooks() {
    NonClientHooks& hooks = NonClient();
    hooks.menuBarHeight = BarHeight;
    hooks.paintMenuBar = PaintBar;
    hooks.trackMenuBar = TrackBar;
    hooks.menuKey = MenuKey;
    hooks.destroyMenu = ForgetMenu;
}

} // namespace platform::ui
