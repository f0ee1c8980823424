// The Statistics dialog: one row per game with what the record holds, and Reset, which asks
// before it clears the record.
#pragma once

#include <cstdint>
#include <string>

#include "framework/dialog_object.h"

class GameStatistics;

inline constexpr const char* StatisticsTemplate = "STATISTICS";
inline constexpr int ResetStatisticsButton = 301;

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

// The question Reset asks, with Yes and No. No is the default, and Escape answers No: a
// message box's Yes and No cannot be left with Escape, so the question is a dialog of its own.
inline constexpr const char* ResetQuestionCaption = "Reset Statistics";
inline constexpr const char* ResetQuestionText = "Clear the statistics of every game?";
inline constexpr const char* ResetQuestionTemplate = "RESET_STATISTICS";
inline constexpr int ResetQuestionTextItem = 101;

class StatisticsDialog : public ODialog {
public:
    StatisticsDialog(HWND parent, GameStatistics& statistics);

    // Centred on the frame, every row filled in.
    bool OnInitDialog() override;
    // Reset: the question, then on Yes the record cleared and the rows shown again.
    LRESULT OnCommand(std::uint16_t commandId) override;

private:
    void ShowRows();

    GameStatistics& Statistics;
};
