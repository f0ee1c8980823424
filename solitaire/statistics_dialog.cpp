#include "solitaire/statistics_dialog.h"

#include "framework/window_helpers.h"
#include "solitaire/game_statistics.h"

StatisticsDialog::StatisticsDialog(HWND parent, GameStatistics& statistics)
    : ODialog(parent, StatisticsTemplate), Statistics(statistics) {}

bool StatisticsDialog::OnInitDialog() {
    const bool answer = ODialog::OnInitDialog();
    CentreWindow(Handle, Parent);
    ShowRows();
    return answer;
}

LRESULT StatisticsDialog::OnCommand(std::uint16_t commandId) {
    if (commandId != ResetStatisticsButton) return ODialog::OnCommand(commandId);
    const int answer = MessageBox(Handle, ResetQuestionText, ResetQuestionCaption,
                                  MB_YESNO | MB_ICONQUESTION);
    if (answer == IDYES) {
        Statistics.Reset();
        ShowRows();
    }
    return 1;
}

void StatisticsDialog::ShowRows() {
    for (std::size_t row = 0; row < StatisticsRows.size(); ++row) {
        const GameRecord record = Statistics.Read(row);
        auto show = [&](StatisticsColumn column, const std::string& text) {
            SetDlgItemText(Handle, StatisticsCell(row, column), text.c_str());
        };
        show(NameColumn, StatisticsRowName(row));
        show(PlayedColumn, std::to_string(record.played));
        show(WonColumn, std::to_string(record.won));
        show(WinRateColumn, std::to_string(record.WinPercent()) + "%");
        show(StreakColumn, std::to_string(record.streak));
        show(BestStreakColumn, std::to_string(record.bestStreak));
        show(BestScoreColumn, std::to_string(record.bestScore));
    }
}
