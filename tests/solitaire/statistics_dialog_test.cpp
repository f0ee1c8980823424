// The Statistics dialog from the Game menu: a row for each game as the record holds it, and
// Reset, which asks before it clears the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

#include "solitaire/statistics_dialog.h"
#include "solitaire_test_support.h"

namespace {

// Puts records in the settings store, opens the Statistics dialog over the running program and
// compares what it shows with them. A test stores its records first, then calls StartProgram, then
// WithDialog, whose callback holds the checks that need the dialog open. The Reset tests read both
// the cells and the store, so the screen and the saved values are each checked.
class StatisticsDialogTest : public SolitaireTest {
protected:
    // Row r as the player reads it, name first.
    static std::vector<std::string> Row(HWND dialog, std::size_t row) {
        std::vector<std::string> cells;
        for (int column = NameColumn; column <= BestScoreColumn; ++column) {
            char text[64] = {};
            // Each cell is asked for by its control id into a zeroed buffer, so a cell the dialog
            // lacks reads as "" and fails the comparison.
            GetDlgItemText(dialog, StatisticsCell(row, StatisticsColumn(column)), text,
                           sizeof text);
            cells.push_back(text);
        }
        return cells;
    }
    // Writes the five values straight to the store; a test calls it before StartProgram, so the
    // program finds them there when it starts.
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
        // The hook goes in before the command because the dialog is modal: the callback runs while
        // Command is still under way, so the locals it captures by reference are still alive.
        platform::testing::OnNextModal([&](HWND dialog) {
            opened = true;
            EXPECT_EQ(platform::testing::WindowText(dialog), "Statistics");
            inside(dialog);
            platform::testing::PressButton(dialog, IDOK);
        });
        Command(CM_STATISTICS);
        // Without this check a dialog that never opened would pass, as nothing in `inside` would
        // have run.
        EXPECT_TRUE(opened);
        EXPECT_EQ(platform::testing::ActiveModal(), HWND());
    }
};

TEST_F(StatisticsDialogTest, ShowsARowForEachGameAsTheRecordHoldsIt) {
    // Variation 1 of Game-0 has a section of its own below the game and shows in row 1; Game-3
    // keeps its record directly in the game's section and shows in row 4.
    Store("Statistics\\Game-0\\Variation-1", {3, 2, 2, 2, 52});
    Store("Statistics\\Game-3", {8, 1, 0, 1, 52});
    StartProgram();
    // Separators count in these indexes, since GameMenuTexts gives "" for each.
    EXPECT_EQ(GameMenuTexts()[14], "Variations...");
    EXPECT_EQ(GameMenuTexts()[15], "&Statistics...");
    WithDialog([](HWND dialog) {
        using Cells = std::vector<std::string>;
        // Nothing was stored for this game: missing values show as 0, and the win rate of no deals
        // is 0%.
        EXPECT_EQ(Row(dialog, 0), (Cells{"Solitaire", "0", "0", "0%", "0", "0", "0"}));
        // Two won of three is 66.7%, shown as 67%.
        EXPECT_EQ(Row(dialog, 1),
                  (Cells{"Solitaire/Deal Singles", "3", "2", "67%", "2", "2", "52"}));
        EXPECT_EQ(Row(dialog, 2), (Cells{"Klondike", "0", "0", "0%", "0", "0", "0"}));
        EXPECT_EQ(Row(dialog, 3), (Cells{"Pyramid", "0", "0", "0%", "0", "0", "0"}));
        // One won of eight is 12.5%, and the half rounds up to 13%. The streak is 0 while the best
        // streak stays 1.
        EXPECT_EQ(Row(dialog, 4), (Cells{"Golf", "8", "1", "13%", "0", "1", "52"}));
        EXPECT_EQ(Row(dialog, 5), (Cells{"Gaps", "0", "0", "0%", "0", "0", "0"}));
        const std::vector<std::string> texts = platform::testing::ChildTexts(dialog);
        for (const char* heading : {"Game", "Played", "Won", "Win %", "Streak", "Best streak",
                                    "Best score", "&Reset", "OK"}) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), heading), texts.end()) << heading;
        }
    });
}

