// The settings store under trouble while the game is played: a folder that turns read-only,
// writes that fail as on a full disk, a writer killed at any moment, and two copies of the
// program on one settings file. The game plays on, and the file on disk is always whole: the
// old one or the new one, never a part of either.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "platform/registry.h"
#include "platform/services/registry_text.h"
#include "platform/testing.h"
#include "random_player.h"
#include "soak_program.h"
#include "solitaire/solitaire_frame.h"
#include "table/card_game_app.h"
#include "table_census.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* AppKey = "Software\\Quorvel\\Pellix Solitaire";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every write replaces the file by renaming a new one over it, so an unchanged inode means
// nothing was written.
ino_t FileIdentity(const fs::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Toggles until the stored text changes (the player may have toggled the switch back).
bool StoresAgain(SoakProgram& program, const fs::path& file, const std::string& before);

// Plays `events` random events; answers the first fault found, or "".
std::string Play(RandomPlayer& player, long events) {
    for (long e = 1; e <= events; ++e) {
        const std::string event = player.Step();
        std::vector<std::string> faults = player.TakeModalFaults();
        for (std::string& f : TableFaults()) faults.push_back(std::move(f));
        if (!player.ProgramRunning()) faults.push_back("the program quit");
        if (!faults.empty()) return "after event " + std::to_string(e) + " (" + event + "): " + faults[0];
    }
    return "";
}

// The sound switch is stored as it is toggled: a write the player causes at once.
void ToggleSound(SoakProgram& program) {
    ChooseMenuCommand(program.App().SolFrame()->Handle, CM_SOUND_EFFECTS);
    platform::testing::RunUntilIdle();
}

bool StoresAgain(SoakProgram& program, const fs::path& file, const std::string& before) {
    for (int toggle = 0; toggle < 2; ++toggle) {
        ToggleSound(program);
        if (ReadText(file) != before) return true;
    }
    return false;
}

// Files in the folder other than the store, its lock and its copy of a damaged file: the
// temporary file of a write that did not finish must not be left behind.
int StrayFiles(const fs::path& folder) {
    int stray = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name != "user.reg" && name != "user.reg.lock" && name != "user.reg.bad") ++stray;
    }
    return stray;
}

class SettingsFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pellix-faults-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root, ignored);
    }
    fs::path folder() const { return root / "quorvel"; }
    fs::path file() const { return folder() / "user.reg"; }

    fs::path root;
};

// How the folder is made read-only: its permissions for an ordinary user; for root, whom
// permissions do not bind, a read-only bind mount where the system allows one, else a lock
// that cannot be taken, which stops every write the same way.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const fs::path& folder) : folder(folder) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        if (access(folder.c_str(), W_OK) != 0) {
            how = "permissions";
            return;
        }
        fs::permissions(folder, fs::perms::owner_all);
        if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0) {
            if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                      nullptr) == 0) {
                how = "read-only mount";
                mounted = true;
                return;
            }
            umount(folder.c_str());
        }
        fs::remove(folder / "user.reg.lock");
        fs::create_directory(folder / "user.reg.lock");
        how = "a lock that cannot be taken";
    }
    ~ReadOnlyFolder() {
        if (mounted) umount(folder.c_str());
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, ignored);
        if (fs::is_directory(folder / "user.reg.lock")) fs::remove(folder / "user.reg.lock");
    }
    std::string how;

private:
    fs::path folder;
    bool mounted = false;
};

TEST_F(SettingsFaultTest, TheGamePlaysOnWhenTheSettingsFolderTurnsReadOnly) {
    SoakProgram program(GID_STANDARD, 0, 1000, false, root);
    RandomPlayer player(101, GID_STANDARD, 0);
    ASSERT_EQ(Play(player, 300), "");
    ToggleSound(program);
    const std::string before = ReadText(file());
    const ino_t identity = FileIdentity(file());
    ASSERT_FALSE(before.empty());
    {
        ReadOnlyFolder readOnly(folder());
        SCOPED_TRACE("read-only by " + readOnly.how);
        ToggleSound(program);
        EXPECT_EQ(Play(player, 1500), "");
        ToggleSound(program);
        EXPECT_EQ(ReadText(file()), before);
        EXPECT_EQ(FileIdentity(file()), identity);
        EXPECT_EQ(StrayFiles(folder()), 0);
    }
    // Writable again, the next change is stored.
    EXPECT_TRUE(StoresAgain(program, file(), before));
    program.Quit();
    EXPECT_EQ(platform::registry::ParseRegistryText(ReadText(file())).droppedLines, 0u);
}

