// The solitaire program around its game: the Game menu, the title, the stored game and
// variation, the Variations dialog, and the end-of-game messages.
#include <gtest/gtest.h>

#include "presentation/card_images.h"
#include "presentation/card_sounds.h"
#include "probe_game.h"
#include "solitaire_test_support.h"

namespace {

const std::string Separator;

class SolAppTest : public SolitaireTest {
protected:
    void RegisterGames() override {
        // Probe is global, so answers and counts from an earlier test would leak into this one.
        // RestartProgram registers the games again and so resets the counters too.
        Probe = ProbeSettings{};
        RegisterProbeGames();
    }
    // Runs the Variations dialog, picking the variation's button (or none) and ending it.
    void PickVariation(int variation, int buttonId) {
        // Queued before the command is sent, because the dialog runs inside that call. A variation
        // of -1 clicks no button and leaves the choice as the dialog opened with it.
        platform::testing::OnNextModal([=](HWND dialog) {
            if (variation >= 0) {
                SendMessage(GetDlgItem(dialog, FirstVariationButton + variation), BM_CLICK, 0, 0);
            }
            platform::testing::PressButton(dialog, buttonId);
        });
        Command(CM_VARIATIONS);
    }
};

TEST_F(SolAppTest, TheGameMenuListsTheRegisteredGamesInIdOrder) {
    StartProgram();
    EXPECT_EQ(GameMenuTexts(),
              (std::vector<std::string>{"&New", "&Undo	Ctrl+Z", "&Redo	Ctrl+Y",
                                        "&Restart	Ctrl+R", "&Hint	H", "&Finish	Ctrl+F",
                                        "Select Deal...", Separator, "Solitaire", "Pyramid",
                                        Separator, "Variations...", "&Statistics...", Separator,
                                        "Quit"}));
}

TEST_F(SolAppTest, FirstStartDealsTheDefaultGameAndNamesIt) {
    StartProgram();
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->GameId(), GID_STANDARD);
    EXPECT_EQ(Game()->Variation(), 0);
    EXPECT_EQ(Title(), "Pellix Solitaire - Solitaire (Single Pack)");
    EXPECT_EQ(Score(), "Score: 0/52");
    EXPECT_NE(GameMenuState(GameCommandOf(GID_STANDARD)) & MF_CHECKED, 0u);
    EXPECT_EQ(GameMenuState(GameCommandOf(GID_PYRAMID)) & MF_CHECKED, 0u);
    EXPECT_EQ(GameMenuState(CM_VARIATIONS) & MF_GRAYED, 0u);
}

TEST_F(SolAppTest, PickingAGameReplacesTheGameAndGreysVariationsWhenItHasNone) {
    StartProgram();
    Command(GameCommandOf(GID_PYRAMID));
    EXPECT_EQ(Game()->GameId(), GID_PYRAMID);
    EXPECT_EQ(Title(), "Pellix Solitaire - Pyramid (Single Pack)");
    EXPECT_NE(GameMenuState(GameCommandOf(GID_PYRAMID)) & MF_CHECKED, 0u);
    EXPECT_EQ(GameMenuState(GameCommandOf(GID_STANDARD)) & MF_CHECKED, 0u);
    // Pyramid is registered with a highest variation of 0, so there is nothing to choose; Standard
    // has 1 and keeps the item enabled.
    EXPECT_NE(GameMenuState(CM_VARIATIONS) & MF_GRAYED, 0u);
    // The table holds only the new game's pile.
    EXPECT_EQ(SolFrame().View()->Hotspots.Count(), 1);
}

TEST_F(SolAppTest, PickingTheGameBeingPlayedDealsItAnew) {
    StartProgram();
    const int constructed = Probe.constructed;
    Command(GameCommandOf(GID_STANDARD));
    // The count rises because picking a game builds a new object even for the same id, unlike
    // CM_NEW, which deals again with the object it has.
    EXPECT_EQ(Probe.constructed, constructed + 1);
    EXPECT_EQ(SolFrame().View()->Hotspots.Count(), 1);
}

TEST_F(SolAppTest, TheStoredGameIdIsReadWithinTheCatalogue) {
    // The case with nothing stored has to come first: ending the program stores its game id, so
    // from the second pass on there is a stored value. Ids that are negative or have no registered
    // game start Standard; 2 starts Pyramid.
    struct Case {
        std::optional<std::int32_t> stored;
        eGameId started;
    } cases[] = {{std::nullopt, GID_STANDARD}, {2, GID_PYRAMID}, {7, GID_STANDARD},
                 {5, GID_STANDARD}, {-1, GID_STANDARD}, {-1400, GID_STANDARD},
                 // Not built into this program: the first game that is.
                 {3, GID_STANDARD}};
    for (const Case& c : cases) {
        if (c.stored) StoreInteger("", GameIdSetting, *c.stored);
        StartProgram();
        ASSERT_NE(Game(), nullptr);
        // The 999 only labels the case without a stored value in a failure message.
        EXPECT_EQ(Game()->GameId(), c.started) << c.stored.value_or(999);
        EXPECT_EQ(app->CurrentGameId, c.started);
        app.reset();
        // Ending the app also ends its use of the card images, so they are set up again for the
        // next pass. After the last pass no app is left and TearDown calls DoneCardImages itself,
        // which this call balances.
        InitCardImages();
    }
}

TEST_F(SolAppTest, QuittingStoresTheGameAndTheNextStartBringsItBack) {
    StartProgram();
    Command(GameCommandOf(GID_PYRAMID));
    // Quits through the program's own message loop and starts again on the same settings
    // directory, so the game can only come back from what was stored.
    RestartProgram();
    EXPECT_EQ(StoredInteger("", GameIdSetting), GID_PYRAMID);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->GameId(), GID_PYRAMID);
}

