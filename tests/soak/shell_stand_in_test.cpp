// The soak and every other test press the About box's home-page button among everything
// else: what the shell is asked to open reaches the stand-in opener, never the desktop's.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/shell.h"
#include "tests/support/test_folders.h"

namespace {

TEST(ShellStandIn, TheOpenerTestsReachIsTheStandIn) {
    testing_folders::ScratchFolder folder("pellix-shell");
    ASSERT_TRUE(folder.Made());
    const std::string log = (folder / "opened").string();
    setenv("PELLIX_SHELL_OPEN_LOG", log.c_str(), 1);
    EXPECT_GT(ShellExecute(HWND(), "open", "https://example.org/home", nullptr, nullptr, 1), 32);
    // The opener runs on its own; it has written its line within moments.
    std::string line;
    for (int i = 0; i < 200 && line.empty(); ++i) {
        std::ifstream in(log);
        std::getline(in, line);
        if (line.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    unsetenv("PELLIX_SHELL_OPEN_LOG");
    EXPECT_EQ(line, "https://example.org/home");
}

} // namespace
