/*
 * Turns a press or key on a frame's menu bar into a nested message loop that posts at most one
 * WM_COMMAND. TrackFromMouse and TrackFromKey pick a bar item and go through RunLoop, which keeps
 * a MenuLoop on its stack and publishes it through Current(), so that CurrentBarState can answer
 * while the loop runs. The mouse and key handlers record an outcome in done_, chosen_ and
 * pressToPassOn_, and Finish carries it out once the drop-down is closed and the capture released.
 * The loop keeps menu handles rather than pointers, because the frame may change its menus while
 * handling messages.
 */
#include "platform/ui/menu_tracking.h"

#include <optional>

#include "platform/core/input_router.h"
#include "platform/ui/dialog_navigation.h"
#include "platform/ui/menu_dropdown.h"

namespace platform::ui {
namespace {

// The wheel counts as mouse input although OnMouse has no case for it, so turning it in the menus
// scrolls nothing. Middle-button messages lie outside both ranges and are dispatched normally.
bool IsMouseMessage(UINT message) {
    return (message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCLBUTTONUP) || message == WM_MOUSEWHEEL;
}

// The range also covers key releases and character messages. Run drops those, so the focused
// window does not receive the tail of a keystroke meant for the menu.
bool IsKeyMessage(UINT message) { return message >= WM_KEYDOWN && message <= WM_SYSCHAR; }

bool IsNonClient(UINT message) { return message >= WM_NCMOUSEMOVE && message <= WM_NCLBUTTONUP; }

class MenuLoop {
public:
    MenuLoop(HWND frame, HMENU bar) : frame_(frame), bar_(bar) {}

    BarState State() const {
        return BarState{barItem_, barItem_ < 0    ? BarHighlight::None
                                  : drop_.IsOpen() ? BarHighlight::Sunken
                                                   : BarHighlight::Raised};
    }
    HWND Frame() const { return frame_; }

    // WM_INITMENU goes out before any item is opened, so the frame can still adjust the bar. The
    // capture comes first because each turn of the loop ends by checking that the frame still
    // holds it.
    void Run(int startItem, bool openNow, bool byKeyboard) {
        SetCapture(frame_);
        SendMessage(frame_, WM_INITMENU, HandleToWParam(bar_), 0);
        barItem_ = startItem;
        if (openNow) Open(startItem, byKeyboard);
        RepaintBar();
        while (!done_) {
            MSG msg;
            if (!NextMessage(msg)) break;
            // The message is not dispatched. Nothing can have been chosen yet, since a choice also
            // sets done_ and ends the loop, so Finish posts no command.
            if (msg.message == WM_CANCELMODE) break;
            if (IsMouseMessage(msg.message)) {
                OnMouse(msg);
            } else if (IsKeyMessage(msg.message)) {
                if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) OnKey(msg.wParam);
            } else {
                // Paint, timer and other messages still reach their windows, so the program keeps
                // running behind the menu.
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
            // Someone else took the mouse (a window opened) or the frame went: leave quietly.
            if (!IsWindow(frame_) || GetCapture() != frame_) break;
        }
        Finish();
    }

private:
    // Waits for the next message; tells the frame when the loop is idle. False when the
    // program quits (the quit message is posted again for the outer loop) or when no input
    // can ever arrive (a headless run has nothing more scripted).
    bool NextMessage(MSG& msg) {
        // The first empty look sends WM_ENTERIDLE, and the queue is looked at once more in case
        // the handler posted something. Only a second empty look waits. Setting idle to -1 makes
        // the increment bring it back to 0, so each wake-up may report idleness again.
        for (int idle = 0;; ++idle) {
            if (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
                if (msg.message == WM_QUIT) {
                    PostQuitMessage(static_cast<int>(msg.wParam));
                    return false;
                }
                return true;
            }
            if (idle == 0) {
                SendMessage(frame_, WM_ENTERIDLE, kIdleInMenu, HandleToLParam(drop_.Window()));
                continue;
            }
            if (!WaitMessage()) return false;
            idle = -1;
        }
    }

