// Registered window classes, found by name without regard to case.
#pragma once

#include <memory>

#include "platform/core/window.h"

namespace platform {

std::shared_ptr<const WindowClass> FindWindowClass(const char* name);
// For the platform's own control classes: kept across test resets; answers false when the
// name is taken already (by an identical earlier registration, which is fine).
bool RegisterSystemClass(const WNDCLASS& windowClass);
// Drops every class the program registered (the test interface's reset).
void ForgetProgramClasses();

} // namespace platform
