// Undo, redo and restart in every game, played by the mouse: a few moves found the way a
// player finds them, then taken back one by one to the deal and made again, the table
// compared with what it was, pixel for pixel; restart deals the same cards again.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/state_files.h"

#include "solitaire/hand_pile.h"
#include "solitaire/solitaire_frame.h"
#include "solitaire/solitaire_game.h"
#include "solitaire_test_support.h"
#include "table/card_drag.h"
#include "table/current_view.h"
#include "table/table_view.h"
#include "table_look.h"
#include "table_mouse.h"
#include "tests/support/case_name.h"

namespace testing_ = platform::testing;

namespace {

struct GameCase {
    std::string name;
    eGameId game;
    std::uint16_t variation;
};

void PrintTo(const GameCase& c, std::ostream* out) { *out << c.name; }

const GameCase Games[] = {{"Solitaire", GID_STANDARD, 0},
                          {"DealSingles", GID_STANDARD, 1},
                          {"Klondike", GID_KLONDIKE, 0},
                          {"Pyramid", GID_PYRAMID, 0},
                          {"Golf", GID_GOLF, 0},
                          {"Gaps", GID_GAPS, 0}};

// The moves played before they are taken back.
constexpr int MovesPlayed = 8;
// A card's flight waits this long after each of its steps.
constexpr DWORD AnimationStepWaitMs = 6;
// The deck-shuffle sound is the only one recorded at this rate.
constexpr int ShuffleSoundRate = 11025;

std::vector<GenPileOfCards*> Piles() {
    std::vector<GenPileOfCards*> piles;
    CurrentView()->Hotspots.ForEach([&](Hotspot& h) {
        if (auto* pile = dynamic_cast<GenPileOfCards*>(&h)) piles.push_back(pile);
    });
    return piles;
}

bool ShuffleHeard() {
    for (const auto& sound : testing_::PlayedSounds()) {
        if (sound.rate == ShuffleSoundRate) return true;
    }
    return false;
}

class UndoTest : public SolitaireTest, public ::testing::WithParamInterface<GameCase> {
protected:
    void SetUp() override {
        SolitaireTest::SetUp();
        StoreInteger("", GameIdSetting, GetParam().game);
        StoreInteger(GameSection(GetParam().game).c_str(), VariationSetting, GetParam().variation);
        // A Gaps deal may block: its one redeal is part of the move that blocked it.
        testing_::OnEveryModal([this](HWND box) {
            captions.push_back(testing_::WindowText(box));
            testing_::PressButton(box, IDOK);
        });
        StartProgram();
    }
    void TearDown() override {
        testing_::OnEveryModal({});
        SolitaireTest::TearDown();
    }

    TableLook Look() { return LookAtTable(Table()); }
    GameStatistics& Statistics() { return SolFrame().Statistics; }
    bool Greyed(std::uint16_t command) { return (GameMenuState(command) & MF_GRAYED) != 0; }

    // A move as a player finds one: a card sent home by a double click, a card that lifts
    // dropped on a pile that takes it, else a click on the hand or on a face-down card.
    // Answers whether the table changed and whether cards flew.
    bool PlayOneMove(bool& flew) {
        const TableLook before = Look();
        flew = true;
        if (DoubleClickHome() || DragSomewhere()) return Look() != before;
        flew = false;
        for (GenPileOfCards* pile : Piles()) {
            const bool hand = pile->Name == HandPileName;
            if (!hand && !(pile->Count() > 0 && pile->TopCardFaceDown())) continue;
            if (!pile->IsEnabled()) continue;
            ClickOnTable(Table(), DropPoint(*pile));
            if (Look() != before) return true;
        }
        return false;
    }
    bool DoubleClickHome() {
        const std::vector<GenPileOfCards*> piles = Piles();
        for (GenPileOfCards* pile : piles) {
            if (pile->IsFoundation() || !pile->IsEnabled() || !pile->TopCardFaceUp()) continue;
            for (GenPileOfCards* home : piles) {
                if (home->IsFoundation() && home->CanAccept(TurnedFaceDown(pile->TopCard()))) {
                    DoubleClickOnTable(Table(), DropPoint(*pile));
                    return true;
                }
            }
        }
        return false;
    }
    bool DragSomewhere() {
        const std::vector<GenPileOfCards*> piles = Piles();
        for (GenPileOfCards* pile : piles) {
            for (std::uint16_t i = pile->Count(); i >= 1; --i) {
                if (!pile->IsEnabled() || !(pile->CanDragRun(i) || pile->CanDragCard(i))) continue;
                const POINT grab = Visible(*pile, i);
                testing_::AdvanceClock(1000);
                testing_::MouseMoveTo(Table(), grab.x, grab.y);
                testing_::MouseDown();
                testing_::MouseMoveTo(Table(), grab.x + 3, grab.y + 3);
                Settle();
                GenPileOfCards* taker = nullptr;
                if (CurrentDrag.DragActive) {
                    for (GenPileOfCards* other : piles) {
                        if (other != CurrentDrag.DragSource &&
                            other->CanAccept(TurnedFaceDown(CurrentDrag.DraggedCard))) {
                            taker = other;
                            break;
                        }
                    }
                }
                const POINT end = taker ? DropPoint(*taker) : grab;
                testing_::MouseMoveTo(Table(), end.x, end.y);
                testing_::MouseUp();
                Settle();
                if (taker) return true;
            }
        }
        return false;
    }

