// The record of deals on one settings file shared by two running copies of the program, and
// a copy killed while it writes a deal's record: every deal counted once, each record whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "platform/registry.h"
#include "platform/services/registry_file.h"
#include "platform/services/registry_text.h"
#include "solitaire/game_statistics.h"
#include "solitaire_test_support.h"

namespace {

class StatisticsSharingTest : public SolitaireTest {
protected:
    std::filesystem::path SettingsFile() const {
        return configDirectory.Path() / "quorvel" / "user.reg";
    }
    // The row's record as the file on disk holds it, read without the program's store.
    GameRecord RecordOnDisk(std::size_t row) const {
        std::ifstream in(SettingsFile(), std::ios::binary);
        const auto parsed = platform::registry::ParseRegistryText(
            std::string(std::istreambuf_iterator<char>(in), {}));
        EXPECT_EQ(parsed.droppedLines, 0u);
        const auto* key = parsed.document.Find("HKEY_CURRENT_USER\\Software\\Quorvel\\Pellix "
                                               "Solitaire\\" +
                                               StatisticsSection(row));
        auto value = [&](const char* name) {
            const auto* v = key ? key->Find(name) : nullptr;
            if (!v || v->data.size() != 4) return -1;
            return int(v->data[0] | v->data[1] << 8 | v->data[2] << 16 | v->data[3] << 24);
        };
        return {value(PlayedSetting), value(WonSetting), value(StreakSetting),
                value(BestStreakSetting), value(BestScoreSetting)};
    }
};

// Ends `deals` deals of row 0, winning every other one, each written as at a wait for input.
[[noreturn]] void EndDeals(const OApplication& store, int deals, int readyFd) {
    char go;
    if (read(readyFd, &go, 1) != 1) _exit(2);
    GameStatistics statistics(store);
    for (int deal = 0; deal < deals; ++deal) {
        statistics.NoteDeal(0);
        if (deal % 2) {
            statistics.NoteWin(52);
        } else {
            statistics.NoteAbandoned(std::uint16_t(deal % 40), true);
        }
        if (RegFlushKey(HKEY_CURRENT_USER) != ERROR_SUCCESS) _exit(3);
    }
    _exit(0);
}

TEST_F(StatisticsSharingTest, TwoCopiesEndingDealsAtOnceCountEveryDeal) {
    StartProgram();
    Settle();
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t copies[2];
    for (pid_t& copy : copies) {
        copy = fork();
        ASSERT_GE(copy, 0);
        if (copy == 0) {
            close(start[1]);
            EndDeals(*app, 100, start[0]);
        }
    }
    close(start[0]);
    ASSERT_EQ(write(start[1], "gg", 2), 2); // both begin together
    close(start[1]);
    for (pid_t copy : copies) {
        int status = 0;
        ASSERT_EQ(waitpid(copy, &status, 0), copy);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const GameRecord record = RecordOnDisk(0);
    EXPECT_EQ(record.played, 200);
    EXPECT_EQ(record.won, 100);
    EXPECT_LE(record.streak, record.bestStreak);
    EXPECT_EQ(record.bestScore, 52);
    // And this copy, which ended none of them, reads what the file now holds.
    EXPECT_EQ(GameStatistics(*app).Read(0), record);
}

int stepsLeft = 0;

void KillAtStep(const char*) {
    if (--stepsLeft == 0) raise(SIGKILL);
}

TEST_F(StatisticsSharingTest, AKillAtAnyStepOfADealsWriteLeavesTheRecordWholeOrUntouched) {
    StartProgram();
    Settle();
    const std::size_t row = *StatisticsRowOf(GID_GOLF, 0);
    const GameRecord before{5, 2, 2, 3, 40};
    const GameRecord after{6, 3, 3, 3, 52};
    const std::string section = StatisticsSection(row);
    bool finished = false;
    int untouched = 0, whole = 0;
    for (int step = 1; step < 40 && !finished; ++step) {
        app->WriteInteger(section.c_str(), PlayedSetting, before.played);
        app->WriteInteger(section.c_str(), WonSetting, before.won);
        app->WriteInteger(section.c_str(), StreakSetting, before.streak);
        app->WriteInteger(section.c_str(), BestStreakSetting, before.bestStreak);
        app->WriteInteger(section.c_str(), BestScoreSetting, before.bestScore);
        ASSERT_EQ(RegFlushKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
        ASSERT_EQ(RecordOnDisk(row), before);

        const pid_t copy = fork();
        ASSERT_GE(copy, 0);
        if (copy == 0) {
            stepsLeft = step;
            platform::registry::SetWriteStepHook(KillAtStep);
            GameStatistics statistics(*app);
            statistics.NoteDeal(row);
            statistics.NoteWin(52);
            _exit(RegFlushKey(HKEY_CURRENT_USER) == ERROR_SUCCESS ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(copy, &status, 0), copy);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            finished = true; // the write had fewer steps than this
        } else {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        }
        const GameRecord found = RecordOnDisk(row);
        EXPECT_TRUE(found == before || found == after) << "killed at step " << step;
        untouched += found == before;
        whole += found == after;
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(RecordOnDisk(row), after);
    // Both outcomes were met: the kill fell before the file was replaced and after.
    EXPECT_GT(untouched, 0);
    EXPECT_GT(whole, 1);
}

} // namespace
