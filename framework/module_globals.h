// The process-wide facts every framework module starts from: the program module and the show
// state the launcher asked for. They are set by InitWindowFramework (window_object.h) before the
// application object exists.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The program module, used for resources and window creation.
extern HINSTANCE ModuleInstance;
// The show state the program was started with. The main frame replaces it with
// SW_SHOWMAXIMIZED when the stored placement says so, and the common frame does on small
// screens.
extern std::int32_t StartupShowState;
