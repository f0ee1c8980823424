// Deals by number: every deal has one, Select Deal deals the deal of the number typed, a bad
// entry is told and changes nothing, and the Statistics dialog names the deal in play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/random.h"
#include "solitaire/deal_number.h"
#include "solitaire/select_deal_dialog.h"
#include "solitaire/statistics_dialog.h"
#include "solitaire_test_support.h"

namespace {

namespace testing_ = platform::testing;

class SelectDealTest : public SolitaireTest {
protected:
    std::vector<std::vector<TCard>> TableCards() const {
        std::vector<std::vector<TCard>> cards;
        for (GenPileOfCards* pile : Game()->Piles()) cards.push_back(CardsOf(*pile));
        return cards;
    }
    // Opens Select Deal from the Game menu and types into it by keys, as the player does.
    void TypeInSelectDeal(const std::string& keys, bool escapeAfter = false) {
        testing_::OnNextModal([keys, escapeAfter](HWND dialog) {
            EXPECT_EQ(testing_::WindowText(dialog), "Select Deal");
            testing_::TypeText(keys);
            testing_::PressKey(VK_RETURN);
            if (escapeAfter) testing_::PressKey(VK_ESCAPE);
        });
        Command(CM_SELECT_DEAL);
    }
};

TEST(DealNumberText, IsReadAsAWholeNumberInRange) {
    struct Case {
        const char* text;
        std::optional<std::uint64_t> number;
    };
    const Case cases[] = {
        {"0", 0},
        {"7", 7},
        {"0042", 42},
        {"18446744073709551615", 18446744073709551615ull},
        {"18446744073709551616", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"12 3", std::nullopt},
        {"+5", std::nullopt},
        {"000000000000000000001", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadDealNumber(c.text), c.number) << c.text;
}

// The seed the generator was given (here the clock's at start) is the first deal's number; a
// later deal's number, chosen, lays out that same deal again.
TEST_F(SelectDealTest, EveryDealHasTheNumberThatDealsItAgain) {
    StartProgram();
    const std::optional<std::uint64_t> number = Game()->DealNumber();
    ASSERT_TRUE(number);
    const auto first = TableCards();
    Command(CM_NEW);
    const std::optional<std::uint64_t> second = Game()->DealNumber();
    ASSERT_TRUE(second);
    const auto secondCards = TableCards();
    EXPECT_NE(secondCards, first);

    TypeInSelectDeal(std::to_string(*number));
    EXPECT_EQ(TableCards(), first);
    EXPECT_EQ(Game()->DealNumber(), number);
    TypeInSelectDeal(std::to_string(*second));
    EXPECT_EQ(TableCards(), secondCards);
    EXPECT_EQ(Game()->DealNumber(), second);
}

// As the tool deals a seed: the generator seeded with the number, then the game's deal.
TEST_F(SelectDealTest, ANumberTypedDealsAsThatSeedDoes) {
    StartProgram();
    TypeInSelectDeal("987654321");
    EXPECT_EQ(Game()->DealNumber(), std::optional<std::uint64_t>(987654321));
    const auto chosen = TableCards();
    SeedRandom(987654321);
    Command(CM_NEW);
    EXPECT_EQ(TableCards(), chosen);
}

// Letters cannot be typed into the box; the box starts with the deal in play's number,
// selected, so typing replaces it.
TEST_F(SelectDealTest, TheBoxTakesDigitsOnlyAndStartsWithTheDealInPlay) {
    StartProgram();
    Command(CM_NEW);
    const std::optional<std::uint64_t> inPlay = Game()->DealNumber();
    ASSERT_TRUE(inPlay);
    std::string shown;
    std::string typed;
    testing_::OnNextModal([&](HWND dialog) {
        shown = testing_::WindowText(GetDlgItem(dialog, DealNumberBox));
        testing_::TypeText("1x2y3");
        testing_::PressKey(VK_BACK);
        testing_::PressKey('4');
        testing_::RunUntilIdle();
        typed = testing_::WindowText(GetDlgItem(dialog, DealNumberBox));
        testing_::PressKey(VK_RETURN);
    });
    Command(CM_SELECT_DEAL);
    EXPECT_EQ(shown, std::to_string(*inPlay));
    EXPECT_EQ(typed, "124");
    EXPECT_EQ(Game()->DealNumber(), std::optional<std::uint64_t>(124));
}

// A number past the range, or none, is told; the dialog stays and the deal in play is
// untouched, as it is after Cancel.
TEST_F(SelectDealTest, ABadEntryIsToldAndNothingElseHappens) {
    StartProgram();
    const auto before = TableCards();
    const std::optional<std::uint64_t> inPlay = Game()->DealNumber();
    for (const char* bad : {"18446744073709551616", ""}) {
        SeenModal told;
        bool stayedOpen = false;
        testing_::OnNextModal([bad](HWND dialog) {
            SetDlgItemText(dialog, DealNumberBox, "");
            testing_::TypeText(bad);
            testing_::PressKey(VK_RETURN);
        });
        testing_::OnNextModal([&](HWND box) {
            told.caption = testing_::WindowText(box);
            told.texts = testing_::ChildTexts(box);
            testing_::PressButton(box, IDOK);
            stayedOpen = testing_::ActiveModal() != HWND() &&
                         testing_::WindowText(testing_::ActiveModal()) == "Select Deal";
            testing_::PressKey(VK_ESCAPE);
        });
        Command(CM_SELECT_DEAL);
        EXPECT_EQ(told.caption, BadDealNumberCaption) << bad;
        EXPECT_TRUE(told.Shows(BadDealNumberText)) << bad;
        EXPECT_TRUE(stayedOpen) << bad;
        EXPECT_EQ(TableCards(), before) << bad;
        EXPECT_EQ(Game()->DealNumber(), inPlay);
    }
    testing_::OnNextModal([](HWND dialog) {
        testing_::TypeText("5");
        testing_::PressButton(dialog, IDCANCEL);
    });
    Command(CM_SELECT_DEAL);
    EXPECT_EQ(TableCards(), before);
}

TEST_F(SelectDealTest, TheStatisticsNameTheDealInPlay) {
    StartProgram();
    TypeInSelectDeal("31337");
    std::string line;
    testing_::OnNextModal([&line](HWND dialog) {
        line = testing_::WindowText(GetDlgItem(dialog, DealInPlayText));
        testing_::PressButton(dialog, IDOK);
    });
    Command(CM_STATISTICS);
    EXPECT_EQ(line, "Deal 31337 in play");
}

} // namespace
