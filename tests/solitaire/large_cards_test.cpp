// Large cards on a large table: the Options item, off at first and stored as "LargeCards",
// deals the extra-large cards wherever the table has room for the game's rows and columns of
// them, laid out by each game's own rules, and the game's own size elsewhere.
#include <gtest/gtest.h>

#include "presentation/card_images.h"
#include "solitaire/card_size_choice.h"
#include "solitaire_test_support.h"
#include "table/card_game_app.h"
#include "table/card_game_frame.h"
#include "table/table_view.h"

namespace {

class LargeCardsTest : public SolitaireTest {
protected:
    // A 1920 x 1080 display, the frame maximised on it from the start.
    void StartOnALargeScreen(eGameId game) {
        const RECT screen{0, 0, 1920, 1080};
        platform::testing::SetScreens({{screen, screen}});
        StoreInteger(FrameSection, "Maximized", 1);
        StoreInteger("", GameIdSetting, game);
        StartProgram();
    }
    UINT ItemState() { return GetMenuState(SolFrame().OptionsMenu, CM_LARGE_CARDS, MF_BYCOMMAND); }
    // Every pile's rectangle within the table's client area, and its rules text.
    void ExpectEveryPileOnTheTable() {
        RECT client;
        GetClientRect(Table(), &client);
        SolFrame().View()->Hotspots.ForEach([&client](Hotspot& h) {
            RECT r;
            h.GetRect(r);
            EXPECT_GE(r.left, 0);
            EXPECT_GE(r.top, 0);
            EXPECT_LE(r.right, client.right);
            EXPECT_LE(r.bottom, client.bottom);
        });
    }
    std::vector<std::string> RulesTexts() {
        std::vector<std::string> texts;
        SolFrame().View()->Hotspots.ForEach([&texts](Hotspot& h) {
            if (auto* pile = dynamic_cast<GenPileOfCards*>(&h)) texts.push_back(pile->Name + pile->Description);
        });
        return texts;
    }
};

TEST_F(LargeCardsTest, TheItemComesLastInOptionsAndIsOffAtFirst) {
    StartProgram();
    const HMENU options = SolFrame().OptionsMenu;
    std::vector<std::string> texts;
    for (int i = 0; i < GetMenuItemCount(options); ++i) {
        char text[80] = {};
        GetMenuString(options, UINT(i), text, sizeof text, MF_BYPOSITION);
        texts.push_back(text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"&Sound effects", "&Table top...", "",
                                                "&Continue the last game at start",
                                                "&Quick deals", "&Winnable deals only",
                                                "S&how if winnable",
                                                "&Large cards on a large table"}));
    EXPECT_EQ(ItemState() & MF_CHECKED, 0u);
    EXPECT_EQ(StoredInteger("", LargeCardsSetting), std::nullopt);
    EXPECT_EQ(CurrentCardSize(), LargeCards);
}

const char* GameLabel(eGameId id) {
    static const char* const labels[] = {"Standard", "Klondike", "Pyramid", "Golf", "Gaps"};
    return labels[id];
}

class LargeCardsInEachGame : public LargeCardsTest, public ::testing::WithParamInterface<eGameId> {};

TEST_P(LargeCardsInEachGame, TheOptionDealsExtraLargeCardsOnAFullScreenAndBack) {
    StartOnALargeScreen(GetParam());
    const TCardSize own = Game()->CardSize();
    ASSERT_EQ(CurrentCardSize(), own);
    const std::vector<std::string> rules = RulesTexts();
    Command(CM_LARGE_CARDS);
    EXPECT_EQ(StoredInteger("", LargeCardsSetting), 1);
    EXPECT_NE(ItemState() & MF_CHECKED, 0u);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->GameId(), GetParam());
    EXPECT_EQ(CurrentCardSize(), XLargeCards);
    EXPECT_EQ(CardWidth(), 117);
    ExpectEveryPileOnTheTable();
    EXPECT_EQ(RulesTexts(), rules);
    // A new deal keeps them; the option off deals the game's own size again.
    Command(CM_NEW);
    EXPECT_EQ(CurrentCardSize(), XLargeCards);
    Command(CM_LARGE_CARDS);
    EXPECT_EQ(StoredInteger("", LargeCardsSetting), 0);
    EXPECT_EQ(CurrentCardSize(), own);
}

INSTANTIATE_TEST_SUITE_P(Games, LargeCardsInEachGame,
                         ::testing::Values(GID_STANDARD, GID_KLONDIKE, GID_PYRAMID, GID_GOLF, GID_GAPS),
                         [](const ::testing::TestParamInfo<eGameId>& info) {
                             return std::string(GameLabel(info.param));
                         });

// The stored option at the default 800 x 600 window: no room, so the game's own size; the
// frame maximised on the large screen then deals the big cards with the next deal.
TEST_F(LargeCardsTest, WithoutRoomTheGameKeepsItsSizeUntilANewDealHasRoom) {
    const RECT screen{0, 0, 1920, 1080};
    platform::testing::SetScreens({{screen, screen}});
    StoreInteger("", LargeCardsSetting, 1);
    StartProgram();
    EXPECT_NE(ItemState() & MF_CHECKED, 0u);
    EXPECT_EQ(CurrentCardSize(), LargeCards);
    platform::testing::DesktopMaximize(Frame());
    Settle();
    EXPECT_EQ(CurrentCardSize(), LargeCards) << "the deal on the table keeps its cards";
    Command(CM_NEW);
    EXPECT_EQ(CurrentCardSize(), XLargeCards);
    ExpectEveryPileOnTheTable();
}

TEST_F(LargeCardsTest, TheRoomTestCountsTheGapsAndTheMargins) {
    // Seven columns of 117 pixels with 4 between them and 4 on each side: 851; five rows of
    // 165: 849.
    EXPECT_TRUE(TableHasRoomFor(XLargeCards, 7, 5, 851, 849));
    EXPECT_FALSE(TableHasRoomFor(XLargeCards, 7, 5, 850, 849));
    EXPECT_FALSE(TableHasRoomFor(XLargeCards, 7, 5, 851, 848));
}

} // namespace