// One control as the player sees it: its id, text, alignment and place in dialog units.
struct PlacedControl {
    int id;
    std::string text;
    DWORD alignment;
    RECT place;
    // All seven values take part, so controls that share id -1 stay apart in a set by text or
    // place, as the two lines with empty text do.
    auto Key() const {
        return std::tuple(id, text, alignment, place.left, place.top, place.right, place.bottom);
    }
    bool operator<(const PlacedControl& other) const { return Key() < other.Key(); }
    bool operator==(const PlacedControl& other) const { return Key() == other.Key(); }
};

// The dialog as it has always been laid out, in dialog units (x, y, width, height): a header,
// a line, a row of seven cells for each game, a line, Reset and OK.
std::set<PlacedControl> LayoutOfSixRows(HWND dialog, const std::string& dealLine) {
    struct Cell {
        int x, width;
        DWORD alignment;
        const char* heading;
    };
    // Indexed by StatisticsColumn below, so the entries must keep that order. Each column starts 2
    // units after the one before ends (8 + 80 = 88, then 90), and the last ends at 298, as the
    // lines do (8 + 290).
    const Cell columns[] = {{8, 80, SS_LEFT, "Game"},         {90, 30, SS_RIGHT, "Played"},
                            {122, 24, SS_RIGHT, "Won"},       {148, 28, SS_RIGHT, "Win %"},
                            {178, 30, SS_RIGHT, "Streak"},    {210, 44, SS_RIGHT, "Best streak"},
                            {256, 42, SS_RIGHT, "Best score"}};
    // As the dialog manager places a control: each of x, y, width and height scaled alone.
    auto pixels = [dialog](int x, int y, int width, int height) {
        // The rectangle carries width and height in right and bottom, so each is rounded by
        // itself. At 7 pixels to 4 units with halves rounded up, x 90 gives 158 and width 30 gives
        // 53, a right edge of 211; scaling 120 at once would give 210.
        RECT at{x, y, width, height};
        MapDialogRect(dialog, &at);
        return RECT{at.left, at.top, at.left + at.right, at.top + at.bottom};
    };
    auto line = [&](int y) {
        RECT at = pixels(8, y, 290, 1);
        // A line is 2 pixels thick at any scale, so the height scaled from 1 unit is replaced.
        at.bottom = at.top + 2;
        return at;
    };
    std::set<PlacedControl> layout;
    for (const Cell& c : columns)
        layout.insert({-1, c.heading, c.alignment, pixels(c.x, 8, c.width, 8)});
    layout.insert({-1, "", SS_BLACKFRAME, line(19)});
    const std::vector<std::string> names = {
        "Solitaire", "Solitaire/Deal Singles", "Klondike", "Pyramid", "Golf", "Gaps"};
    for (std::size_t row = 0; row < names.size(); ++row) {
        for (int column = NameColumn; column <= BestScoreColumn; ++column) {
            const Cell& c = columns[column];
            // With no deals recorded every count is 0. Rows stand 12 units apart from 23: row 5
            // starts at 83 and ends at 91, above the closing line at 97.
            layout.insert({StatisticsCell(row, StatisticsColumn(column)),
                           column == NameColumn      ? names[row]
                           : column == WinRateColumn ? "0%"
                                                     : "0",
                           c.alignment, pixels(c.x, int(23 + 12 * row), c.width, 8)});
        }
    }
    layout.insert({-1, "", SS_BLACKFRAME, line(97)});
    // Buttons have alignment 0 here because ControlsOf reports 0 for whatever is not a static.
    layout.insert({ResetStatisticsButton, "&Reset", 0, pixels(8, 104, 50, 14)});
    layout.insert({IDOK, "OK", 0, pixels(248, 104, 50, 14)});
    // The deal line fits between the buttons: Reset ends at 58, the text spans 66 to 236 and OK
    // begins at 248.
    layout.insert({DealInPlayText, dealLine, SS_LEFT, pixels(66, 107, 170, 8)});
    return layout;
}