    // The table after a move, painted afresh: a run that lands leaves the corners of its
    // bottom card in the table's colour until the pile is painted again, and undo paints the
    // piles it puts back.
    TableLook LookAfresh() {
        Game()->Redraw();
        return Look();
    }

    // Plays up to MovesPlayed moves; looks[k] is the table after k of them.
    void PlayMoves() {
        looks = {Look()};
        flights.clear();
        for (int k = 0; k < MovesPlayed; ++k) {
            bool flew = false;
            if (!PlayOneMove(flew)) break;
            looks.push_back(LookAfresh());
            flights.push_back(flew);
        }
        ASSERT_GE(looks.size(), 4u) << "too few moves found";
        for (const std::string& caption : captions) {
            ASSERT_EQ(caption, "Blocked");
        }
    }

    std::vector<TableLook> looks;
    std::vector<bool> flights;
    std::vector<std::string> captions;
};

TEST_P(UndoTest, EveryMoveIsTakenBackToTheDealAndMadeAgainExactly) {
    EXPECT_TRUE(Greyed(CM_UNDO));
    EXPECT_TRUE(Greyed(CM_REDO));
    PlayMoves();
    const std::size_t moves = looks.size() - 1;
    EXPECT_FALSE(Greyed(CM_UNDO));
    EXPECT_TRUE(Greyed(CM_REDO));
    testing_::ClearPlayedSounds();
    for (std::size_t k = moves; k >= 1; --k) {
        const DWORD start = testing_::Now();
        Command(CM_UNDO);
        ASSERT_EQ(Look(), looks[k - 1]) << "undoing move " << k << ": "
                                        << Difference(looks[k - 1], Look());
        // The cards fly back as they came.
        if (flights[k - 1]) {
            EXPECT_GE(testing_::Now() - start, AnimationStepWaitMs) << "move " << k;
        }
        EXPECT_FALSE(Greyed(CM_REDO));
    }
    EXPECT_TRUE(Greyed(CM_UNDO));
    Command(CM_UNDO);
    EXPECT_EQ(Look(), looks[0]);
    for (std::size_t k = 1; k <= moves; ++k) {
        Command(CM_REDO);
        ASSERT_EQ(Look(), looks[k]) << "redoing move " << k << ": " << Difference(looks[k], Look());
    }
    EXPECT_TRUE(Greyed(CM_REDO));
    EXPECT_TRUE(testing_::PlayedSounds().empty());
    // A new move after an undo leaves nothing to redo.
    Command(CM_UNDO);
    bool flew = false;
    ASSERT_TRUE(PlayOneMove(flew));
    EXPECT_TRUE(Greyed(CM_REDO));
}

TEST_P(UndoTest, RestartDealsTheSameCardsAgainWithoutTheShuffle) {
    PlayMoves();
    testing_::ClearPlayedSounds();
    const DWORD start = testing_::Now();
    Command(CM_RESTART);
    EXPECT_EQ(Look(), looks[0]) << Difference(looks[0], Look());
    EXPECT_FALSE(ShuffleHeard());
    EXPECT_GE(testing_::Now() - start, DWORD(PreShuffleDelayMs));
    EXPECT_TRUE(Greyed(CM_UNDO));
    EXPECT_TRUE(Greyed(CM_REDO));
    EXPECT_FALSE(Greyed(CM_RESTART));
    // A restart right after a restart deals them once more; a new deal shuffles.
    Command(CM_RESTART);
    EXPECT_EQ(Look(), looks[0]);
    Command(CM_NEW);
    EXPECT_TRUE(ShuffleHeard());
}

TEST_P(UndoTest, ANewDealOrAnotherGameClearsTheHistory) {
    PlayMoves();
    Command(CM_UNDO);
    ASSERT_FALSE(Greyed(CM_UNDO));
    ASSERT_FALSE(Greyed(CM_REDO));
    Command(CM_NEW);
    EXPECT_TRUE(Greyed(CM_UNDO));
    EXPECT_TRUE(Greyed(CM_REDO));
    PlayMoves();
    Command(CM_UNDO);
    Command(GameCommandOf(GetParam().game == GID_GOLF ? GID_GAPS : GID_GOLF));
    EXPECT_TRUE(Greyed(CM_UNDO));
    EXPECT_TRUE(Greyed(CM_REDO));
}

TEST_P(UndoTest, AQuickDealIsTheSameDealWithoutItsWaitsFlightsAndSounds) {
    Command(CM_QUICK_DEAL);
    for (std::uint16_t command : {CM_NEW, CM_RESTART, GameCommandOf(GetParam().game)}) {
        testing_::ClearPlayedSounds();
        const DWORD start = testing_::Now();
        Command(command);
        EXPECT_EQ(testing_::Now(), start) << "command " << command;
        EXPECT_TRUE(testing_::PlayedSounds().empty()) << "command " << command;
    }
    const TableLook quick = LookAfresh();
    Command(CM_QUICK_DEAL);
    Command(CM_RESTART);
    EXPECT_EQ(LookAfresh(), quick) << Difference(quick, Look());
    // Play keeps its sounds: the hand's card is heard as it turns.
    Command(CM_QUICK_DEAL);
    for (GenPileOfCards* pile : Piles()) {
        if (pile->Name != HandPileName) continue;
        testing_::ClearPlayedSounds();
        ClickOnTable(Table(), DropPoint(*pile));
        EXPECT_FALSE(testing_::PlayedSounds().empty());
    }
}

// ---- The game kept from one run to the next ----

enum class WayOut { Quit, CloseBox, Signal, SessionEnd };
const char* Named(WayOut way) {
    switch (way) {
    case WayOut::Quit: return "Quit";
    case WayOut::CloseBox: return "the close box";
    case WayOut::Signal: return "a signal";
    case WayOut::SessionEnd: return "the session's end";
    }
    return "?";
}

std::string FileText(const std::string& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
        std::fclose(file);
    }
    return text;
}

