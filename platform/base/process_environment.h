// Environment variables the platform sets for its own sake (a setting that makes the display
// open faster) are meant for this process only: a program the platform starts for the player
// (the browser, through ShellExecute) is given the environment as the player left it.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Sets `name` to `value` in this process unless it is set already (the player's own setting
// is kept), and remembers that children are not to inherit it.
void SetForThisProcessOnly(const char* name, const char* value);

// This process's environment ("NAME=value" each) less what SetForThisProcessOnly added: what
// a child started on the player's behalf is given.
std::vector<std::string> EnvironmentForChildren();

} // namespace platform
