// The kept game's file met as it may be found: damaged in every way a disk, a crash or a hand
// can damage it, of another game than the settings name, or held by another copy of the
// program. None of it may cost a card or a crash: a normal deal follows, one line says why and
// the file is kept aside.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/state_files.h"
#include "solitaire/hand_pile.h"
#include "solitaire/kept_game.h"
#include "solitaire/solitaire_frame.h"
#include "solitaire/solitaire_game.h"
#include "solitaire/table_state.h"
#include "solitaire_test_support.h"
#include "tests/support/case_name.h"

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

bool Exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// A move in the history's own packing: one pile changed from `before` to `after`, nothing flown.
std::vector<std::uint8_t> OnePileMove(std::uint16_t place, const PileState& before,
                                      const PileState& after, std::int16_t game) {
    std::vector<std::uint8_t> bytes;
    auto word = [&](std::uint16_t w) {
        bytes.push_back(std::uint8_t(w & 0xFF));
        bytes.push_back(std::uint8_t(w >> 8));
    };
    auto pile = [&](const PileState& p) {
        word(std::uint16_t(p.cards.size()));
        bytes.insert(bytes.end(), p.cards.begin(), p.cards.end());
        bytes.push_back(p.markerLit ? 1 : 0);
        bytes.push_back(std::uint8_t(p.runStarts.size()));
        bytes.insert(bytes.end(), p.runStarts.begin(), p.runStarts.end());
        word(std::uint16_t(p.own));
    };
    word(1);
    word(place);
    pile(before);
    pile(after);
    word(std::uint16_t(game));
    word(std::uint16_t(game));
    word(0);
    return bytes;
}

class KeptGameTest : public SolitaireTest {
protected:
    void SetUp() override {
        SolitaireTest::SetUp();
        StoreInteger("", GameIdSetting, GID_GOLF);
        StoreInteger("", KeepGameSetting, 1);
    }

    std::string KeptPath() const { return StateFilePath(KeptGameFile); }
    std::string RefusedPath() const { return KeptPath() + RefusedKeptGameSuffix; }

    // A Golf deal with a few cards turned from the hand, kept by quitting.
    std::string KeepAGame() {
        StartProgram();
        for (int click = 0; click < 3; ++click) {
            ClickHand();
        }
        QuitProgram();
        return ReadText(KeptPath());
    }
    void ClickHand() {
        Game()->BeginPlayerAction();
        for (GenPileOfCards* pile : Game()->Piles()) {
            if (pile->Name == HandPileName) pile->OnClick();
        }
        Settle();
    }
    bool TableHoldsAWholeGolfDeal() {
        std::vector<TCard> cards;
        for (const PileState& pile : SaveTablePiles(Game()->Piles()).piles) {
            cards.insert(cards.end(), pile.cards.begin(), pile.cards.end());
        }
        return HoldsEachCardOnce(cards, 1);
    }
    bool UndoOffered() { return (GameMenuState(CM_UNDO) & MF_GRAYED) == 0; }
};

// ---- A damaged file ----

