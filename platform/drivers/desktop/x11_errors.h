// Keeps a refused X request (a window gone a moment earlier) from ending the program.
#pragma once

namespace platform {

void IgnoreStrayX11Errors();

} // namespace platform
