// Which addresses the shell opener may hand to the desktop.
#pragma once

#include <string_view>

namespace platform {

// True for an http or https address made only of the characters addresses are written with
// (no spaces, quotes, angle brackets, backslashes, control or non-ASCII characters), with a
// host after the scheme. Everything else, file: and javascript: included, is refused.
bool IsOpenableWebAddress(std::string_view address);

} // namespace platform
