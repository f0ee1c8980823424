// The shell opener: only web addresses reach the desktop's opener, as one argument to the
// program itself (no shell between), and the finished opener is reaped.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "environment_override.h"
#include "platform/base/process_environment.h"
#include "platform/shell.h"
#include "tests/support/test_folders.h"

namespace fs = std::filesystem;

namespace {

// A fake xdg-open that appends one record per run: the argument count, each argument, the
// name of the process that started it and its own process number.
class FakeOpener : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.Made());
        folder_ = scratch_.Path();
        fs::create_directories(folder_ / "bin");
        log_ = folder_ / "runs.log";
        const fs::path script = folder_ / "bin" / "xdg-open";
        // The stream is a temporary that closes at the end of this statement; a script still open
        // for writing could not be relied on to run or to be complete.
        std::ofstream(script) << "#!/bin/sh\n"
                              << "{ echo \"count=$#\"; for a in \"$@\"; do echo \"arg=$a\"; done;"
                              << " echo \"parent=$(cat /proc/$PPID/comm)\"; echo \"pid=$$\"; }"
                              << " >> '" << log_.string() << "'\n";
        fs::permissions(script, fs::perms::owner_all);
        // The fake's folder comes first so that it wins over an installed xdg-open; the system
        // folders stay because the script itself calls cat.
        env_.Set("PATH", (folder_ / "bin").string() + ":/usr/bin:/bin");
    }

    // Polls the log until it holds "pid=", the last field of a record, so the count, argument and
    // parent lines are there as well. After 10 seconds it gives up and answers an empty string.
    std::string WaitForLog() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream in(log_);
            std::stringstream text;
            text << in.rdbuf();
            if (text.str().find("pid=") != std::string::npos) return text.str();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return {};
    }

    static bool IsGoneOrReaped(const std::string& pid) {
        std::ifstream stat("/proc/" + pid + "/stat");
        if (!stat) return true;
        std::string line;
        std::getline(stat, line);
        // The state letter follows the command name in parentheses, as in "123 (xdg-open) Z 1".
        // The name may itself contain ')', so the search runs from the end, and the letter is two
        // characters further on.
        const auto close = line.rfind(')');
        return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
    }

    testing_folders::ScratchFolder scratch_{"pellix-shell"};
    fs::path folder_, log_;
    // Declared last and so destroyed first: PATH is put back before scratch_ is destroyed.
    EnvironmentOverride env_;
};

