// The Statistics dialog from the Game menu: a row for each game as the record holds it, and
// Reset, which asks before it clears the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "solitaire/statistics_dialog.h"
#include "solitaire_test_support.h"

namespace {

class StatisticsDialogTest : public SolitaireTest {
protected:
    // Row r as the player reads it, name first.
    static std::vector<std::string> Row(HWND dialog, std::size_t row) {
        std::vector<std::string> cells;
        for (int column = NameColumn; column <= BestScoreColumn; ++column) {
            char text[64] = {};
            GetDlgItemText(dialog, StatisticsCell(row, StatisticsColumn(column)), text,
                           sizeof text);
            cells.push_back(text);
        }
        return cells;
    }
    static void Store(const char* section, GameRecord r) {
        StoreInteger(section, PlayedSetting, r.played);
        StoreInteger(section, WonSetting, r.won);
        StoreInteger(section, StreakSetting, r.streak);
        StoreInteger(section, BestStreakSetting, r.bestStreak);
        StoreInteger(section, BestScoreSetting, r.bestScore);
    }
    // Opens the dialog from the Game menu's command and runs `inside` while it is up, then
    // closes it with OK.
    void WithDialog(const std::function<void(HWND)>& inside) {
        bool opened = false;
        platform::testing::OnNextModal([&](HWND dialog) {
            opened = true;
            EXPECT_EQ(platform::testing::WindowText(dialog), "Statistics");
            inside(dialog);
            platform::testing::PressButton(dialog, IDOK);
        });
        Command(CM_STATISTICS);
        EXPECT_TRUE(opened);
        EXPECT_EQ(platform::testing::ActiveModal(), HWND());
    }
};

TEST_F(StatisticsDialogTest, ShowsARowForEachGameAsTheRecordHoldsIt) {
    Store("Statistics\\Game-0\\Variation-1", {3, 2, 2, 2, 52});
    Store("Statistics\\Game-3", {8, 1, 0, 1, 52});
    StartProgram();
    EXPECT_EQ(GameMenuTexts()[11], "Variations...");
    EXPECT_EQ(GameMenuTexts()[12], "&Statistics...");
    WithDialog([](HWND dialog) {
        using Cells = std::vector<std::string>;
        EXPECT_EQ(Row(dialog, 0), (Cells{"Solitaire", "0", "0", "0%", "0", "0", "0"}));
        EXPECT_EQ(Row(dialog, 1),
                  (Cells{"Solitaire/Deal Singles", "3", "2", "67%", "2", "2", "52"}));
        EXPECT_EQ(Row(dialog, 2), (Cells{"Klondike", "0", "0", "0%", "0", "0", "0"}));
        EXPECT_EQ(Row(dialog, 3), (Cells{"Pyramid", "0", "0", "0%", "0", "0", "0"}));
        EXPECT_EQ(Row(dialog, 4), (Cells{"Golf", "8", "1", "13%", "0", "1", "52"}));
        EXPECT_EQ(Row(dialog, 5), (Cells{"Gaps", "0", "0", "0%", "0", "0", "0"}));
        const std::vector<std::string> texts = platform::testing::ChildTexts(dialog);
        for (const char* heading : {"Game", "Played", "Won", "Win %", "Streak", "Best streak",
                                    "Best score", "&Reset", "OK"}) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), heading), texts.end()) << heading;
        }
    });
}

TEST_F(StatisticsDialogTest, ResetAsksFirstAndClearsOnlyOnYes) {
    Store("Statistics\\Game-3", {8, 1, 0, 1, 52});
    StartProgram();
    WithDialog([](HWND dialog) {
        SeenModal question;
        AnswerNextModal(question, IDNO);
        platform::testing::PressButton(dialog, ResetStatisticsButton);
        EXPECT_EQ(question.caption, ResetQuestionCaption);
        EXPECT_TRUE(question.Shows(ResetQuestionText));
        EXPECT_EQ(Row(dialog, 4)[1], "8");
        EXPECT_EQ(StoredInteger("Statistics\\Game-3", PlayedSetting), 8);

        AnswerNextModal(question, IDYES);
        platform::testing::PressButton(dialog, ResetStatisticsButton);
        EXPECT_EQ(Row(dialog, 4),
                  (std::vector<std::string>{"Golf", "0", "0", "0%", "0", "0", "0"}));
        EXPECT_EQ(StoredInteger("Statistics\\Game-3", PlayedSetting), 0);
        EXPECT_EQ(StoredInteger("Statistics\\Game-3", BestScoreSetting), 0);
    });
    // The game plays on under it as it was.
    EXPECT_EQ(Title(), "Pellix Solitaire - Solitaire (Single Pack)");
}

// Reset's question leaves the record as it is unless Yes is pressed: No is its default button
// and has the focus, so Enter answers No, and so do Escape and the close box.
TEST_F(StatisticsDialogTest, ResetsQuestionAnswersNoToEnterEscapeAndTheCloseBox) {
    Store("Statistics\\Game-3", {8, 1, 0, 1, 52});
    StartProgram();
    struct Way {
        const char* name;
        std::function<void(HWND)> leave;
    };
    const Way ways[] = {
        {"Enter", [](HWND) { platform::testing::PressKey(VK_RETURN); }},
        {"Escape", [](HWND) { platform::testing::PressKey(VK_ESCAPE); }},
        {"close box", [](HWND question) { SendMessage(question, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    WithDialog([&](HWND dialog) {
        for (const Way& way : ways) {
            bool asked = false;
            platform::testing::OnNextModal([&](HWND question) {
                asked = true;
                EXPECT_EQ(platform::testing::WindowText(question), ResetQuestionCaption);
                const HWND no = GetDlgItem(question, IDNO);
                EXPECT_EQ(GetFocus(), no) << way.name;
                EXPECT_EQ(GetWindowLong(no, GWL_STYLE) & 0x0F, BS_DEFPUSHBUTTON) << way.name;
                EXPECT_EQ(GetWindowLong(GetDlgItem(question, IDYES), GWL_STYLE) & 0x0F,
                          BS_PUSHBUTTON)
                    << way.name;
                way.leave(question);
                platform::testing::RunUntilIdle();
                EXPECT_EQ(platform::testing::ActiveModal(), dialog) << way.name;
            });
            platform::testing::PressButton(dialog, ResetStatisticsButton);
            EXPECT_TRUE(asked) << way.name;
            EXPECT_EQ(Row(dialog, 4)[1], "8") << way.name;
            EXPECT_EQ(StoredInteger("Statistics\\Game-3", PlayedSetting), 8) << way.name;
        }
    });
}

TEST_F(StatisticsDialogTest, EscapeClosesIt) {
    StartProgram();
    bool opened = false;
    platform::testing::OnNextModal([&](HWND) {
        opened = true;
        platform::testing::PressKey(VK_ESCAPE);
    });
    Command(CM_STATISTICS);
    EXPECT_TRUE(opened);
    EXPECT_EQ(platform::testing::ActiveModal(), HWND());
}

} // namespace
