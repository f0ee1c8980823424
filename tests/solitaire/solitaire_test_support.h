// What the solitaire and game tests start from: a fresh headless platform, settings in a
// temporary directory, the program's resources and modules started as the main program
// starts them, and the whole program run with its About dialog answered as it opens.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "solitaire/game_base.h"
#include "solitaire/game_catalogue.h"
#include "solitaire/game_factory.h"
#include "solitaire/game_statistics.h"
#include "solitaire/pile_layout.h"
#include "solitaire/score_box.h"
#include "solitaire/solitaire_app.h"
#include "solitaire/solitaire_frame.h"
#include "solitaire/solitaire_game.h"
#include "solitaire/solitaire_pile.h"
#include "solitaire/solitaire_view.h"
#include "solitaire/variation_dialog.h"
#include "table_keys.h"
#include "tests/support/stored_settings.h"
#include "tests/support/test_folders.h"

class SolitaireTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Which games the Game menu offers; every test starts with the build's own games.
    virtual void RegisterGames();
    // The program's modules as the program starts them, with the games of RegisterGames.
    void StartModules();

    // Starts the program as the main program does, answers the About dialog and runs until
    // the stored game is dealt.
    void StartProgram();
    // Starts the program on the game, its first deal these cards (bottom first).
    void StartWithDeal(eGameId game, std::vector<TCard> deck);
    // Quit from the Game menu; the message loop ends and the application goes.
    void QuitProgram();
    // Quits and starts again on the same store.
    void RestartProgram();
    // Runs the queue until idle, each message through the program's own loop step (its
    // keyboard shortcuts included) once the program runs.
    void Settle();
    void Command(std::uint16_t commandId);
    // The player's keys on the table, each through the program's own loop.
    TableKeys Keys() { return TableKeys(app->SolFrame()->View()->Keyboard, [this] { Settle(); }); }

    HWND Frame() const;
    HWND Table() const;
    TSolFrm& SolFrame() const { return *app->SolFrame(); }
    SolGame* Game() const { return app->Game(); }
    std::string Title() const;
    std::string Score() const { return ScoreText(); }
    // The Game menu item texts, top to bottom ("" for a separator).
    std::vector<std::string> GameMenuTexts() const;
    // The Game menu's state as the player sees it when it opens.
    UINT GameMenuState(std::uint16_t commandId);

    // The settings live here; removed after everything else the test made has gone.
    testing_folders::ScratchFolder configDirectory{"pellix-solitaire-test"};
    std::unique_ptr<TSolApp> app;
};

// The message box or dialog that opened, as the player read it.
struct SeenModal {
    std::string caption;
    std::vector<std::string> texts;
    bool Shows(const std::string& text) const;
};
// Answers the next modal window with the button of that id after noting what it showed.
void AnswerNextModal(SeenModal& seen, int buttonId = IDOK);

// A record as a failing test shows it: {played, won, streak, best streak, best score}.
void PrintTo(const GameRecord& record, std::ostream* out);

// Shorthands for test cards.
constexpr TCard Up(TPip pip, TSuit suit) { return TCard(MakeCard(pip, suit) | FACE_UP_BIT); }
constexpr TCard Down(TPip pip, TSuit suit) { return MakeCard(pip, suit); }


// The colour at a point of the table window, as the player sees it.
COLORREF TablePixelAt(HWND table, POINT p);

// The centre of card i of a pile, in table coordinates.
POINT CardCentre(GenPileOfCards& pile, std::uint16_t i);
std::vector<TCard> CardsOf(const GenPileOfCards& pile);
