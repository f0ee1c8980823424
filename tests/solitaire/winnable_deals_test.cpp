// Winnable deals only: the Options item, off at first and stored as "WinnableDeals"; with it
// on, New, F2, another game and the first deal at start give the first deal from the one the
// shuffle would have given that the solver proves won (a stand-in solver here, so each answer
// is the one the test wants), a deal the search cannot decide is passed over, and none in time
// deals the last one tried; Restart and Select Deal deal exactly their deal; the two kinds of
// deal keep records apart; another deal or quitting stops a draw at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <functional>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "cards/random.h"
#include "platform/state_files.h"
#include "solitaire/deal_number.h"
#include "solitaire/deal_solver.h"
#include "solitaire/kept_game.h"
#include "solitaire/solver_play.h"
#include "solitaire/statistics_dialog.h"
#include "solitaire/winnable_deal_search.h"
#include "solver/seeded_deck.h"
#include "solitaire_test_support.h"

namespace {

namespace testing_ = platform::testing;

SearchAnswer Answer(Verdict verdict) {
    SearchAnswer a;
    a.verdict = verdict;
    return a;
}

// The deals the stand-in was asked about, in order, from any thread.
class AskedDeals {
public:
    void Note(std::uint64_t number) {
        const std::lock_guard<std::mutex> hold(lock);
        numbers.push_back(number);
    }
    std::vector<std::uint64_t> Numbers() {
        const std::lock_guard<std::mutex> hold(lock);
        return numbers;
    }
    void Clear() {
        const std::lock_guard<std::mutex> hold(lock);
        numbers.clear();
    }

private:
    std::mutex lock;
    std::vector<std::uint64_t> numbers;
};

class WinnableDealsTest : public SolitaireTest {
protected:
    // The stand-ins here answer by the order they are asked, which only one thread keeps.
    void SetUp() override {
        UseWinnableDealThreads(1);
        SolitaireTest::SetUp();
    }
    void TearDown() override {
        UseDealCardsSolver(nullptr);
        SolitaireTest::TearDown();
        UseWinnableDealThreads(0);
    }
    // A stand-in that proves won only the deal `offset` places after the first it is asked
    // about, and answers `others` for the rest.
    void WinOnlyTheDealAfter(std::size_t offset, Verdict others = Verdict::Lost) {
        UseDealCardsSolver([this, offset, others](eGameId, std::uint16_t, const DealCards& deal,
                                                  const SearchBudget&) {
            asked.Note(deal.number);
            const std::vector<std::uint64_t> numbers = asked.Numbers();
            return Answer(numbers.size() == offset + 1 ? Verdict::Won : others);
        });
    }
    // The draw's answer taken in and the deal dealt.
    void FinishDraw() {
        Settle();
        SolFrame().WaitForDraw();
        Settle();
    }
    UINT ItemState() {
        return GetMenuState(SolFrame().OptionsMenu, CM_WINNABLE_DEALS, MF_BYCOMMAND);
    }
    void StartWithTheOptionOn(eGameId game = GID_STANDARD) {
        StoreInteger("", WinnableDealsSetting, 1);
        StoreInteger("", GameIdSetting, game);
        StartProgram();
        FinishDraw();
    }
    // The player moves a card: the Standard game's hand turned.
    void TurnTheHand() {
        testing_::AdvanceClock(1000);
        GenPileOfCards& hand = *Game()->Piles()[11];
        const RECT r = hand.CardRect(std::max<std::uint16_t>(1, hand.Count()));
        testing_::Click(Table(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        Settle();
        ASSERT_TRUE(Game()->PlayerHasMoved());
    }

    AskedDeals asked;
    // Lets a stand-in's search end; in the fixture, so a search still running at the end
    // finds it there.
    std::atomic<bool> released{false};
};

TEST_F(WinnableDealsTest, TheItemFollowsQuickDealsIsOffAtFirstAndIsStored) {
    StartProgram();
    const HMENU options = SolFrame().OptionsMenu;
    std::vector<std::string> texts;
    for (int i = 0; i < GetMenuItemCount(options); ++i) {
        char text[80] = {};
        GetMenuString(options, UINT(i), text, sizeof text, MF_BYPOSITION);
        texts.push_back(text);
    }
    const auto quick = std::find(texts.begin(), texts.end(), "&Quick deals");
    ASSERT_NE(quick, texts.end());
    EXPECT_EQ(*(quick + 1), "&Winnable deals only");
    EXPECT_EQ(ItemState() & MF_CHECKED, 0u);
    EXPECT_EQ(StoredInteger("", WinnableDealsSetting), std::nullopt);
    // Off, a new deal is the shuffle's, the solver never asked.
    WinOnlyTheDealAfter(0);
    Command(CM_NEW);
    EXPECT_FALSE(SolFrame().DrawingDeal());
    EXPECT_TRUE(asked.Numbers().empty());

    Command(CM_WINNABLE_DEALS);
    EXPECT_NE(ItemState() & MF_CHECKED, 0u);
    EXPECT_EQ(StoredInteger("", WinnableDealsSetting), 1);
    RestartProgram();
    EXPECT_NE(ItemState() & MF_CHECKED, 0u);
    Command(CM_WINNABLE_DEALS);
    EXPECT_EQ(ItemState() & MF_CHECKED, 0u);
    EXPECT_EQ(StoredInteger("", WinnableDealsSetting), 0);
}

// The deal given is the first proved won from the one the shuffle would have given, passing
// over lost and undecided ones; its number is the deal number, and it is dealt as that number
// deals it. So for the first deal at start, New, F2, another game and another variation.
TEST_F(WinnableDealsTest, EachNewDealIsTheFirstProvedWonFromTheShufflesOwn) {
    WinOnlyTheDealAfter(2, Verdict::Undecided);
    StoreInteger("", WinnableDealsSetting, 1);
    StartProgram();
    FinishDraw();
    ASSERT_NE(Game(), nullptr);
    ASSERT_FALSE(asked.Numbers().empty());
    const std::uint64_t first = asked.Numbers().front();
    EXPECT_EQ(asked.Numbers(), (std::vector<std::uint64_t>{first, first + 1, first + 2}));
    EXPECT_EQ(Game()->DealNumber(), first + 2);
    EXPECT_EQ(SolFrame().DealInPlayKind(), DealKind::Winnable);
    EXPECT_EQ(Title(), "Pellix Solitaire - Solitaire (Single Pack)");
    const TableState drawn = Game()->TableNow();

    // The same number chosen with the option off deals the same cards.
    Command(CM_WINNABLE_DEALS);
    ChooseNextDeal(first + 2);
    Command(CM_NEW);
    EXPECT_EQ(Game()->TableNow(), drawn);
    Command(CM_WINNABLE_DEALS);

    struct Way {
        const char* name;
        std::function<void()> deal;
        eGameId game;
    };
    const Way ways[] = {
        {"New", [this] { Command(CM_NEW); }, GID_STANDARD},
        {"F2", [] { testing_::PressKey(VK_F2); }, GID_STANDARD},
        {"Golf", [this] { Command(GameCommandOf(GID_GOLF)); }, GID_GOLF},
        {"Solitaire", [this] { Command(GameCommandOf(GID_STANDARD)); }, GID_STANDARD},
        {"Deal Singles",
         [this] {
             testing_::OnNextModal([](HWND dialog) {
                 SendMessage(GetDlgItem(dialog, FirstVariationButton + 1), BM_CLICK, 0, 0);
                 testing_::PressButton(dialog, IDOK);
             });
             Command(CM_VARIATIONS);
         },
         GID_STANDARD},
    };
    for (const Way& way : ways) {
        asked.Clear();
        const std::uint64_t from = SeedOfNow();
        way.deal();
        FinishDraw();
        ASSERT_NE(Game(), nullptr) << way.name;
        EXPECT_EQ(Game()->GameId(), way.game) << way.name;
        EXPECT_EQ(asked.Numbers(), (std::vector<std::uint64_t>{from, from + 1, from + 2}))
            << way.name;
        EXPECT_EQ(Game()->DealNumber(), from + 2) << way.name;
        EXPECT_EQ(SolFrame().DealInPlayKind(), DealKind::Winnable) << way.name;
    }
    EXPECT_EQ(Game()->Variation(), 1);
}

// None proved won in time: the last deal tried is dealt as it is, and counts with the
// shuffled deals.
TEST_F(WinnableDealsTest, WithNoneProvedTheLastTriedIsDealtAndCountsAsShuffled) {
    UseDealCardsSolver([this](eGameId, std::uint16_t, const DealCards& deal, const SearchBudget&) {
        asked.Note(deal.number);
        return Answer(Verdict::Lost);
    });
    StartWithTheOptionOn();
    const std::vector<std::uint64_t> numbers = asked.Numbers();
    ASSERT_EQ(numbers.size(), WinnableDealCandidates);
    EXPECT_EQ(Game()->DealNumber(), numbers.back());
    EXPECT_EQ(SolFrame().DealInPlayKind(), DealKind::Shuffled);
}

// The draw's time in all ends it: each deal gets at most its own budget and what is left, and
// the last one tried is the answer. Numbered in turn, each deal has the deck its number gives.
TEST(WinnableDealSearch, StopsWhenItsTimeIsUp) {
    SeedRandom(77);
    const std::uint64_t before = SeedOfNow();
    WinnableDealJob job;
    job.game = GID_GOLF;
    job.candidates = DealsNumberedFrom(1000, 64);
    EXPECT_EQ(SeedOfNow(), before);
    ASSERT_EQ(job.candidates.size(), 64u);
    EXPECT_EQ(job.candidates[5].number, 1005u);
    EXPECT_EQ(job.candidates[5].deck, SeededDeck(1005));
    job.secondsEach = 0.5;
    job.secondsInAll = 0.05;
    std::atomic<int> over{0};
    UseDealCardsSolver([&over](eGameId, std::uint16_t, const DealCards&, const SearchBudget& b) {
        if (b.seconds > 0.05 + 1e-9) over.fetch_add(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return Answer(Verdict::Undecided);
    });
    const std::atomic<bool> cancel{false};
    const WinnableDealOutcome outcome = FindWinnableDeal(job, cancel);
    UseDealCardsSolver(nullptr);
    EXPECT_FALSE(outcome.winnable);
    EXPECT_GE(outcome.tried, 1u);
    EXPECT_LT(outcome.tried, 64u);
    EXPECT_EQ(outcome.lastTried, 1000 + outcome.tried - 1);
    EXPECT_EQ(over.load(), 0);
}

// Several deals searched at once: the answer, its line and the count tried are still those
// of the first deal proved won, whichever search ends first (here a higher deal proved won
// while a lower one is still searched, and a lower one that runs out late); no more than the
// threads at once, and each search holds its share of the memory.
TEST(WinnableDealSearch, SearchedAtOnceTheFirstProvedWonIsStillTheAnswer) {
    const struct {
        const char* name;
        std::vector<Verdict> verdicts;  // of deals 1000, 1001, ...; Lost after them
        std::vector<int> sleepMs;       // how long each one's search takes
        std::uint64_t winnable;
    } cases[] = {
        {"AHigherOneProvedFirst", {Verdict::Lost, Verdict::Won, Verdict::Lost, Verdict::Won}, {0, 60, 0, 0}, 1001},
        {"ALowerOneRunsOutLate", {Verdict::Undecided, Verdict::Won, Verdict::Won}, {60, 0, 0}, 1001},
        {"TheFirst", {Verdict::Won, Verdict::Won}, {60, 0}, 1000},
    };
    for (const auto& c : cases) {
        WinnableDealJob job;
        job.game = GID_GOLF;
        job.candidates = DealsNumberedFrom(1000, 16);
        job.threads = 4;
        std::atomic<int> running{0}, most{0}, wrongShare{0};
        UseDealCardsSolver([&](eGameId, std::uint16_t, const DealCards& deal, const SearchBudget& b) {
            const int now = running.fetch_add(1) + 1;
            for (int m = most.load(); now > m && !most.compare_exchange_weak(m, now);) {
            }
            if (b.memoryBytes != WinnableDealBytes / 4) wrongShare.fetch_add(1);
            const std::size_t i = std::size_t(deal.number - 1000);
            const int ms = i < c.sleepMs.size() ? c.sleepMs[i] : 0;
            for (int t = 0; t < ms && !b.cancel->load(); ++t) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            SearchAnswer a = Answer(i < c.verdicts.size() ? c.verdicts[i] : Verdict::Lost);
            if (a.verdict == Verdict::Won) a.moves = {SolverMove{0, 0, 0, 0, std::to_string(deal.number)}};
            running.fetch_sub(1);
            return a;
        });
        const std::atomic<bool> cancel{false};
        const WinnableDealOutcome outcome = FindWinnableDeal(job, cancel);
        UseDealCardsSolver(nullptr);
        ASSERT_TRUE(outcome.winnable) << c.name;
        EXPECT_EQ(*outcome.winnable, c.winnable) << c.name;
        ASSERT_EQ(outcome.line.size(), 1u) << c.name;
        EXPECT_EQ(outcome.line[0].text, std::to_string(c.winnable)) << c.name;
        EXPECT_EQ(outcome.tried, c.winnable - 1000 + 1) << c.name;
        EXPECT_EQ(outcome.lastTried, c.winnable) << c.name;
        EXPECT_LE(most.load(), 4) << c.name;
        EXPECT_EQ(wrongShare.load(), 0) << c.name;
    }
}

// The threads' searches run at once (none here ends before the cancel), and the job's cancel
// stops every one of them.
TEST(WinnableDealSearch, CancelStopsEverySearchAtOnce) {
    WinnableDealJob job;
    job.game = GID_GOLF;
    job.candidates = DealsNumberedFrom(1000, 16);
    job.threads = 4;
    job.secondsEach = 60;
    job.secondsInAll = 60;
    std::atomic<int> started{0}, stopped{0};
    UseDealCardsSolver([&](eGameId, std::uint16_t, const DealCards&, const SearchBudget& b) {
        started.fetch_add(1);
        while (!b.cancel->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stopped.fetch_add(1);
        return Answer(Verdict::Undecided);
    });
    std::atomic<bool> cancel{false};
    WinnableDealOutcome outcome;
    std::thread draw([&] { outcome = FindWinnableDeal(job, cancel); });
    for (int i = 0; i < 5000 && started.load() < 4; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(started.load(), 4);
    cancel = true;
    draw.join();
    UseDealCardsSolver(nullptr);
    EXPECT_EQ(stopped.load(), 4);
    EXPECT_FALSE(outcome.winnable);
}

// The program's own count: one core left to the window, at most four.
TEST(WinnableDealSearch, ThreadsLeaveACoreToTheWindow) {
    const std::size_t cores = std::thread::hardware_concurrency();
    const std::size_t threads = WinnableDealThreads();
    EXPECT_GE(threads, 1u);
    EXPECT_LE(threads, WinnableDealMaxThreads);
    if (cores > 1) {
        EXPECT_LT(threads, cores);
    }
    UseWinnableDealThreads(2);
    EXPECT_EQ(WinnableDealThreads(), 2u);
    UseWinnableDealThreads(0);
    EXPECT_EQ(WinnableDealThreads(), threads);
}

// Restart deals the same cards and Select Deal the deal of its number, neither searched.
TEST_F(WinnableDealsTest, RestartAndSelectDealDealExactlyTheirDeal) {
    WinOnlyTheDealAfter(1);
    StartWithTheOptionOn();
    const TableState dealt = Game()->TableNow();
    const std::optional<std::uint64_t> number = Game()->DealNumber();
    asked.Clear();
    TurnTheHand();
    Command(CM_RESTART);
    EXPECT_FALSE(SolFrame().DrawingDeal());
    EXPECT_EQ(Game()->TableNow(), dealt);
    EXPECT_EQ(Game()->DealNumber(), number);
    EXPECT_EQ(SolFrame().DealInPlayKind(), DealKind::Winnable);

    testing_::OnNextModal([](HWND) {
        testing_::TypeText("12345");
        testing_::PressKey(VK_RETURN);
    });
    Command(CM_SELECT_DEAL);
    EXPECT_FALSE(SolFrame().DrawingDeal());
    EXPECT_EQ(Game()->DealNumber(), 12345u);
    EXPECT_EQ(SolFrame().DealInPlayKind(), DealKind::Shuffled);
    EXPECT_TRUE(asked.Numbers().empty());
}

// A winnable deal counts in the game's winnable record only, a shuffled one in its own, and
// the dialog shows the winnable row only once it has a deal.
TEST_F(WinnableDealsTest, TheTwoKindsKeepRecordsApart) {
    UseDealCardsSolver([](eGameId, std::uint16_t, const DealCards&, const SearchBudget&) {
        return Answer(Verdict::Won);
    });
    const char* shuffled = "Statistics\\Game-0";
    const char* winnable = "Statistics\\Game-0\\WinnableDeals";
    StartWithTheOptionOn();
    TurnTheHand();
    Command(CM_NEW);
    FinishDraw();
    EXPECT_EQ(StoredInteger(winnable, PlayedSetting), 1);
    EXPECT_EQ(StoredInteger(shuffled, PlayedSetting), std::nullopt);

    // The deal in play stays a winnable one when the option goes off; the next is shuffled.
    Command(CM_WINNABLE_DEALS);
    TurnTheHand();
    Command(CM_NEW);
    EXPECT_EQ(SolFrame().DealInPlayKind(), DealKind::Shuffled);
    EXPECT_EQ(StoredInteger(winnable, PlayedSetting), 2);
    TurnTheHand();
    Command(CM_NEW);
    TurnTheHand();
    Command(CM_NEW);
    EXPECT_EQ(StoredInteger(winnable, PlayedSetting), 2);
    EXPECT_EQ(StoredInteger(shuffled, PlayedSetting), 2);

    bool opened = false;
    testing_::OnNextModal([&](HWND dialog) {
        opened = true;
        auto text = [dialog](int id) {
            char cell[64] = {};
            GetDlgItemText(dialog, id, cell, sizeof cell);
            return std::string(cell);
        };
        EXPECT_EQ(text(StatisticsCell(0, PlayedColumn)), "2");
        EXPECT_EQ(text(WinnableDealsHeading), WinnableDealsHeadingText);
        EXPECT_EQ(text(WinnableStatisticsCell(0, NameColumn)), "Solitaire");
        EXPECT_EQ(text(WinnableStatisticsCell(0, PlayedColumn)), "2");
        EXPECT_EQ(text(WinnableStatisticsCell(0, WinRateColumn)), "0%");
        // Only the games with winnable deals counted have a row.
        EXPECT_EQ(GetDlgItem(dialog, WinnableStatisticsCell(4, NameColumn)), HWND());
        testing_::PressButton(dialog, IDOK);
    });
    Command(CM_STATISTICS);
    EXPECT_TRUE(opened);
}

// With winnable records of two games the dialog grows by their heading and two rows, each a
// row's pitch, the buttons going down as far; Reset clears both kinds.
TEST_F(WinnableDealsTest, TheWinnableRowsStandBelowTheGamesAndResetClearsThem) {
    StoreInteger("Statistics\\Game-3\\WinnableDeals", PlayedSetting, 4);
    StoreInteger("Statistics\\Game-3\\WinnableDeals", WonSetting, 3);
    StoreInteger("Statistics\\Game-2\\WinnableDeals", PlayedSetting, 1);
    StoreInteger("Statistics\\Game-3", PlayedSetting, 9);
    StartProgram();
    bool opened = false;
    testing_::OnNextModal([&](HWND dialog) {
        opened = true;
        auto topLeft = [dialog](int id) {
            RECT at;
            GetWindowRect(GetDlgItem(dialog, id), &at);
            POINT p{at.left, at.top};
            ScreenToClient(dialog, &p);
            return p;
        };
        auto pixels = [dialog](int x, int y) {
            RECT at{x, y, 0, 0};
            MapDialogRect(dialog, &at);
            return POINT{at.left, at.top};
        };
        auto text = [dialog](int id) {
            char cell[64] = {};
            GetDlgItemText(dialog, id, cell, sizeof cell);
            return std::string(cell);
        };
        auto same = [](POINT a, POINT b) { return a.x == b.x && a.y == b.y; };
        // Below the six games' rows (23 + 6 x 12): the heading, Pyramid, then Golf.
        EXPECT_TRUE(same(topLeft(WinnableDealsHeading), pixels(8, 95)));
        EXPECT_TRUE(same(topLeft(WinnableStatisticsCell(3, NameColumn)), pixels(8, 107)));
        EXPECT_TRUE(same(topLeft(WinnableStatisticsCell(4, PlayedColumn)), pixels(90, 119)));
        EXPECT_EQ(text(WinnableStatisticsCell(3, NameColumn)), "Pyramid");
        EXPECT_EQ(text(WinnableStatisticsCell(4, NameColumn)), "Golf");
        EXPECT_EQ(text(WinnableStatisticsCell(4, WinRateColumn)), "75%");
        EXPECT_EQ(text(StatisticsCell(4, PlayedColumn)), "9");
        EXPECT_TRUE(same(topLeft(ResetStatisticsButton), pixels(8, 104 + 36)));
        EXPECT_TRUE(same(topLeft(IDOK), pixels(248, 104 + 36)));
        RECT client;
        GetClientRect(dialog, &client);
        EXPECT_EQ(client.bottom, pixels(0, 124 + 36).y);

        SeenModal question;
        AnswerNextModal(question, IDYES);
        testing_::PressButton(dialog, ResetStatisticsButton);
        EXPECT_EQ(text(WinnableStatisticsCell(4, PlayedColumn)), "0");
        EXPECT_EQ(text(StatisticsCell(4, PlayedColumn)), "0");
        testing_::PressButton(dialog, IDOK);
    });
    Command(CM_STATISTICS);
    EXPECT_TRUE(opened);
    EXPECT_EQ(StoredInteger("Statistics\\Game-3\\WinnableDeals", PlayedSetting), 0);
    EXPECT_EQ(StoredInteger("Statistics\\Game-2\\WinnableDeals", PlayedSetting), 0);
    EXPECT_EQ(StoredInteger("Statistics\\Game-3", PlayedSetting), 0);
}

// A winnable deal kept for the next run comes back as one: its win there counts in the
// winnable record, not with the shuffled deals. The real solver draws the Golf deal and wins
// it by Finish.
TEST_F(WinnableDealsTest, AKeptWinnableDealComesBackAsOneAndItsWinCountsSo) {
    StoreInteger("", KeepGameSetting, 1);
    StartWithTheOptionOn(GID_GOLF);
    ASSERT_EQ(SolFrame().DealInPlayKind(), DealKind::Winnable);
    const TableState dealt = Game()->TableNow();
    QuitProgram();
    std::ifstream file(StateFilePath(KeptGameFile), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string why;
    const std::optional<KeptGame> kept = DecodeKeptGame(text.str(), why);
    ASSERT_TRUE(kept) << why;
    EXPECT_EQ(kept->kind, DealKind::Winnable);

    StartModules();
    StartProgram();
    ASSERT_NE(Game(), nullptr);
    EXPECT_FALSE(SolFrame().DrawingDeal());
    EXPECT_EQ(Game()->TableNow(), dealt);
    EXPECT_EQ(SolFrame().DealInPlayKind(), DealKind::Winnable);
    Command(CM_HINT);
    SolFrame().Solver().WaitForSearch();
    Settle();
    ASSERT_TRUE(SolFrame().Solver().WinKnown());
    SeenModal won;
    AnswerNextModal(won);
    Command(CM_FINISH);
    EXPECT_TRUE(won.Shows("You won this game!"));
    EXPECT_EQ(StoredInteger("Statistics\\Game-3\\WinnableDeals", PlayedSetting), 1);
    EXPECT_EQ(StoredInteger("Statistics\\Game-3\\WinnableDeals", WonSetting), 1);
    EXPECT_EQ(StoredInteger("Statistics\\Game-3", PlayedSetting), std::nullopt);
}

// A stand-in that searches until it is cancelled, noting how many searches were stopped.
class EndlessSearch {
public:
    DealCardsSolver Solver() {
        return [this](eGameId, std::uint16_t, const DealCards&, const SearchBudget& budget) {
            started.fetch_add(1);
            while (!budget.cancel->load() && !released.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (budget.cancel->load()) stopped.fetch_add(1);
            return Answer(released.load() ? Verdict::Won : Verdict::Undecided);
        };
    }
    void WaitUntilStarted(int count) {
        for (int i = 0; i < 5000 && started.load() < count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_GE(started.load(), count);
    }
    std::atomic<int> started{0};
    std::atomic<int> stopped{0};
    std::atomic<bool> released{false};
};

// While a deal is drawn the window goes on taking input (here the Statistics dialog opens and
// closes); a new deal stops the draw at once and draws again, quitting stops it too.
TEST_F(WinnableDealsTest, AnotherDealOrQuittingStopsTheDrawAtOnce) {
    EndlessSearch search;
    UseDealCardsSolver(search.Solver());
    StoreInteger("", WinnableDealsSetting, 1);
    StartProgram();
    search.WaitUntilStarted(1);
    EXPECT_TRUE(SolFrame().DrawingDeal());
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(GameMenuState(CM_UNDO) & MF_GRAYED, MF_GRAYED);
    bool opened = false;
    testing_::OnNextModal([&](HWND dialog) {
        opened = true;
        testing_::PressButton(dialog, IDOK);
    });
    Command(CM_STATISTICS);
    EXPECT_TRUE(opened);
    Command(CM_UNDO);
    testing_::Click(Table(), 100, 150);
    Settle();
    EXPECT_TRUE(SolFrame().DrawingDeal());
    EXPECT_EQ(search.stopped.load(), 0);

    testing_::PressKey(VK_F2);
    Settle();
    EXPECT_EQ(search.stopped.load(), 1);
    search.WaitUntilStarted(2);
    EXPECT_TRUE(SolFrame().DrawingDeal());
    Command(GameCommandOf(GID_PYRAMID));
    EXPECT_EQ(search.stopped.load(), 2);
    search.WaitUntilStarted(3);

    QuitProgram();
    EXPECT_EQ(search.stopped.load(), 3);
}

// New during a draw asks for another deal than the one coming: the next draw starts from the
// deal a second New would give with the option off, not from the same deal again.
TEST_F(WinnableDealsTest, NewDuringADrawMovesOnToTheNextDeal) {
    UseDealCardsSolver([this](eGameId, std::uint16_t, const DealCards& deal, const SearchBudget& b) {
        asked.Note(deal.number);
        while (!b.cancel->load() && !released.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Answer(released.load() ? Verdict::Won : Verdict::Undecided);
    });
    auto waitForAsked = [this](std::size_t count) {
        for (int i = 0; i < 5000 && asked.Numbers().size() < count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_GE(asked.Numbers().size(), count);
    };
    StoreInteger("", WinnableDealsSetting, 1);
    StartProgram();
    waitForAsked(1);
    const std::uint64_t first = asked.Numbers().front();
    testing_::PressKey(VK_F2);
    Settle();
    waitForAsked(2);
    const std::uint64_t second = asked.Numbers()[1];
    EXPECT_NE(second, first);
    released = true;
    FinishDraw();
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->DealNumber(), second);

    Command(CM_WINNABLE_DEALS);
    ChooseNextDeal(first);
    Command(CM_NEW);
    Command(CM_NEW);
    EXPECT_EQ(Game()->DealNumber(), second);
}

// The draw that ends deals; one that is no longer the draw under way deals nothing.
TEST_F(WinnableDealsTest, TheDealComesWhenTheDrawEnds) {
    EndlessSearch search;
    UseDealCardsSolver(search.Solver());
    StoreInteger("", WinnableDealsSetting, 1);
    StoreInteger("", GameIdSetting, GID_GOLF);
    StartProgram();
    search.WaitUntilStarted(1);
    EXPECT_EQ(Game(), nullptr);
    search.released = true;
    FinishDraw();
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->GameId(), GID_GOLF);
    EXPECT_EQ(SolFrame().DealInPlayKind(), DealKind::Winnable);
    EXPECT_EQ(search.stopped.load(), 0);
    EXPECT_EQ(Title(), "Pellix Solitaire - Golf (Single Pack)");
}

} // namespace
