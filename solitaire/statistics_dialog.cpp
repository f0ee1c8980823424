#include "solitaire/statistics_dialog.h"

#include "framework/window_helpers.h"
#include "solitaire/game_statistics.h"

namespace {

// Yes clears; No, Escape, the close box and Enter (No is the default and has the focus) do not.
INT_PTR ResetQuestionProcedure(HWND question, UINT message, WPARAM first, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetWindowText(question, ResetQuestionCaption);
        SetDlgItemText(question, ResetQuestionTextItem, ResetQuestionText);
        CentreWindow(question, GetParent(question));
        SetFocus(GetDlgItem(question, IDNO));
        return FALSE;
    }
    if (message != WM_COMMAND) return FALSE;
    switch (LOWORD(first)) {
    case IDYES: EndDialog(question, IDYES); return TRUE;
    case IDNO:
    case IDCANCEL: EndDialog(question, IDNO); return TRUE;
    default: return FALSE;
    }
}

// Not an ODialog: the Statistics dialog stays the one the shared procedure serves.
bool PlayerConfirmsReset(HWND owner) {
    return DialogBoxParam(ModuleInstance, ResetQuestionTemplate, owner, ResetQuestionProcedure,
                          0) == IDYES;
}

} // namespace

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
    if (PlayerConfirmsReset(Handle)) {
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