TEST_F(FakeOpener, RefusesEverythingButPlainWebAddressesAndRunsNothingForThem) {
    struct Case {
        const char* verb;
        const char* file;
    };
    // The groups are other schemes, missing hosts, characters that quote or expand in a shell,
    // line breaks and non-ASCII bytes, text before the scheme, no address at all, and verbs other
    // than open.
    const Case refused[] = {
        {"open", "file:///etc/passwd"},
        {"open", "javascript:alert(1)"},
        {"open", "ftp://example.org/"},
        {"open", "http://"},
        {"open", "https:///etc/passwd"},
        {"open", "http://exa mple.org/"},
        {"open", "http://example.org/\"quoted\""},
        {"open", "http://example.org/`id`"},
        {"open", "http://example.org/$(id)"},
        {"open", "http://example.org/'x'"},
        {"open", "http://example.org/a\\b"},
        {"open", "http://example.org/<tag>"},
        {"open", "http://example.org/\nsecond"},
        {"open", "http://example.org/\xC3\xA9"},
        {"open", " http://example.org/"},
        {"open", "--help http://example.org/"},
        {"open", ""},
        {"open", nullptr},
        {"print", "http://example.org/"},
        {"edit", "https://example.org/"},
    };
    for (const Case& c : refused) {
        // ShellExecute reports success with a value above 32, so 32 and below are failures.
        EXPECT_LE(ShellExecute(HWND(), c.verb, c.file, nullptr, nullptr, 1), 32)
            << (c.verb ? c.verb : "null") << " " << (c.file ? c.file : "null");
    }
    // One address that is opened, so we know when anything started would have shown up.
    const char* address = "https://example.org/a?b=1&c=2;d#top";
    EXPECT_GT(ShellExecute(HWND(), "open", address, nullptr, nullptr, 1), 32);
    const std::string log = WaitForLog();
    ASSERT_FALSE(log.empty()) << "the opener never ran";
    // Had a shell read the address, '&' and ';' would have split it.
    const std::string expected = std::string("count=1\narg=") + address + "\n";
    // Comparing with the start of the log means that a record written earlier by a refused address
    // would fail here too.
    EXPECT_EQ(log.substr(0, expected.size()), expected);
    // Cuts out the text between "parent=", 7 characters long, and the end of its line. A shell's
    // name there would mean that one stood between the program and the opener.
    const auto parent = log.substr(log.find("parent=") + 7, log.find('\n', log.find("parent=")) -
                                                                  log.find("parent=") - 7);
    EXPECT_NE(parent, "sh");
    EXPECT_NE(parent, "dash");
    EXPECT_NE(parent, "bash");
    const std::string pid = log.substr(log.find("pid=") + 4, log.find('\n', log.find("pid=")) -
                                                                 log.find("pid=") - 4);

    // The finished opener is reaped: no zombie stays behind.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The opener writes its record before it exits, so it may not have been reaped yet when the
    // log is read; hence the polling.
    while (!IsGoneOrReaped(pid) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(IsGoneOrReaped(pid)) << "opener " << pid << " left as a zombie";
    // Exactly one run: none of the refused addresses started anything.
    std::ifstream in(log_);
    std::stringstream all;
    all << in.rdbuf();
    // The search starts at 1 to step over the "count=" that opens the first record, so a match can
    // only come from a second run.
    EXPECT_EQ(all.str().find("count=", 1), std::string::npos) << all.str();
}

TEST_F(FakeOpener, AcceptsHttpAndTheDefaultVerb) {
    // A null verb counts as open, and the scheme is matched without regard to case while the
    // address is handed on unchanged.
    EXPECT_GT(ShellExecute(HWND(), nullptr, "HTTP://Example.org/", nullptr, nullptr, 1), 32);
    EXPECT_NE(WaitForLog().find("arg=HTTP://Example.org/\n"), std::string::npos);
}

// A stand-in opener that writes its whole environment, then a last line "pid=" as the
// others do, so WaitForLog knows it is complete.
class EnvironmentRecordingOpener : public FakeOpener {
protected:
    void SetUp() override {
        FakeOpener::SetUp();
        std::ofstream(folder_ / "bin" / "xdg-open")
            << "#!/bin/sh\n{ env; echo \"pid=$$\"; } >> '" << log_.string() << "'\n";
    }
    // The value the opener saw for `name`, or "(unset)".
    std::string SeenByOpener(const std::string& name) {
        fs::remove(log_);
        EXPECT_GT(ShellExecute(HWND(), "open", "https://example.org/", nullptr, nullptr, 1), 32);
        std::istringstream lines(WaitForLog());
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(name + "=")) return line.substr(name.size() + 1);
        }
        return "(unset)";
    }
};

// What the platform sets for its own start-up (no compose table for X) stays in this process;
// the browser started for the player gets the environment the program was started with.
TEST_F(EnvironmentRecordingOpener, ChildrenGetTheEnvironmentThePlayerStartedUsWith) {
    env_.Clear("XCOMPOSEFILE");
    env_.Set("PELLIX_SHELL_TEST_OWN", "kept");
    platform::SetForThisProcessOnly("XCOMPOSEFILE", "/dev/null");
    ASSERT_STREQ(std::getenv("XCOMPOSEFILE"), "/dev/null");
    EXPECT_EQ(SeenByOpener("XCOMPOSEFILE"), "(unset)");
    EXPECT_STREQ(std::getenv("XCOMPOSEFILE"), "/dev/null");
    EXPECT_EQ(SeenByOpener("PELLIX_SHELL_TEST_OWN"), "kept");
    EXPECT_EQ(SeenByOpener("PATH"), (folder_ / "bin").string() + ":/usr/bin:/bin");
}

TEST_F(EnvironmentRecordingOpener, APlayersOwnSettingIsKeptForUsAndForChildren) {
    env_.Set("XCOMPOSEFILE", (folder_ / "Compose").string());
    platform::SetForThisProcessOnly("XCOMPOSEFILE", "/dev/null");
    EXPECT_EQ(std::getenv("XCOMPOSEFILE"), (folder_ / "Compose").string());
    EXPECT_EQ(SeenByOpener("XCOMPOSEFILE"), (folder_ / "Compose").string());
}

TEST(ShellOpen, MissingOpenerIsAFailureAnswer) {
    const testing_folders::ScratchFolder emptyFolder("pellix-shell-no-opener");
    ASSERT_TRUE(emptyFolder.Made());
    const fs::path empty = emptyFolder.Path();
    EnvironmentOverride env;
    env.Set("PATH", empty.string());
    EXPECT_LE(ShellExecute(HWND(), "open", "https://example.org/", nullptr, nullptr, 1), 32);
    // This records the empty folder set above, so the destructor goes back first to that folder
    // and then to the original PATH.
    env.Clear("PATH");
    EXPECT_LE(ShellExecute(HWND(), "open", "https://example.org/", nullptr, nullptr, 1), 32);
}

} // namespace