struct Damage {
    std::string name;
    // Makes the damaged file from a good one's text at the path.
    std::function<void(const std::string& path, const std::string& good)> make;
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

// A good file changed in its meaning and closed with a checksum that fits again, as only a
// program (or a very careful hand) would write it.
std::function<void(const std::string&, const std::string&)> Rewritten(
    std::function<void(KeptGame&)> change) {
    return [change](const std::string& path, const std::string& good) {
        std::string why;
        std::optional<KeptGame> kept = DecodeKeptGame(good, why);
        ASSERT_TRUE(kept) << why;
        change(*kept);
        WriteText(path, EncodeKeptGame(*kept));
    };
}

std::function<void(const std::string&, const std::string&)> Written(
    std::function<std::string(std::string)> change) {
    return [change](const std::string& path, const std::string& good) {
        WriteText(path, change(good));
    };
}

const Damage Damages[] = {
    {"Empty", Written([](std::string) { return std::string(); })},
    {"CutShort", Written([](std::string t) { return t.substr(0, t.size() / 2); })},
    {"LastLineCut", Written([](std::string t) { return t.substr(0, t.size() - 5); })},
    {"OneByteChanged", Written([](std::string t) {
         t[t.size() / 2] ^= 1;
         return t;
     })},
    {"CardChangedByHand", Written([](std::string t) {
         const std::size_t at = t.find("pile ") + 5;
         t[at] = t[at] == '0' ? '1' : '0';
         return t;
     })},
    {"AnotherVersion", Written([](std::string t) {
         t.replace(0, 18, "Pellix kept game 9");
         return t;
     })},
    {"NotAKeptGame", Written([](std::string) { return std::string("REGEDIT4\n\n[x]\n"); })},
    {"ACardTwice", Rewritten([](KeptGame& k) { k.table.piles[0].cards.push_back(k.table.piles[1].cards[0]); })},
    {"ACardLost", Rewritten([](KeptGame& k) { k.table.piles[1].cards.pop_back(); })},
    {"APileMissing", Rewritten([](KeptGame& k) { k.table.piles.pop_back(); })},
    {"MoreCardsThanAPileHolds", Rewritten([](KeptGame& k) {
         // Every card on the first pile, which no Golf pile can hold.
         for (std::size_t i = 1; i < k.table.piles.size(); ++i) {
             auto& from = k.table.piles[i].cards;
             k.table.piles[0].cards.insert(k.table.piles[0].cards.end(), from.begin(), from.end());
             from.clear();
         }
     })},
    {"AnUndoThatDoublesACard", Rewritten([](KeptGame& k) {
         PileState before = k.table.piles[0];
         before.cards.push_back(k.table.piles[1].cards[0]);
         k.history.undo.push_back(OnePileMove(0, before, k.table.piles[0], k.table.game));
     })},
    {"TheDealtOrderWrong", Rewritten([](KeptGame& k) { k.dealtOrder[0] = k.dealtOrder[1]; })},
    {"NoSuchGame", Written([](std::string t) {
         const std::size_t at = t.find("game 3");
         t[at + 5] = '9';
         return t;
     })},
    {"AFolder", [](const std::string& path, const std::string&) {
         std::remove(path.c_str());
         mkdir(path.c_str(), 0700);
     }},
    {"AFifo", [](const std::string& path, const std::string&) {
         std::remove(path.c_str());
         mkfifo(path.c_str(), 0600);
     }},
    {"TooLarge", Written([](std::string t) { return t + std::string(KeptGameMaxBytes, 'x'); })},
};

class DamagedKeptGameTest : public KeptGameTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedKeptGameTest, GivesANormalDealALineAndKeepsTheFileAside) {
    const std::string good = KeepAGame();
    ASSERT_FALSE(good.empty());
    GetParam().make(KeptPath(), good);
    StartModules();
    ::testing::internal::CaptureStderr();
    StartProgram();
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->GameId(), GID_GOLF);
    EXPECT_TRUE(TableHoldsAWholeGolfDeal());
    EXPECT_FALSE(UndoOffered()) << "a new deal has nothing to undo";
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("kept game"), std::string::npos) << said;
    EXPECT_TRUE(Exists(RefusedPath()));
    EXPECT_FALSE(Exists(KeptPath()));
    // The deal goes on as any other and is kept in its turn.
    QuitProgram();
    std::string why;
    EXPECT_TRUE(DecodeKeptGame(ReadText(KeptPath()), why)) << why;
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedKeptGameTest, ::testing::ValuesIn(Damages),
                         CaseName<Damage>);

// ---- The settings and other copies ----

TEST_F(KeptGameTest, AGoodFileBringsTheTableBackAndTheOptionOffLeavesItUnread) {
    const std::string good = KeepAGame();
    StartModules();
    StartProgram();
    EXPECT_TRUE(UndoOffered());
    EXPECT_EQ(EncodeKeptGame(*Game()->KeepDeal()), good);
    // Switched off, the next start deals anew and the end of the run takes the file away.
    Command(CM_KEEP_GAME);
    RestartProgram();
    EXPECT_FALSE(UndoOffered());
    QuitProgram();
    EXPECT_FALSE(Exists(KeptPath()));
}

