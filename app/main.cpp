// Pellix Solitaire: the program's entry point.
#include <cstdio>

#include "app/command_line.h"
#include "app/pellix_main.h"
#include "platform/registry.h"

int main(int argc, char** argv) {
    const CommandLine line = ReadCommandLine(argc, argv);
    switch (line.action) {
    case CommandLineAction::ShowHelp:
        std::fputs(UsageText(SettingsFilePath()).c_str(), stdout);
        return 0;
    case CommandLineAction::ShowVersion:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case CommandLineAction::Refuse:
        std::fprintf(stderr, "pellix: unknown option '%s'\n", line.refused.c_str());
        std::fputs(UsageText(SettingsFilePath()).c_str(), stderr);
        // Code 2 tells a refused option apart from the 1 that PellixMain returns when game parts
        // are missing.
        return 2;
    case CommandLineAction::Play:
        break;
    }
    // Only Play gets here; the other actions have returned before any module was started.
    return PellixMain();
}