TEST_F(SettingsFaultTest, TheGamePlaysOnWhenWritesFailAsOnAFullDisk) {
    SoakProgram program(GID_GOLF, 0, 2000, false, root);
    RandomPlayer player(202, GID_GOLF, 0);
    ASSERT_EQ(Play(player, 300), "");
    ToggleSound(program);
    const std::string before = ReadText(file());
    const ino_t identity = FileIdentity(file());
    ASSERT_GT(before.size(), 16u);
    // A file size limit below the store's size makes every write stop part-way, as a full
    // disk does; the signal it raises is ignored so the write simply fails.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit full = saved;
    full.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    ToggleSound(program);
    const std::string playing = Play(player, 1500);
    ToggleSound(program);
    const std::string during = ReadText(file());
    const ino_t identityDuring = FileIdentity(file());
    const int stray = StrayFiles(folder());
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(playing, "");
    EXPECT_EQ(during, before);
    EXPECT_EQ(identityDuring, identity);
    EXPECT_EQ(stray, 0);
    EXPECT_TRUE(StoresAgain(program, file(), before));
}

// Writes forever: a counter, and once at the start enough values that a write takes a while.
[[noreturn]] void WriteUntilKilled() {
    HKEY key;
    if (RegCreateKey(HKEY_CURRENT_USER, AppKey, &key) != ERROR_SUCCESS) _exit(2);
    // Each value written on its own, as a program waiting for the player after each would.
    for (DWORD i = 0; i < 300; ++i) {
        const std::string name = "Padding" + std::to_string(i);
        RegSetValueEx(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&i), 4);
        RegFlushKey(key);
    }
    for (DWORD i = 1;; ++i) {
        RegSetValueEx(key, "Counter", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&i), 4);
        RegFlushKey(key);
    }
}

TEST_F(SettingsFaultTest, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
    setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    std::mt19937 rng(14);
    std::uniform_int_distribution<int> delayMs(0, 40);
    int litter = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteUntilKilled();
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + delayMs(rng)));
        ASSERT_EQ(kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        if (!fs::exists(file())) continue; // killed before its first write
        const platform::registry::ParsedText parsed =
            platform::registry::ParseRegistryText(ReadText(file()));
        ASSERT_EQ(parsed.droppedLines, 0u) << "round " << round;
        const auto* key =
            parsed.document.Find(platform::registry::FoldCase(std::string("HKEY_CURRENT_USER\\") + AppKey));
        ASSERT_NE(key, nullptr) << "round " << round;
        // Every value written before lies in the file as a whole: either all the padding or
        // a prefix of it, never a value cut in two.
        for (const auto& value : key->values) {
            EXPECT_EQ(value.data.size(), 4u) << value.name << " in round " << round;
        }
        EXPECT_FALSE(fs::exists(folder() / "user.reg.bad")) << "round " << round;
        litter += StrayFiles(folder());
        for (const auto& entry : fs::directory_iterator(folder())) {
            const std::string name = entry.path().filename();
            if (name.rfind("user.reg.", 0) == 0 && name != "user.reg.lock") fs::remove(entry.path());
        }
    }
    // The lock dies with its holder: a writer after all those kills still writes.
    HKEY key;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, AppKey, &key), ERROR_SUCCESS);
    const DWORD done = 7;
    EXPECT_EQ(RegSetValueEx(key, "Done", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&done), 4),
              ERROR_SUCCESS);
    RegCloseKey(key);
    // A writer killed between making its temporary file and renaming it leaves that file; it
    // is litter, never the store.
    RecordProperty("temporary_files_left", litter);
}

TEST_F(SettingsFaultTest, TwoCopiesOfTheProgramShareOneSettingsFile) {
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    const bool inOther = other == 0;
    int exitCode = 0;
    {
        SoakProgram program(inOther ? GID_GOLF : GID_PYRAMID, 0, inOther ? 3000 : 4000, false, root);
        RandomPlayer player(inOther ? 303 : 404, inOther ? GID_GOLF : GID_PYRAMID, 0);
        for (int burst = 0; burst < 10; ++burst) {
            const std::string fault = Play(player, 150);
            if (!fault.empty()) {
                std::fprintf(stderr, "%s copy: %s\n", inOther ? "second" : "first", fault.c_str());
                exitCode = 1;
                break;
            }
            ToggleSound(program);
        }
    }
    if (inOther) _exit(exitCode);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(exitCode, 0);
    const platform::registry::ParsedText parsed =
        platform::registry::ParseRegistryText(ReadText(file()));
    EXPECT_EQ(parsed.droppedLines, 0u);
    EXPECT_FALSE(fs::exists(folder() / "user.reg.bad"));
    EXPECT_EQ(StrayFiles(folder()), 0);
    // A third start reads what the two left and plays.
    SoakProgram third(GID_GAPS, 0, 5000, false, root);
    RandomPlayer player(505, GID_GAPS, 0);
    EXPECT_EQ(Play(player, 200), "");
}

} // namespace