    POINT ScreenPoint(const MSG& msg) const {
        POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
        // Non-client messages already carry screen coordinates. The others are relative to
        // msg.hwnd, which need not be the frame.
        if (!IsNonClient(msg.message)) ClientToScreen(msg.hwnd, &p);
        return p;
    }

    int BarItemAt(POINT screen) const {
        RECT client{};
        GetClientRect(frame_, &client);
        const BarLayout& layout = LayOutMenuBar(bar_, client.right);
        POINT origin{0, 0};
        ClientToScreen(frame_, &origin);
        // The bar sits directly above the client area, so its top is the client origin less the
        // bar height. With the origin at y 60 and a bar 20 high, a point at y 45 gives 45 - 40 =
        // 5, inside; y 60 gives 20, which is already outside.
        const POINT inBar{screen.x - origin.x, screen.y - (origin.y - layout.height)};
        if (inBar.y < 0 || inBar.y >= layout.height) return -1;
        return ItemAt(layout.items, inBar);
    }

    void OnMouse(const MSG& msg) {
        const POINT screen = ScreenPoint(msg);
        const int onBar = BarItemAt(screen);
        const bool inDrop = drop_.Contains(screen);
        const int onItem = inDrop ? drop_.ItemAt(screen) : -1;
        switch (msg.message) {
        case WM_MOUSEMOVE:
        case WM_NCMOUSEMOVE:
            if (onBar >= 0 && onBar != barItem_ && !IsBarSeparator(onBar)) {
                // With a drop-down showing or the button held from a press on the bar, moving to
                // another title opens it. Otherwise the highlight just follows the mouse.
                if (drop_.IsOpen() || pressedOnBar_) {
                    Open(onBar, false);
                } else {
                    barItem_ = onBar;
                }
                RepaintBar();
            } else if (inDrop) {
                drop_.Select(drop_.IsSelectable(onItem) ? onItem : -1);
            } else if (drop_.IsOpen() && onBar < 0) {
                drop_.Select(-1);
            }
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_NCLBUTTONDOWN:
        case WM_RBUTTONDOWN:
            if (onBar >= 0) {
                if (onBar == barItem_ && drop_.IsOpen()) {
                    done_ = true; // a press on the open menu's title closes it
                } else {
                    Open(onBar, false);
                    RepaintBar();
                    pressedOnBar_ = true;
                }
            } else if (!inDrop) {
                done_ = true; // a press anywhere else leaves the menus
                // With nothing dropped down (after Escape, or Alt alone) the menu is only a
                // lit title; the player sees no menu and means the press for what is under it.
                if (!drop_.IsOpen()) pressToPassOn_ = msg;
            }
            break;
        case WM_LBUTTONUP:
        case WM_NCLBUTTONUP:
        case WM_RBUTTONUP:
            // Acting on release lets the player press a title, drag to an item and let go, or
            // click twice. A plain command on the bar is also chosen here, as its press could only
            // light it.
            pressedOnBar_ = false;
            if (inDrop && onItem >= 0) {
                Choose(onItem);
            } else if (onBar >= 0 && onBar == barItem_ && !BarItemIsPopup(onBar)) {
                ChooseBarCommand(onBar);
            }
            break;
        default:
            break;
        }
    }

