// The stack of modal windows now running, and the hooks the test interface hangs on it.
#include <algorithm>
#include <vector>

#include "platform/core/modal_registry.h"
#include "platform/core/window.h"

namespace platform {

namespace {

// Keeps modal windows in opening order, so the back of the stack is the innermost once destroyed
// windows are popped off it. ReportStarved hands that window to the starved hook, but a repeat
// call for the same window answers false until something sets the progress flag again, so a
// waiting loop cannot call the hook endlessly. A reset empties the stack and leaves both hooks
// installed.
struct ModalState {
    std::vector<HWND> stack;
    StarvedHook starved = nullptr;
    ModalOpenedHook opened = nullptr;
    HWND lastStarved;
    bool progressSinceStarved = true;
};

ModalState& State() {
    static ModalState state;
    return state;
}

} // namespace

void NoteModalOpened(HWND modal) {
    if (!FindWindow(modal)) return;
    State().stack.push_back(modal);
    State().progressSinceStarved = true;
    if (State().opened) State().opened(modal);
}

void NoteModalClosed(HWND modal) {
    auto& stack = State().stack;
    const auto found = std::find(stack.rbegin(), stack.rend(), modal);
    // Removes the latest entry for this window: base() points one past the element found, hence
    // std::next. A window not on the stack is ignored.
    if (found != stack.rend()) stack.erase(std::next(found).base());
    State().progressSinceStarved = true;
}

HWND InnermostModal() {
    auto& stack = State().stack;
    // A modal window destroyed without closing its loop no longer counts.
    while (!stack.empty() && !FindWindow(stack.back())) stack.pop_back();
    return stack.empty() ? HWND() : stack.back();
}

void SetStarvedHook(StarvedHook hook) { State().starved = hook; }
void SetModalOpenedHook(ModalOpenedHook hook) { State().opened = hook; }

bool ReportStarved() {
    ModalState& state = State();
    const HWND modal = InnermostModal();
    if (!modal || !state.starved) return false;
    if (modal == state.lastStarved && !state.progressSinceStarved) return false;
    state.lastStarved = modal;
    // Cleared before the hook runs, so progress the hook itself causes is not lost.
    state.progressSinceStarved = false;
    state.starved(modal);
    return true;
}

void NoteProgress() { State().progressSinceStarved = true; }

void ResetModalRegistry() {
    State().stack.clear();
    State().lastStarved = HWND();
    State().progressSinceStarved = true;
}

} // namespace platform
