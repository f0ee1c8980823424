/*
 * Reads the command line into one decision and builds the texts that answer it. Only the first
 * argument counts, because every branch of the loop returns: "--help --foo" shows the help, while
 * "--foo --help" is refused with "--foo". The text functions print nothing; they return strings
 * and leave the choice of stream to the caller.
 */
#include "app/command_line.h"

#include <string_view>

CommandLine ReadCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            line.action = CommandLineAction::ShowHelp;
        } else if (argument == "--version") {
            line.action = CommandLineAction::ShowVersion;
        } else {
            return {CommandLineAction::Refuse, std::string(argument)};
        }
        // The first answer wins: "--help --version" shows the help.
        return line;
    }
    // Reached only when no argument follows the program name; the action is then still its
    // default, Play.
    return line;
}

// An empty path stands for no settings location, and the text then says so instead of leaving a
// blank.
std::string UsageText(const std::string& settingsPath) {
    return "Usage: pellix [--help | --version]\n"
           "Pellix Solitaire: five solitaire card games on one table (Solitaire, Klondike,\n"
           "Pyramid, Golf and Gaps), played with the mouse.\n"
           "\n"
           "Environment:\n"
           "  PELLIX_SEED=N       deal every game of this run from the number N\n"
           "  PELLIX_DRIVER=NAME  \"desktop\" (a window, the default) or \"headless\" (no display)\n"
           "  PELLIX_SCREEN=WxH   the screen size of the headless driver (1024x768)\n"
           "  PELLIX_SHOW=STATE   open the window \"maximized\" or \"minimized\"\n"
           "  PELLIX_SCALE=N      show the windows N times larger (else GDK_SCALE,\n"
           "                      QT_SCALE_FACTOR or an Xft.dpi of 192 and more decide)\n"
           "\n"
           "Settings: " +
           (settingsPath.empty() ? std::string("none (neither XDG_CONFIG_HOME nor HOME is set)")
                                 : settingsPath) +
           "\n"
           "  (${XDG_CONFIG_HOME:-$HOME/.config}/quorvel/user.reg; delete it to start afresh)\n";
}

std::string VersionText() { return "Pellix Solitaire " PELLIX_VERSION "\n"; }