TEST_F(KeptGameTest, AKeptGameOfAnotherGameThanTheSettingsNameIsLeftAlone) {
    const std::string good = KeepAGame();
    StoreInteger("", GameIdSetting, GID_PYRAMID);
    StartModules();
    ::testing::internal::CaptureStderr();
    StartProgram();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Game()->GameId(), GID_PYRAMID);
    EXPECT_FALSE(UndoOffered());
    EXPECT_EQ(ReadText(KeptPath()), good);
    EXPECT_FALSE(Exists(RefusedPath()));
}

TEST_F(KeptGameTest, ASecondCopyNeitherTakesNorOverwritesTheFirstOnesKeptGame) {
    const std::string good = KeepAGame();
    // The test is the second copy: the first is a child that holds the claim meanwhile.
    ReleaseStateFile(KeptGameFile);
    int claimed[2], done[2];
    ASSERT_EQ(pipe(claimed), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        close(done[1]);
        const char answer = ClaimStateFile(KeptGameFile) ? 'y' : 'n';
        (void)!write(claimed[1], &answer, 1);
        char ignored;
        (void)!read(done[0], &ignored, 1);
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(claimed[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    StartModules();
    StartProgram();
    EXPECT_FALSE(UndoOffered()) << "the second copy took the first one's game";
    ClickHand();
    QuitProgram();
    EXPECT_EQ(ReadText(KeptPath()), good) << "the second copy overwrote it";
    close(done[1]);
    int status = 0;
    waitpid(first, &status, 0);
    close(claimed[0]);
    close(claimed[1]);
    close(done[0]);
}

// ---- The text across versions ----

// A small kept game and its text as the first version wrote it, byte for byte.
KeptGame SmallKeptGame() {
    KeptGame kept;
    kept.game = GID_GOLF;
    kept.table.piles = {PileState{{0x01, 0x02}, {}, false, 0}, PileState{{}, {}, true, 2}};
    kept.table.game = 5;
    kept.dealtOrder = {0x01, 0x02};
    kept.history.undo = {{0x0a, 0x0b}};
    kept.history.gestured = true;
    return kept;
}

constexpr const char* FirstVersionText = "Pellix kept game 1\n"
                                         "game 3 variation 0\n"
                                         "piles 2\n"
                                         "pile 0102 - 0 0\n"
                                         "pile - - 1 2\n"
                                         "state 5\n"
                                         "dealt 0102\n"
                                         "history 1 0 0\n"
                                         "undo 1\n"
                                         "move 0a0b\n"
                                         "redo 0\n"
                                         "check a4e0a7940afb4385\n";

// A shuffled deal is still written as the first version wrote it, so a program of that
// version reads it too, and such a text reads as a shuffled deal.
TEST(KeptGameText, AShuffledDealIsWrittenAndReadAsTheFirstVersionDid) {
    EXPECT_EQ(EncodeKeptGame(SmallKeptGame()), FirstVersionText);
    std::string why;
    const std::optional<KeptGame> read = DecodeKeptGame(FirstVersionText, why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->kind, DealKind::Shuffled);
    EXPECT_EQ(EncodeKeptGame(*read), FirstVersionText);
}

// A deal proved winnable takes the second version, whose heading the first version's reader
// refuses whole (as "AnotherVersion" above is refused); read back, it is winnable still.
TEST(KeptGameText, AWinnableDealIsWrittenAsTheSecondVersionAndReadBackSo) {
    KeptGame kept = SmallKeptGame();
    kept.kind = DealKind::Winnable;
    const std::string text = EncodeKeptGame(kept);
    EXPECT_EQ(text.rfind("Pellix kept game 2\ngame 3 variation 0\nkind winnable\npiles 2\n", 0), 0u)
        << text;
    std::string why;
    const std::optional<KeptGame> read = DecodeKeptGame(text, why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->kind, DealKind::Winnable);
    EXPECT_EQ(EncodeKeptGame(*read), text);
}

} // namespace
