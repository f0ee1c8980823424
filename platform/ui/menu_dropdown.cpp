/*
 * Shows one pop-up menu as a child window over a frame and answers questions about its items. Open
 * measures the menu, creates the window and records the object in a static pointer, through which
 * the window procedure gets from a bare window handle back to layout and highlight. Selecting and
 * stepping only move the highlight and repaint; running a command is left to the caller. The
 * layout is fixed in Open, while items are looked up by menu handle on each call, so a destroyed
 * menu yields no item. Close removes the window, then repaints what it covered.
 */
#include "platform/ui/menu_dropdown.h"

#include <algorithm>
#include <vector>

#include "platform/ui/dialog_navigation.h"
#include "platform/ui/menu_paint.h"

namespace platform::ui {
namespace {

constexpr const char* kDropDownClass = "PellixMenuDropDown";

// Holds the one drop-down that paints. The window procedure is a plain function and receives no
// object, so Open sets this pointer and Close clears it.
DropDown*& OpenDropDown() {
    static DropDown* open = nullptr;
    return open;
}

LRESULT DropDownProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        DropDown::PaintWindow(window);
        return 0;
    case WM_ERASEBKGND:
        // Claims the background is erased. PaintDropDown fills the whole area itself, so a
        // separate erase would only flicker.
        return 1;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

void EnsureDropDownClass() {
    WNDCLASS existing;
    // Registration is skipped only if the class already exists with this very procedure, so
    // calling this on each Open is cheap.
    if (GetClassInfo(HINSTANCE(), kDropDownClass, &existing) &&
        existing.lpfnWndProc == DropDownProcedure) {
        return;
    }
    WNDCLASS wc;
    wc.lpfnWndProc = DropDownProcedure;
    wc.lpszClassName = kDropDownClass;
    RegisterClass(&wc);
}

RECT ScreenRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// The frame and its children under the closed drop-down paint again at once, before the
// chosen command runs: a command that then waits (a deal, a sound) must not leave the
// drop-down standing on the screen.
void RepaintCovered(HWND frame, const RECT& screenArea) {
    // Areas are invalidated first and painted afterwards in a second pass, so the frame can be
    // painted before the children collected here.
    std::vector<HWND> covered;
    for (HWND child : ChildControls(frame)) {
        if (!IsWindowVisible(child)) continue;
        RECT overlap;
        const RECT childRect = ScreenRectOf(child);
        if (!IntersectRect(&overlap, &screenArea, &childRect)) continue;
        // The overlap is in screen coordinates, but InvalidateRect wants the child's own. With a
        // client origin at (100, 50), an overlap starting at (120, 60) becomes (20, 10).
        POINT origin{0, 0};
        ClientToScreen(child, &origin);
        OffsetRect(&overlap, -origin.x, -origin.y);
        InvalidateRect(child, &overlap, TRUE);
        covered.push_back(child);
    }
    RECT inFrame = screenArea;
    POINT origin{0, 0};
    ClientToScreen(frame, &origin);
    OffsetRect(&inFrame, -origin.x, -origin.y);
    InvalidateRect(frame, &inFrame, TRUE);
    // The frame first: its children lie over it.
    UpdateWindow(frame);
    // Painting runs window procedures, which may destroy a child, so each handle is checked again
    // before use.
    for (HWND child : covered) {
        if (IsWindow(child)) UpdateWindow(child);
    }
}

} // namespace

DropDown::~DropDown() {
    if (IsOpen()) Close(frame_);
}

void DropDown::Open(HWND frame, HMENU popup, int left) {
    // An object shows one menu at a time, so whatever it had open is closed and repainted first.
    Close(frame);
    const Menu* menu = FindMenu(popup);
    if (!menu) return;
    EnsureDropDownClass();
    frame_ = frame;
    popup_ = popup;
    layout_ = LayOutDropDown(*menu);
    selected_ = -1;
    RECT client{};
    GetClientRect(frame, &client);
    const int width = layout_.size.cx, height = std::min<int>(layout_.size.cy, client.bottom);
    // Shifts the window left until it fits, but never past the left edge: in a client area 400
    // wide, a menu 150 wide asked for at 300 opens at 250.
    const int x = std::max(0, std::min<int>(left, client.right - width));
    window_ = CreateWindowEx(0, kDropDownClass, "", WS_CHILD, x, 0, width, height, frame, HMENU(),
                             HINSTANCE(), nullptr);
    // On failure window_ is null, so IsOpen stays false and the static pointer is not set.
    if (!window_) return;
    OpenDropDown() = this;
    // Above the frame's other children, which were there first.
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Painted by the menu loop after the frame and its other children, which the window
    // manager repaints under a child that comes into view.
    ShowWindow(window_, SW_SHOWNA);
}

void DropDown::Close(HWND frame) {
    if (!IsOpen()) return;
    // The rectangle is read while the window still exists. window_ and the static pointer are
    // cleared before DestroyWindow, so anything called during destruction already finds the
    // drop-down closed. The repaint has to wait until the window is gone.
    const RECT covered = ScreenRectOf(window_);
    const HWND window = window_;
    window_ = HWND();
    if (OpenDropDown() == this) OpenDropDown() = nullptr;
    DestroyWindow(window);
    if (IsWindow(frame)) RepaintCovered(frame, covered);
    selected_ = -1;
}

bool DropDown::Contains(POINT screen) const {
    if (!IsOpen()) return false;
    const RECT rect = ScreenRectOf(window_);
    return PtInRect(&rect, screen) != FALSE;
}

int DropDown::ItemAt(POINT screen) const {
    if (!IsOpen()) return -1;
    POINT p = screen;
    ScreenToClient(window_, &p);
    return platform::ui::ItemAt(layout_.items, p);
}

void DropDown::Select(int index) {
    // Repeating the same index costs no repaint, which matters when it is called for each mouse
    // move.
    if (index == selected_ || !IsOpen()) return;
    selected_ = index;
    InvalidateRect(window_, nullptr, FALSE);
    UpdateWindow(window_);
}

void DropDown::Step(int direction) {
    const Menu* menu = FindMenu(popup_);
    if (!menu || menu->items.empty()) return;
    const int count = static_cast<int>(menu->items.size());
    // With nothing highlighted the start lies just outside the list, so a step down reaches item 0
    // and a step up the last one. Adding count keeps the remainder from going negative: with 4
    // items, up from 0 is (0 - 1 + 4) % 4 = 3.
    int next = selected_ < 0 ? (direction > 0 ? -1 : count) : selected_;
    // At most one full round, so a menu made up of separators ends the loop with the highlight
    // unchanged.
    for (int tries = 0; tries < count; ++tries) {
        next = (next + direction + count) % count;
        if (IsSelectable(next)) {
            Select(next);
            return;
        }
    }
}

const MenuItem* DropDown::ItemOf(int index) const {
    const Menu* menu = FindMenu(popup_);
    if (!menu || index < 0 || index >= static_cast<int>(menu->items.size())) return nullptr;
    return &menu->items[static_cast<std::size_t>(index)];
}

// Greyed items can be highlighted too; only IsChoosable rules them out.
bool DropDown::IsSelectable(int index) const {
    const MenuItem* item = ItemOf(index);
    return item && !item->IsSeparator();
}

bool DropDown::IsChoosable(int index) const {
    const MenuItem* item = ItemOf(index);
    return item && !item->IsSeparator() && !item->IsGreyed() && !item->IsPopup();
}

UINT DropDown::CommandOf(int index) const {
    const MenuItem* item = ItemOf(index);
    return item ? item->id : 0;
}

int DropDown::FindMnemonic(char letter, bool& unique) const {
    const Menu* menu = FindMenu(popup_);
    unique = false;
    if (!menu || menu->items.empty()) return -1;
    const int count = static_cast<int>(menu->items.size());
    int found = -1, matches = 0;
    // Starts after the highlight and ends on it: with 5 items and item 2 highlighted the order is
    // 3, 4, 0, 1, 2. Pressing a shared letter again therefore moves on to the next match. The
    // letter must be upper case, as MnemonicOf returns it.
    for (int step = 1; step <= count; ++step) {
        const int index = (selected_ + step + count) % count;
        if (IsSelectable(index) && MnemonicOf(menu->items[static_cast<std::size_t>(index)].text) == letter) {
            if (found < 0) found = index;
            ++matches;
        }
    }
    unique = matches == 1;
    return found;
}

void DropDown::PaintWindow(HWND window) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(window, &ps);
    const DropDown* open = OpenDropDown();
    // A window that is not the recorded one is left unpainted, but BeginPaint and EndPaint still
    // run, or its area would stay invalid and WM_PAINT would keep coming.
    if (dc && open && open->window_ == window) {
        if (const Menu* menu = FindMenu(open->popup_)) {
            PaintDropDown(dc, *menu, open->layout_, open->selected_);
        }
    }
    EndPaint(window, &ps);
}

} // namespace platform::ui
