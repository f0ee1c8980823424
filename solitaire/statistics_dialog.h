// The Statistics dialog: one row per game with what the record holds, below them a row for
// each game whose winnable deals were counted (under "Winnable deals only"; nothing when
// none was), and Reset, which asks before it clears the record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/dialog_object.h"

class GameStatistics;

inline constexpr const char* StatisticsTemplate = "STATISTICS";
inline constexpr int ResetStatisticsButton = 301;
// "Deal 1234567 in play", beside Reset; empty when the deal in play has no number.
inline constexpr int DealInPlayText = 302;
std::string DealInPlayLine(std::optional<std::uint64_t> number);

// Row r (StatisticsRows), column c is the static text FirstStatisticsCell + 10 r + c.
enum StatisticsColumn : int {
    NameColumn,
    PlayedColumn,
    WonColumn,
    WinRateColumn,
    StreakColumn,
    BestStreakColumn,
    BestScoreColumn,
};
inline constexpr int FirstStatisticsCell = 400;
constexpr int StatisticsCell(std::size_t row, StatisticsColumn column) {
    return FirstStatisticsCell + 10 * int(row) + column;
}
// The same for the winnable deals' row of StatisticsRows r, when it is shown.
inline constexpr int FirstWinnableStatisticsCell = 500;
constexpr int WinnableStatisticsCell(std::size_t row, StatisticsColumn column) {
    return FirstWinnableStatisticsCell + 10 * int(row) + column;
}
inline constexpr int WinnableDealsHeading = 303;
inline constexpr const char* WinnableDealsHeadingText = "Winnable deals only";

// A column of the table: its heading and its place across the dialog, in dialog units.
struct StatisticsColumnPlace {
    StatisticsColumn column;
    const char* heading;
    int x;
    int width;
    bool alignedLeft;
};
inline constexpr std::array<StatisticsColumnPlace, 7> StatisticsColumns = {{
    {NameColumn, "Game", 8, 80, true},
    {PlayedColumn, "Played", 90, 30, false},
    {WonColumn, "Won", 122, 24, false},
    {WinRateColumn, "Win %", 148, 28, false},
    {StreakColumn, "Streak", 178, 30, false},
    {BestStreakColumn, "Best streak", 210, 44, false},
    {BestScoreColumn, "Best score", 256, 42, false},
}};
constexpr bool EveryColumnInItsPlace() {
    for (std::size_t i = 0; i < StatisticsColumns.size(); ++i) {
        if (StatisticsColumns[i].column != int(i)) return false;
    }
    return StatisticsColumns.back().column == BestScoreColumn;
}
static_assert(EveryColumnInItsPlace(), "one place for each column, in column order");

// The table's rows, in dialog units: the headings, then the first row under the line below
// them, each row one pitch below the last. What the template puts at the first row's place or
// lower stands below the rows and goes down by a pitch for each.
inline constexpr int StatisticsHeadingTop = 8;
inline constexpr int StatisticsFirstRowTop = 23;
inline constexpr int StatisticsRowPitch = 12;
inline constexpr int StatisticsRowHeight = 8;

// The question Reset asks, with Yes and No. No is the default, and Escape answers No: a
// message box's Yes and No cannot be left with Escape, so the question is a dialog of its own.
inline constexpr const char* ResetQuestionCaption = "Reset Statistics";
inline constexpr const char* ResetQuestionText = "Clear the statistics of every game?";
inline constexpr const char* ResetQuestionTemplate = "RESET_STATISTICS";
inline constexpr int ResetQuestionTextItem = 101;

class StatisticsDialog : public ODialog {
public:
    StatisticsDialog(HWND parent, GameStatistics& statistics,
                     std::optional<std::uint64_t> dealInPlay = std::nullopt);

    // Centred on the frame, every row filled in.
    bool OnInitDialog() override;
    // Reset: the question, then on Yes the record cleared and the rows shown again.
    LRESULT OnCommand(std::uint16_t commandId) override;

private:
    // The headings and a row of cells for each of StatisticsRows, the rest moved below them.
    void MakeTable();
    void ShowRows();

    GameStatistics& Statistics;
    // The rows whose winnable deals have a line, as the dialog opened.
    std::vector<std::size_t> winnableRows;
    std::optional<std::uint64_t> dealInPlay;
};