// Walks the dialog's direct children and turns their screen rectangles into client coordinates,
// the ones LayoutOfSixRows uses. As the result is a set, it says nothing about tab order.
std::set<PlacedControl> ControlsOf(HWND dialog) {
    std::set<PlacedControl> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT at;
        GetWindowRect(child, &at);
        POINT topLeft{at.left, at.top}, bottomRight{at.right, at.bottom};
        ScreenToClient(dialog, &topLeft);
        ScreenToClient(dialog, &bottomRight);
        const DWORD style = DWORD(GetWindowLong(child, GWL_STYLE));
        const bool isStatic = platform::testing::ClassName(child) == "STATIC";
        const int id = GetDlgCtrlID(child);
        // An id of -1 reads back as the 16-bit 0xFFFF and is turned back to match the expected
        // layout. The low style bits give alignment or frame only on a static; on a button they
        // are its type. SS_LEFT is 0, so left-aligned text yields 0.
        controls.insert({id == 0xFFFF ? -1 : id, platform::testing::WindowText(child),
                         isStatic ? style & (SS_LEFT | SS_RIGHT | SS_BLACKFRAME) : 0,
                         RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}});
    }
    return controls;
}

TEST_F(StatisticsDialogTest, ItsRowsStandWhereTheyAlwaysStood) {
    StartProgram();
    const std::string dealLine = DealInPlayLine(Game()->DealNumber());
    // With an empty line the layout comparison would pass on a blank deal text.
    EXPECT_FALSE(dealLine.empty());
    WithDialog([&dealLine](HWND dialog) {
        EXPECT_EQ(ControlsOf(dialog), LayoutOfSixRows(dialog, dealLine));
        RECT client;
        GetClientRect(dialog, &client);
        // The client area leaves 8 units right of the columns (298 + 8) and 6 below the buttons
        // (104 + 14 + 6).
        RECT size{0, 0, 306, 124};
        MapDialogRect(dialog, &size);
        EXPECT_EQ(client.right, size.right);
        EXPECT_EQ(client.bottom, size.bottom);
    });
}

TEST_F(StatisticsDialogTest, ResetAsksFirstAndClearsOnlyOnYes) {
    Store("Statistics\\Game-3", {8, 1, 0, 1, 52});
    StartProgram();
    WithDialog([](HWND dialog) {
        SeenModal question;
        // Set before the press, because the question opens on top of Statistics during it.
        AnswerNextModal(question, IDNO);
        platform::testing::PressButton(dialog, ResetStatisticsButton);
        EXPECT_EQ(question.caption, ResetQuestionCaption);
        EXPECT_TRUE(question.Shows(ResetQuestionText));
        // Index 1 is the Played cell.
        EXPECT_EQ(Row(dialog, 4)[1], "8");
        EXPECT_EQ(StoredInteger("Statistics\\Game-3", PlayedSetting), 8);

        AnswerNextModal(question, IDYES);
        platform::testing::PressButton(dialog, ResetStatisticsButton);
        // After Yes the dialog still open shows the cleared row, without being reopened.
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
            // The hook answers only the next modal, so each way out sets its own.
            platform::testing::OnNextModal([&](HWND question) {
                asked = true;
                EXPECT_EQ(platform::testing::WindowText(question), ResetQuestionCaption);
                const HWND no = GetDlgItem(question, IDNO);
                EXPECT_EQ(GetFocus(), no) << way.name;
                // The low four bits of the style hold the button's type.
                EXPECT_EQ(GetWindowLong(no, GWL_STYLE) & 0x0F, BS_DEFPUSHBUTTON) << way.name;
                EXPECT_EQ(GetWindowLong(GetDlgItem(question, IDYES), GWL_STYLE) & 0x0F,
                          BS_PUSHBUTTON)
                    << way.name;
                way.leave(question);
                // Lets the key or close command take effect before checking that the question has
                // gone and Statistics is the active modal again.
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
    // WithDialog would press OK itself; here Escape alone has to close the dialog.
    platform::testing::OnNextModal([&](HWND) {
        opened = true;
        platform::testing::PressKey(VK_ESCAPE);
    });
    Command(CM_STATISTICS);
    EXPECT_TRUE(opened);
    EXPECT_EQ(platform::testing::ActiveModal(), HWND());
}

} // namespace
