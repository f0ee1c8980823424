// The table every window lives in, the desktop window, the top-level stacking order and the
// keyboard and mouse ownership shared by the window manager's files.
#include <algorithm>

#include "platform/base/handle_table.h"
#include "platform/core/message_queue.h"
#include "platform/core/modal_registry.h"
#include "platform/core/session_end.h"
#include "platform/core/window.h"
#include "platform/core/window_classes.h"

namespace platform {

namespace {

struct WindowState {
    HandleTable<Window> table;
    std::vector<std::unique_ptr<Window>> retired; // dead, but a procedure of theirs still runs
    std::vector<std::unique_ptr<Surface>> retiredSurfaces;
    std::vector<HWND> topLevels;
    InputFocus focus;
    HWND desktop;
};

WindowState& State() {
    static WindowState state;
    return state;
}

} // namespace

Window* FindWindow(HWND handle) {
    Window* window = State().table.Get(handle.value);
    return window && !window->dead ? window : nullptr;
}

Window& DesktopWindow() {
    WindowState& state = State();
    if (Window* desktop = FindWindow(state.desktop)) return *desktop;
    auto desktop = std::make_unique<Window>();
    desktop->isDesktop = true;
    desktop->visible = true;
    desktop->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    Window* raw = desktop.get();
    state.desktop = HWND(state.table.Add(std::move(desktop)));
    raw->handle = state.desktop;
    return *raw;
}

std::vector<HWND>& TopLevelOrder() { return State().topLevels; }

Window* TopLevelOf(Window* window) {
    while (window && window->IsChild()) window = FindWindow(window->parent);
    return window;
}

HWND TopLevelOf(HWND handle) {
    Window* top = TopLevelOf(FindWindow(handle));
    return top ? top->handle : HWND();
}

Window* FindByNative(NativeWindowId id) {
    if (id == 0) return nullptr;
    for (HWND top : State().topLevels) {
        Window* window = FindWindow(top);
        if (window && window->native == id) return window;
    }
    return nullptr;
}

std::uint32_t AddWindow(std::unique_ptr<Window> window) {
    // A display lost from now on has the windows told before the process ends.
    SetSessionEndNotice(SendEndSession);
    Window* raw = window.get();
    const std::uint32_t value = State().table.Add(std::move(window));
    if (value) raw->handle = HWND(value);
    return value;
}

void RetireWindow(Window* window) {
    WindowState& state = State();
    window->dead = true;
    std::erase(state.topLevels, window->handle);
    std::unique_ptr<Window> owned = state.table.Remove(window->handle.value);
    if (owned && owned->callDepth > 0) state.retired.push_back(std::move(owned));
}

void ReleaseIfRetired(Window* window) {
    if (!window->dead || window->callDepth > 0) return;
    std::erase_if(State().retired, [window](const auto& w) { return w.get() == window; });
}

InputFocus& Focus() { return State().focus; }

void RetireSurface(std::unique_ptr<Surface> surface) {
    if (surface) State().retiredSurfaces.push_back(std::move(surface));
}

void FreeRetiredSurfaces() { State().retiredSurfaces.clear(); }

void ResetWindowManager() {
    WindowState& state = State();
    // Windows whose procedures are running (a test reset from inside a handler) stay alive
    // until they return; the rest go at once.
    state.table.ForEach([&](std::uint32_t, Window& w) { w.dead = true; });
    std::vector<std::uint32_t> values;
    state.table.ForEach([&](std::uint32_t value, Window&) { values.push_back(value); });
    for (std::uint32_t value : values) {
        std::unique_ptr<Window> owned = state.table.Remove(value);
        if (owned && owned->callDepth > 0) state.retired.push_back(std::move(owned));
    }
    state.retiredSurfaces.clear();
    state.topLevels.clear();
    state.focus = InputFocus{};
    state.desktop = HWND();
    ResetMessageQueue();
    ResetModalRegistry();
    ForgetProgramClasses();
}

} // namespace platform
