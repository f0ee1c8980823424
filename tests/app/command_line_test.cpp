// The program's command line: the game starts as it always has with no arguments; --help and
// --version answer; anything else is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "tests/support/case_name.h"

namespace {

// One command line with the action it should lead to. The name becomes part of the test's name, so
// it must be unique in the table.
struct LineCase {
    const char* name;
    std::vector<const char*> arguments; // after the program's name
    CommandLineAction action;
    const char* refused;
};

class CommandLines : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLines, ChooseWhatTheProgramDoes) {
    // The parser gets what main would get, the program's name first, so a case with no arguments
    // passes a count of 1.
    std::vector<const char*> argv{"pellix"};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const CommandLine line = ReadCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(line.action, GetParam().action);
    EXPECT_EQ(line.refused, GetParam().refused);
}

// The order cases show that the first argument decides: --help before --version shows the help,
// and x before --help is refused with x as the reported argument.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLines,
    testing::Values(LineCase{"None", {}, CommandLineAction::Play, ""},
                    LineCase{"Help", {"--help"}, CommandLineAction::ShowHelp, ""},
                    LineCase{"ShortHelp", {"-h"}, CommandLineAction::ShowHelp, ""},
                    LineCase{"Version", {"--version"}, CommandLineAction::ShowVersion, ""},
                    LineCase{"FirstAnswerWins", {"--help", "--version"}, CommandLineAction::ShowHelp, ""},
                    LineCase{"Unknown", {"--fullscreen"}, CommandLineAction::Refuse, "--fullscreen"},
                    LineCase{"UnknownBeforeHelp", {"x", "--help"}, CommandLineAction::Refuse, "x"},
                    LineCase{"Empty", {""}, CommandLineAction::Refuse, ""}),
    CaseName<LineCase>);

TEST(Usage, NamesTheEnvironmentAndWhereTheSettingsLive) {
    const std::string usage = UsageText("/home/ann/.config/quorvel/user.reg");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(usage.rfind("Usage: pellix", 0), 0u);
    for (const char* variable : {"PELLIX_SEED", "PELLIX_SCREEN", "PELLIX_DRIVER", "PELLIX_SCALE"}) {
        // Streaming the name tells which variable the text lacks when the loop fails.
        EXPECT_NE(usage.find(variable), std::string::npos) << variable;
    }
    // The newline belongs to the expected text: the path must end its line with nothing after it.
    EXPECT_NE(usage.find("Settings: /home/ann/.config/quorvel/user.reg\n"), std::string::npos);
    EXPECT_NE(UsageText("").find("Settings: none"), std::string::npos);
    EXPECT_EQ(VersionText().rfind("Pellix Solitaire ", 0), 0u);
}

} // namespace