    void OnKey(WPARAM key) {
        switch (key) {
        case VK_MENU:
        case VK_F10:
            done_ = true;
            return;
        case VK_ESCAPE:
            // The first Escape closes the drop-down and leaves the title lit; the next one leaves
            // the menus.
            if (drop_.IsOpen()) {
                drop_.Close(frame_);
                RepaintBar();
            } else {
                done_ = true;
            }
            return;
        case VK_LEFT:
        case VK_RIGHT:
            MoveOnBar(key == VK_RIGHT ? 1 : -1);
            return;
        case VK_DOWN:
        case VK_UP:
            if (!drop_.IsOpen()) {
                Open(barItem_, true);
                RepaintBar();
            } else {
                drop_.Step(key == VK_DOWN ? 1 : -1);
            }
            return;
        case VK_RETURN:
        case VK_SPACE:
            if (drop_.IsOpen()) {
                if (drop_.Selected() >= 0) Choose(drop_.Selected());
            } else if (!BarItemIsPopup(barItem_)) {
                ChooseBarCommand(barItem_);
            } else {
                Open(barItem_, true);
                RepaintBar();
            }
            return;
        default:
            break;
        }
        // Virtual-key codes of letters and digits equal their upper-case ASCII codes, so the key
        // can be compared directly with what MnemonicOf returns.
        if (!((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))) return;
        const char letter = static_cast<char>(key);
        if (drop_.IsOpen()) {
            bool unique = false;
            const int found = drop_.FindMnemonic(letter, unique);
            if (found < 0) return;
            drop_.Select(found);
            // When the letter is not unique the item is only selected, and Enter has to confirm
            // it.
            if (unique) Choose(found);
            return;
        }
        const int item = BarMnemonic(letter);
        if (item < 0) return;
        if (!BarItemIsPopup(item)) {
            barItem_ = item;
            ChooseBarCommand(item);
            return;
        }
        Open(item, true);
        RepaintBar();
    }

    void MoveOnBar(int step) {
        const Menu* menu = FindMenu(bar_);
        if (!menu || menu->items.empty()) return;
        const int count = static_cast<int>(menu->items.size());
        int next = barItem_;
        for (int tries = 0; tries < count; ++tries) {
            // Adding count keeps the left side from going negative: from item 0 of 4, a step of -1
            // gives (0 - 1 + 4) % 4 = 3. The limit on tries ends the search on a bar made up of
            // separators.
            next = (next + step + count) % count;
            if (!menu->items[static_cast<std::size_t>(next)].IsSeparator()) break;
        }
        if (drop_.IsOpen()) {
            Open(next, true);
        } else {
            barItem_ = next;
        }
        RepaintBar();
    }

    // Shows the drop-down of bar item `index`, after its owner has had WM_INITMENUPOPUP.
    void Open(int index, bool selectFirst) {
        drop_.Close(frame_);
        barItem_ = index;
        const Menu* menu = FindMenu(bar_);
        if (!menu || index < 0 || index >= static_cast<int>(menu->items.size())) return;
        const MenuItem& item = menu->items[static_cast<std::size_t>(index)];
        // A plain command or greyed pop-up is still lit, as barItem_ is already set, but nothing
        // drops down.
        if (!item.IsPopup() || item.IsGreyed()) return;
        // Copied out because the frame may rebuild the menu during WM_INITMENUPOPUP, which would
        // leave `item` dangling. After the message only the handle is used, and it is looked up
        // again.
        const HMENU popup = item.popup;
        SendMessage(frame_, WM_INITMENUPOPUP, HandleToWParam(popup),
                    MAKELPARAM(static_cast<WORD>(index), 0));
        if (!IsWindow(frame_) || !FindMenu(popup)) return;
        RECT client{};
        GetClientRect(frame_, &client);
        // Laid out after the message, so changes made by the handler are measured. If the bar has
        // shrunk past `index`, the drop-down opens at the left edge.
        const BarLayout& layout = LayOutMenuBar(bar_, client.right);
        const int left = static_cast<std::size_t>(index) < layout.items.size()
                             ? layout.items[static_cast<std::size_t>(index)].left
                             : 0;
        drop_.Open(frame_, popup, left);
        if (selectFirst) drop_.Step(1);
    }

    void Choose(int index) {
        // An item that cannot be chosen leaves the loop running, so the menu stays open.
        if (!drop_.IsChoosable(index)) return;
        chosen_ = drop_.CommandOf(index);
        done_ = true;
    }

    void ChooseBarCommand(int index) {
        const Menu* menu = FindMenu(bar_);
        if (!menu || index < 0 || index >= static_cast<int>(menu->items.size())) return;
        const MenuItem& item = menu->items[static_cast<std::size_t>(index)];
        if (item.IsPopup() || item.IsSeparator() || item.IsGreyed()) return;
        chosen_ = item.id;
        done_ = true;
    }

