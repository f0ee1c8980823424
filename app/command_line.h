// What the program was asked on its command line. The game takes no options of its own;
// --help and --version answer and exit, anything else is refused.
#pragma once

#include <string>

enum class CommandLineAction { Play, ShowHelp, ShowVersion, Refuse };

struct CommandLine {
    CommandLineAction action = CommandLineAction::Play;
    std::string refused; // the first argument that is not understood
};

CommandLine ReadCommandLine(int argc, const char* const* argv);

// The usage text, naming where the settings of this environment live.
std::string UsageText(const std::string& settingsPath);
std::string VersionText();