void WriteFileText(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

TEST_P(UndoTest, TheKeptGameComesBackAfterEveryWayOutWithItsHistory) {
    Command(CM_KEEP_GAME);
    const std::size_t row = *StatisticsRowOf(GetParam().game, GetParam().variation);
    for (WayOut way : {WayOut::Quit, WayOut::CloseBox, WayOut::Signal, WayOut::SessionEnd}) {
        SCOPED_TRACE(Named(way));
        Command(CM_NEW);
        std::size_t handClicks = 0;
        if (GetParam().game == GID_STANDARD) {
            // Through the whole hand and once more: the redeal is kept too.
            for (; handClicks < 30; ++handClicks) {
                for (GenPileOfCards* pile : Piles()) {
                    if (pile->Name == HandPileName) ClickOnTable(Table(), DropPoint(*pile));
                }
            }
        }
        PlayMoves();
        const std::size_t moves = looks.size() - 1;
        Command(CM_UNDO);
        const TableLook left = LookAfresh();
        ASSERT_EQ(left, looks[moves - 1]);
        const std::int32_t played = Statistics().Read(row).played;

        const std::string kept = StateFilePath(KeptGameFile);
        switch (way) {
        case WayOut::Quit: QuitProgram(); break;
        case WayOut::CloseBox:
            PostMessage(Frame(), WM_CLOSE, 0, 0);
            app->Run();
            app.reset();
            break;
        case WayOut::Signal:
            testing_::RequestQuitAt(testing_::Now());
            app->Run();
            app.reset();
            break;
        case WayOut::SessionEnd: {
            // A lost display ends the process straight after the session's end, so only what
            // was written then may be found.
            SendMessage(Frame(), WM_ENDSESSION, TRUE, 0);
            const std::string written = FileText(kept);
            QuitProgram();
            WriteFileText(kept, written);
            break;
        }
        }
        StartModules();
        StartProgram();
        ASSERT_EQ(LookAfresh(), left) << Difference(left, Look());
        for (std::size_t k = moves - 1; k >= 1; --k) {
            Command(CM_UNDO);
            ASSERT_EQ(Look(), looks[k - 1]) << "undoing move " << k << ": "
                                            << Difference(looks[k - 1], Look());
        }
        // The hand's clicks before them, then nothing.
        for (std::size_t k = 0; k < handClicks; ++k) Command(CM_UNDO);
        EXPECT_TRUE(Greyed(CM_UNDO));
        for (std::size_t k = 0; k < handClicks; ++k) Command(CM_REDO);
        ASSERT_EQ(Look(), looks[0]);
        for (std::size_t k = 1; k <= moves; ++k) {
            Command(CM_REDO);
            ASSERT_EQ(Look(), looks[k]) << "redoing move " << k;
        }
        // Still the one deal: counted once, when it is left.
        EXPECT_EQ(Statistics().Read(row).played, played);
        Command(CM_NEW);
        EXPECT_EQ(Statistics().Read(row).played, played + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, UndoTest, ::testing::ValuesIn(Games), CaseName<GameCase>);

} // namespace