    // The index is checked on every call because the bar may lose items while the loop dispatches
    // messages.
    bool BarItemIsPopup(int index) const {
        const Menu* menu = FindMenu(bar_);
        return menu && index >= 0 && index < static_cast<int>(menu->items.size()) &&
               menu->items[static_cast<std::size_t>(index)].IsPopup();
    }

    bool IsBarSeparator(int index) const {
        const Menu* menu = FindMenu(bar_);
        return menu && index >= 0 && index < static_cast<int>(menu->items.size()) &&
               menu->items[static_cast<std::size_t>(index)].IsSeparator();
    }

    int BarMnemonic(char letter) const {
        const Menu* menu = FindMenu(bar_);
        if (!menu) return -1;
        for (std::size_t i = 0; i < menu->items.size(); ++i) {
            if (!menu->items[i].IsSeparator() && MnemonicOf(menu->items[i].text) == letter) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    void RepaintBar() {
        if (IsWindow(frame_)) DrawMenuBar(frame_);
    }

    // The highlight is cleared before the repaint. The capture is released only if the frame still
    // has it, so a window that took it meanwhile keeps it.
    void Finish() {
        drop_.Close(frame_);
        barItem_ = -1;
        if (GetCapture() == frame_) ReleaseCapture();
        if (pressToPassOn_) RoutePressAgain(*pressToPassOn_);
        RepaintBar();
        if (chosen_ && IsWindow(frame_)) {
            // Posted rather than sent, so the command waits in the queue instead of running inside
            // Finish. The id is cut to 16 bits, and the zero high word marks a menu command.
            PostMessage(frame_, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(chosen_), 0), 0);
        }
    }

    HWND frame_;
    HMENU bar_;
    int barItem_ = -1;
    bool pressedOnBar_ = false;
    bool done_ = false;
    // Zero means no choice, so an item whose id is 0 closes the menus without a command.
    UINT chosen_ = 0;
    std::optional<MSG> pressToPassOn_; // routed again once the capture is let go
    DropDown drop_;
};

// Points at a local of RunLoop, so it is valid only while that call is running.
MenuLoop*& Current() {
    static MenuLoop* current = nullptr;
    return current;
}

// One menu loop at a time; a second request while one runs is ignored.
void RunLoop(HWND frame, HMENU bar, int item, bool openNow, bool byKeyboard) {
    if (Current() || !FindMenu(bar)) return;
    MenuLoop loop(frame, bar);
    Current() = &loop;
    loop.Run(item, openNow, byKeyboard);
    Current() = nullptr;
    if (IsWindow(frame)) DrawMenuBar(frame);
}

} // namespace

// Frames other than the one being tracked get the default state, with no item highlighted.
BarState CurrentBarState(HWND frame) {
    MenuLoop* loop = Current();
    return loop && loop->Frame() == frame ? loop->State() : BarState{};
}

void TrackFromMouse(HWND frame, HMENU bar, POINT windowPoint) {
    RECT client{};
    GetClientRect(frame, &client);
    const int item = ItemAt(LayOutMenuBar(bar, client.right).items, windowPoint);
    const Menu* menu = FindMenu(bar);
    if (item < 0 || !menu || menu->items[static_cast<std::size_t>(item)].IsSeparator()) return;
    RunLoop(frame, bar, item, true, false);
}

// Returns only after the menu loop has ended. While a loop is already running it answers false at
// once.
bool TrackFromKey(HWND frame, HMENU bar, unsigned key) {
    const Menu* menu = FindMenu(bar);
    if (!menu || menu->items.empty() || Current()) return false;
    if (key == 0 || key == VK_F10) {
        // Lights the first item without opening it; an arrow key, Enter or a letter goes on from
        // there.
        RunLoop(frame, bar, 0, false, true);
        return true;
    }
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        if (!menu->items[i].IsSeparator() && MnemonicOf(menu->items[i].text) == static_cast<char>(key)) {
            // A pop-up opens at once, while a plain command is only lit and waits for Enter.
            const bool popup = menu->items[i].IsPopup();
            RunLoop(frame, bar, static_cast<int>(i), popup, true);
            return true;
        }
    }
    return false;
}

} // namespace platform::ui
