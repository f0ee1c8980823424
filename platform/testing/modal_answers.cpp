// Answering modal windows as they open, and ending those nobody answers so that no test can
// hang in a modal loop.
#include <cstdio>
#include <deque>

#include "platform/core/modal_registry.h"
#include "platform/core/window.h"
#include "platform/testing.h"
#include "platform/testing/headless_access.h"

namespace platform::testing {

namespace {

struct Answers {
    std::deque<ModalHandler> next;
    ModalHandler every;
    std::vector<std::string> unanswered;
};

Answers& State() {
    static Answers answers;
    return answers;
}

void Opened(HWND modal) {
    Answers& answers = State();
    if (!answers.next.empty()) {
        ModalHandler handler = std::move(answers.next.front());
        answers.next.pop_front();
        handler(modal);
    } else if (answers.every) {
        ModalHandler handler = answers.every;
        handler(modal);
    }
}

// The loop of `modal` has nothing left to do: it ends as with Escape (Cancel), or else with
// its default button.
void Starved(HWND modal) {
    const std::string caption = WindowText(modal);
    State().unanswered.push_back(caption);
    std::fprintf(stderr, "pellix testing: modal window \"%s\" opened with no answer; cancelled\n",
                 caption.c_str());
    SendMessage(modal, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    if (InnermostModal() != modal) return;
    const LRESULT defaultId = SendMessage(modal, DM_GETDEFID, 0, 0);
    if (HIWORD(static_cast<std::uintptr_t>(defaultId)) == 0x534B) { // DC_HASDEFID
        SendMessage(modal, WM_COMMAND, MAKEWPARAM(LOWORD(static_cast<std::uintptr_t>(defaultId)), BN_CLICKED), 0);
    }
}

} // namespace

void InstallModalHooks() {
    SetModalOpenedHook(&Opened);
    SetStarvedHook(&Starved);
}

void ForgetModalHandlers() { State() = Answers{}; }

void OnNextModal(ModalHandler handler) {
    Headless();
    if (handler) State().next.push_back(std::move(handler));
}

void OnEveryModal(ModalHandler handler) {
    Headless();
    State().every = std::move(handler);
}

std::vector<std::string> UnansweredModals() { return State().unanswered; }

} // namespace platform::testing
