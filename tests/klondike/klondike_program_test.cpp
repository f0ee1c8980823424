// The two games in the program: the Game menu, the first start, the Variations dialog and the
// window title.
#include "klondike_fixture.h"

namespace {

using KlondikeProgramTest = KlondikeTest;

// Control ids in the Variations dialog, not variation numbers: confirming 202 stores variation 1,
// and confirming 201 stores 0.
constexpr int DealSinglesButton = 202;
constexpr int StandardButton = 201;

TEST_F(KlondikeProgramTest, WithNoSettingsTheStandardGameStartsInItsFirstVariation) {
    StartProgram();
    // The cast gives null for any other kind of game, so the assertion after it has to stop the
    // test before the pointer is used.
    auto* game = dynamic_cast<StandardGame*>(Game());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Variation(), 0u);
    EXPECT_EQ(Title(), "Pellix Solitaire - Solitaire (Single Pack)");
    EXPECT_EQ(Score(), "Score: 0/52");
    EXPECT_TRUE(GameMenuState(GameCommandOf(GID_STANDARD)) & MF_CHECKED);
    const std::vector<std::string> menu = GameMenuTexts();
    for (const char* name : {"Solitaire", "Klondike", "Golf"}) {
        EXPECT_NE(std::find(menu.begin(), menu.end(), name), menu.end()) << name;
    }
    // The order check means something only because the loop above found both names: a missing
    // "Klondike" would give end(), and "Solitaire" would still compare as less.
    EXPECT_LT(std::find(menu.begin(), menu.end(), "Solitaire"),
              std::find(menu.begin(), menu.end(), "Klondike"));
}

TEST_F(KlondikeProgramTest, KlondikeIsPickedFromTheGameMenu) {
    StartProgram();
    Command(GameCommandOf(GID_KLONDIKE));
    ASSERT_NE(dynamic_cast<KlondikeGame*>(Game()), nullptr);
    EXPECT_EQ(Title(), "Pellix Solitaire - Klondike (Single Pack)");
    EXPECT_TRUE(GameMenuState(CM_VARIATIONS) & MF_GRAYED);
    EXPECT_EQ(Hand().Count() + Waste().Count(), 24u);
    // The deck is not rigged here, so an Ace turned up by the deal may already have gone to a
    // foundation. Counting tableau and foundations together gives 1+2+...+7 = 28 either way, which
    // with the 24 above makes the full 52.
    std::uint16_t onTheTable = 0;
    for (int pile = 1; pile <= 7; ++pile) onTheTable = std::uint16_t(onTheTable + Tableau(pile).Count());
    for (int pile = 1; pile <= 4; ++pile) onTheTable = std::uint16_t(onTheTable + Foundation(pile).Count());
    EXPECT_EQ(onTheTable, 28u);
}

TEST_F(KlondikeProgramTest, PickingDealSinglesStoresItRedealsAndNamesItInTheTitle) {
    StartProgram();
    // Puts cards on the waste first, so that finding it empty after the dialog proves a fresh
    // deal.
    ClickPile(Hand());
    ASSERT_EQ(Waste().Count(), 3u);
    // The answer is set up before the command, because a modal dialog keeps the command from
    // returning until it is closed.
    platform::testing::OnNextModal([](HWND dialog) {
        EXPECT_EQ(platform::testing::WindowText(dialog), "Variations of Solitaire");
        platform::testing::PressButton(dialog, DealSinglesButton);
        platform::testing::PressButton(dialog, IDOK);
    });
    Command(CM_VARIATIONS);
    EXPECT_EQ(StoredInteger("Game-0", "Variation"), 1);
    EXPECT_EQ(Game()->Variation(), DealSinglesVariation);
    EXPECT_EQ(Title(), "Pellix Solitaire - Solitaire/Deal Singles (Single Pack)");
    EXPECT_TRUE(Waste().IsEmpty());
    EXPECT_EQ(Hand().Count(), 24u);
    // One card instead of the three dealt earlier shows that the variation is in play, not just
    // stored and named in the title.
    ClickPile(Hand());
    EXPECT_EQ(Waste().Count(), 1u);

    platform::testing::OnNextModal([](HWND dialog) {
        platform::testing::PressButton(dialog, StandardButton);
        platform::testing::PressButton(dialog, IDOK);
    });
    Command(CM_VARIATIONS);
    EXPECT_EQ(StoredInteger("Game-0", "Variation"), 0);
    EXPECT_EQ(Title(), "Pellix Solitaire - Solitaire (Single Pack)");
}