TEST_F(SolAppTest, AnotherVariationIsStoredAndDealtAtOnce) {
    StartProgram();
    std::string caption;
    platform::testing::OnNextModal([&](HWND dialog) {
        caption = platform::testing::WindowText(dialog);
        // Button ids run on from FirstVariationButton in variation order, so the first is
        // variation 0, the one in play, and the next is variation 1.
        EXPECT_EQ(IsDlgButtonChecked(dialog, FirstVariationButton), BST_CHECKED);
        SendMessage(GetDlgItem(dialog, FirstVariationButton + 1), BM_CLICK, 0, 0);
        platform::testing::PressButton(dialog, IDOK);
    });
    const int constructed = Probe.constructed;
    Command(CM_VARIATIONS);
    EXPECT_EQ(caption, "Variations of Solitaire");
    // Game-0 is the Standard game's own section, which is why playing Pyramid in between leaves
    // this value alone.
    EXPECT_EQ(StoredInteger("Game-0", VariationSetting), 1);
    EXPECT_EQ(Probe.constructed, constructed + 1);
    EXPECT_EQ(Game()->Variation(), 1);
    EXPECT_EQ(Title(), "Pellix Solitaire - Solitaire/Deal Singles (Single Pack)");
    // Each game keeps its own variation.
    Command(GameCommandOf(GID_PYRAMID));
    EXPECT_EQ(Title(), "Pellix Solitaire - Pyramid (Single Pack)");
    Command(GameCommandOf(GID_STANDARD));
    // This is a newly built game, so its variation 1 comes from the stored setting and not from
    // the earlier object.
    EXPECT_EQ(Game()->Variation(), 1);
}

TEST_F(SolAppTest, CancelOrTheSameChoiceChangesNothing) {
    StartProgram();
    const int constructed = Probe.constructed;
    // First a different variation that is cancelled, then the current one confirmed with OK.
    // Neither may build a game or write the setting, so the stored value stays absent, not 0.
    PickVariation(1, IDCANCEL);
    PickVariation(0, IDOK);
    EXPECT_EQ(Probe.constructed, constructed);
    EXPECT_FALSE(StoredInteger("Game-0", VariationSetting).has_value());
    EXPECT_EQ(Game()->Variation(), 0);
}

TEST_F(SolAppTest, AStoredVariationTheGameLacksStartsVariationZero) {
    // Standard's highest variation is 1, so 9 is out of range.
    StoreInteger("Game-0", VariationSetting, 9);
    StartProgram();
    EXPECT_EQ(Game()->Variation(), 0);
}

TEST_F(SolAppTest, NewDealsTheSameGameObjectAgain) {
    StartProgram();
    SolGame* game = Game();
    const int deals = Probe.deals;
    Command(CM_NEW);
    // The same pointer and one more deal together show that the object was kept and dealt again.
    EXPECT_EQ(Game(), game);
    EXPECT_EQ(Probe.deals, deals + 1);
}

TEST_F(SolAppTest, AWonGameIsAnnouncedOnceAndDealtAgain) {
    StartProgram();
    // Won and blocked at once: reported as won only.
    Probe.cardsLeft = 0;
    Probe.blocked = true;
    SeenModal seen;
    AnswerNextModal(seen);
    const int deals = Probe.deals;
    // Counts from zero so that the check below sees just the deals that follow the win; the old
    // count is kept only for the failure message.
    Probe.deals = 0;
    Game()->UpdateStatus();
    // The answers go back to normal before Settle runs the waiting messages. If 0 cards were still
    // reported left after the new deal, that deal would count as won too and bring up a second
    // message.
    Probe.cardsLeft = -1;
    Probe.blocked = false;
    Settle();
    EXPECT_EQ(seen.caption, "Congratulations!");
    EXPECT_TRUE(seen.Shows("You won this game!"));
    EXPECT_EQ(Probe.deals, 1) << deals;
    // With cardsLeft at -1 the stock's 52 cards all count as left, so 0 of 52 are played.
    EXPECT_EQ(Score(), "Score: 0/52");
}

TEST_F(SolAppTest, ABlockedGameIsAnnouncedEndsTheGameAndIsDealtAgain) {
    StartProgram();
    Probe.blocked = true;
    SeenModal seen;
    bool overWhileShown = false;
    platform::testing::OnNextModal([&](HWND modal) {
        seen.caption = platform::testing::WindowText(modal);
        seen.texts = platform::testing::ChildTexts(modal);
        // Read while the message is up, because the new deal that follows starts another game.
        overWhileShown = app->GameOver;
        // Cleared before the box closes, so the deal that follows is not found blocked in its
        // turn.
        Probe.blocked = false;
        platform::testing::PressButton(modal, IDOK);
    });
    Game()->UpdateStatus();
    Settle();
    EXPECT_EQ(seen.caption, "Blocked!");
    EXPECT_TRUE(seen.Shows("Game over!"));
    EXPECT_TRUE(overWhileShown);
}

TEST_F(SolAppTest, ADealWaitsAndShufflesWithThreeSoundsOnlyWhenSoundIsOn) {
    StartProgram();
    for (bool sound : {true, false}) {
        SoundEffectsOn = sound;
        // Drops the sounds of the starting deal or of the previous pass, so the count covers one
        // deal.
        platform::testing::ClearPlayedSounds();
        const DWORD before = platform::testing::Now();
        Command(CM_NEW);
        EXPECT_EQ(platform::testing::PlayedSounds().size(), sound ? 3u : 0u);
        // A lower bound, as other parts of a deal may move the clock as well. It holds for both
        // passes: turning sound off removes the sounds but not the wait.
        EXPECT_GE(platform::testing::Now() - before, DWORD(PreShuffleDelayMs));
    }
}

} // namespace
