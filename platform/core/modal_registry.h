// The core's side of the modal registry of modal.h.
#pragma once

#include "platform/core/modal.h"

namespace platform {

// Calls the starved hook for the innermost modal window; answers false when there is none
// or the hook already had its chance for this window without anything happening since.
bool ReportStarved();
// Something was delivered since the last starved report.
void NoteProgress();
void ResetModalRegistry();
// Called with each modal window as it opens (the test interface's handlers).
using ModalOpenedHook = void (*)(HWND modal);
void SetModalOpenedHook(ModalOpenedHook hook);

} // namespace platform