// The deal left for another variation is a loss of the variation it was dealt in; Deal
// Singles keeps its own row.
TEST_F(KlondikeProgramTest, ChangingTheVariationAfterAMoveIsALossOfTheVariationLeft) {
    StartProgram();
    // This click is the move that makes leaving the deal count as a loss.
    ClickPile(Hand());
    platform::testing::OnNextModal([](HWND dialog) {
        platform::testing::PressButton(dialog, DealSinglesButton);
        platform::testing::PressButton(dialog, IDOK);
    });
    Command(CM_VARIATIONS);
    GameStatistics statistics(*app);
    EXPECT_EQ(statistics.Read(*StatisticsRowOf(GID_STANDARD, 0)), (GameRecord{1, 0, 0, 0, 0}));
    EXPECT_EQ(statistics.Read(*StatisticsRowOf(GID_STANDARD, 1)), GameRecord{});
    // A move in the Deal Singles deal, which CM_NEW then abandons, so this second loss belongs to
    // variation 1.
    ClickPile(Hand());
    Command(CM_NEW);
    // Variation 1 has its own key below the game's, while variation 0 is kept in the game's key
    // itself. The latter must still be 1, not 2, after the second loss.
    EXPECT_EQ(StoredInteger("Statistics\\Game-0\\Variation-1", PlayedSetting), 1);
    EXPECT_EQ(StoredInteger("Statistics\\Game-0", PlayedSetting), 1);
}

TEST_F(KlondikeProgramTest, CancellingTheVariationsDialogChangesNothing) {
    StartProgram();
    ClickPile(Hand());
    // Kept only to compare addresses. The waste's cards are compared as well, since they show that
    // the deal itself is untouched.
    const SolGame* before = Game();
    const std::vector<TCard> waste = CardsOf(Waste());
    platform::testing::OnNextModal([](HWND dialog) {
        platform::testing::PressButton(dialog, DealSinglesButton);
        platform::testing::PressButton(dialog, IDCANCEL);
    });
    Command(CM_VARIATIONS);
    EXPECT_EQ(Game(), before);
    EXPECT_EQ(Game()->Variation(), 0u);
    EXPECT_EQ(CardsOf(Waste()), waste);
    // No value at all is expected, not a stored 0: cancelling must not write even the variation
    // already in play.
    EXPECT_FALSE(StoredInteger("Game-0", "Variation").has_value());
    EXPECT_EQ(Title(), "Pellix Solitaire - Solitaire (Single Pack)");
}

TEST_F(KlondikeProgramTest, TheHandsAndTheTableauExplainThemselves) {
    StartProgram();
    EXPECT_EQ(RulesShownOnRightClick(Table(), Tableau(3)),
              "The top card is always available for play to the layout. Tableaus can be built "
              "down in rank and in alternating colors. All faceup cards (in whole or in part) "
              "can be moved as a unit. Spaces can only be filled with Kings. ");
    EXPECT_EQ(RulesShownOnRightClick(Table(), Hand()),
              "The top card of this pile can be selected for play. ");
    // Tableau, Hand and Foundation look up the layout on each call, so from here on they reach the
    // Klondike piles.
    Command(GameCommandOf(GID_KLONDIKE));
    EXPECT_EQ(Tableau(3).Description,
              "The top card is always available for play to the layout. Tableaus can be built "
              "down in rank and in alternating colors. All faceup cards can be moved as a unit. "
              "Spaces can only be filled with Kings. ");
    EXPECT_EQ(RulesShownOnRightClick(Table(), Hand()),
              "This pile contains the cards remaining after the deal. The top card is available "
              "for play. No redeals are remaining. ");
    EXPECT_EQ(RulesShownOnRightClick(Table(), Foundation(1)),
              "This pile is to be built up in suit from Ace to King.");
}

} // namespace

namespace {

// The Variations dialog labels its buttons from the game it is opened for: Solitaire's are
// the two of the template, a game with one variation shows one button.
TEST_F(KlondikeProgramTest, TheVariationButtonsAreLabelledByTheGame) {
    StartProgram();
    struct Case {
        eGameId game;
        std::vector<std::string> labels;
    } cases[] = {{GID_STANDARD, {"&Standard (Deal Triples)", "&Deal Singles"}},
                 {GID_KLONDIKE, {"&Standard"}}};
    for (const Case& c : cases) {
        Command(GameCommandOf(c.game));
        std::vector<std::string> shown;
        // Captures by reference are sound because the handler runs during the command below, while
        // this round's list is still alive.
        platform::testing::OnNextModal([&](HWND dialog) {
            for (int id : {StandardButton, DealSinglesButton}) {
                const HWND button = GetDlgItem(dialog, id);
                // A button that is absent and one that is merely hidden both count as not shown.
                // Ids are tried in label order, so the list can be compared directly.
                if (button && IsWindowVisible(button)) {
                    shown.push_back(platform::testing::WindowText(button));
                }
            }
            // Cancelling leaves the game as it was, so the next round only has to switch games.
            platform::testing::PressButton(dialog, IDCANCEL);
        });
        // Sent straight: the menu item is greyed for a game with one variation.
        Command(CM_VARIATIONS);
        EXPECT_EQ(shown, c.labels) << NameOf(c.game);
    }
}

} // namespace
