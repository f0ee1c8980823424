/*
 * Builds the statistics table when the dialog opens and asks before clearing the record. The rows
 * to show are counted first, then the template's lower controls and the window's bottom edge move
 * down to make room, and empty text controls are created under ids computed from row and column.
 * Filling is a separate pass that finds the cells by those ids, so it can run again after a reset
 * without building anything. Places are reckoned in dialog units and turned into pixels last, so
 * the table keeps in step with the template's own controls.
 */
#include "solitaire/statistics_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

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
        // FALSE tells the dialog manager that the focus is already set; TRUE would let it give the
        // focus to the control of its own choosing.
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
    // DialogBoxParam gives 0 or -1 when the question cannot be shown, so a failure counts as No
    // and the record stays.
    return DialogBoxParam(ModuleInstance, ResetQuestionTemplate, owner, ResetQuestionProcedure,
                          0) == IDYES;
}

// Dialog units to pixels as the dialog manager places a control: x, y, width and height each
// scaled on its own.
RECT PixelsOf(HWND dialog, int x, int y, int width, int height) {
    // MapDialogRect scales left and right by the horizontal unit, top and bottom by the vertical
    // one, so the width can travel in right and the height in bottom.
    RECT units{x, y, width, height};
    MapDialogRect(dialog, &units);
    return RECT{units.left, units.top, units.left + units.right, units.top + units.bottom};
}

// How many dialog units down from the top `pixels` is; a unit is at least a pixel high, so one
// count lands there exactly. The nearest when none does.
int UnitsDownTo(HWND dialog, LONG pixels) {
    // Both conversions round, so the guess may be off and its neighbours are tried too. If 8 units
    // are 13 pixels, 23 units land on pixel 37; 37 * 8 / 13 gives 22, and the loop from 20 to 24
    // finds 23.
    const LONG unitHeight = std::max<LONG>(1, PixelsOf(dialog, 0, 0, 0, 8).bottom);
    const int guess = int(pixels * 8 / unitHeight);
    int nearest = guess;
    for (int units = guess - 2; units <= guess + 2; ++units) {
        const LONG at = PixelsOf(dialog, 0, units, 0, 0).top;
        if (at == pixels) return units;
        if (std::abs(at - pixels) < std::abs(PixelsOf(dialog, 0, nearest, 0, 0).top - pixels)) {
            nearest = units;
        }
    }
    return nearest;
}

void MakeText(HWND dialog, int id, const char* text, const StatisticsColumnPlace& place, int top,
              HFONT font) {
    const RECT at = PixelsOf(dialog, place.x, top, place.width, StatisticsRowHeight);
    const DWORD style = WS_CHILD | WS_VISIBLE | (place.alignedLeft ? SS_LEFT : SS_RIGHT);
    // For a child window the menu parameter carries the control's id. The headings' -1 is cut to
    // 16 bits and becomes 65535.
    const HWND control = CreateWindowEx(
        0, "STATIC", text, style, at.left, at.top, at.right - at.left, at.bottom - at.top, dialog,
        HMENU(std::uint32_t(std::uint16_t(id))), HINSTANCE(), nullptr);
    // A control made by hand starts with the system font, so it is given the dialog's own.
    if (control) SendMessage(control, WM_SETFONT, HandleToWParam(font), FALSE);
}

} // namespace

std::string DealInPlayLine(std::optional<std::uint64_t> number) {
    return number ? "Deal " + std::to_string(*number) + " in play" : std::string();
}

StatisticsDialog::StatisticsDialog(HWND parent, GameStatistics& statistics,
                                   std::optional<std::uint64_t> dealInPlay)
    : ODialog(parent, StatisticsTemplate), Statistics(statistics), dealInPlay(dealInPlay) {}

bool StatisticsDialog::OnInitDialog() {
    const bool answer = ODialog::OnInitDialog();
    // The table comes first: centring needs the window's final size, and ShowRows needs the cells
    // to exist.
    MakeTable();
    CentreWindow(Handle, Parent);
    ShowRows();
    SetDlgItemText(Handle, DealInPlayText, DealInPlayLine(dealInPlay).c_str());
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

void StatisticsDialog::MakeTable() {
    // Settled once, as the dialog opens. A reset does not change this list, so the cells already
    // made for these rows are still filled afterwards.
    winnableRows.clear();
    for (std::size_t row = 0; row < StatisticsRows.size(); ++row) {
        if (Statistics.HasDeals(row, DealKind::Winnable)) winnableRows.push_back(row);
    }
    // The winnable deals' heading takes a line of its own.
    const std::size_t lines =
        StatisticsRows.size() + (winnableRows.empty() ? 0 : 1 + winnableRows.size());
    // With ten games, two of them with winnable deals, there are 10 + 1 + 2 = 13 lines, or 156
    // units.
    const int rowsHeight = StatisticsRowPitch * int(lines);
    // What stands below the rows' place goes down first, so the new cells are not among it.
    std::vector<HWND> below;
    for (HWND child = GetWindow(Handle, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        below.push_back(child);
    }
    for (HWND child : below) {
        RECT at;
        GetWindowRect(child, &at);
        POINT topLeft{at.left, at.top};
        ScreenToClient(Handle, &topLeft);
        const int unitsDown = UnitsDownTo(Handle, topLeft.y);
        // What stands above the first row, such as a line under the headings, keeps its place.
        if (unitsDown < StatisticsFirstRowTop) continue;
        // The shift is added in units and the sum converted, so the control lands where the
        // template would have put it; adding a rounded pixel height could be a pixel out.
        const LONG top = PixelsOf(Handle, 0, unitsDown + rowsHeight, 0, 0).top;
        SetWindowPos(child, HWND(), topLeft.x, top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RECT client;
    GetClientRect(Handle, &client);
    const LONG height =
        PixelsOf(Handle, 0, UnitsDownTo(Handle, client.bottom) + rowsHeight, 0, 0).top;
    RECT outer;
    GetWindowRect(Handle, &outer);
    // Only the client area's growth is added to the outer height, so the caption and borders keep
    // their size.
    SetWindowPos(Handle, HWND(), 0, 0, outer.right - outer.left,
                 outer.bottom - outer.top + (height - client.bottom),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    const auto font = HandleFromParam<HFONT>(SendMessage(Handle, WM_GETFONT, 0, 0));
    for (const StatisticsColumnPlace& place : StatisticsColumns) {
        MakeText(Handle, -1, place.heading, place, StatisticsHeadingTop, font);
    }
    for (std::size_t row = 0; row < StatisticsRows.size(); ++row) {
        const int top = StatisticsFirstRowTop + StatisticsRowPitch * int(row);
        for (const StatisticsColumnPlace& place : StatisticsColumns) {
            MakeText(Handle, StatisticsCell(row, place.column), "", place, top, font);
        }
    }
    if (winnableRows.empty()) return;
    // The heading takes the line after the last game, and each row below steps down before it is
    // made. With ten games the heading is at 23 + 120 = 143 and the first winnable row at 155.
    int top = StatisticsFirstRowTop + StatisticsRowPitch * int(StatisticsRows.size());
    MakeText(Handle, WinnableDealsHeading, WinnableDealsHeadingText, StatisticsColumns[0], top,
             font);
    for (std::size_t row : winnableRows) {
        top += StatisticsRowPitch;
        for (const StatisticsColumnPlace& place : StatisticsColumns) {
            MakeText(Handle, WinnableStatisticsCell(row, place.column), "", place, top, font);
        }
    }
}

void StatisticsDialog::ShowRows() {
    auto showRow = [this](std::size_t row, DealKind kind) {
        const GameRecord record = Statistics.Read(row, kind);
        auto show = [&](StatisticsColumn column, const std::string& text) {
            // The row number is the game's place in StatisticsRows, not its place among the
            // winnable rows shown: the streak of row 2 is cell 424, or 524 for its winnable deals.
            const int cell = kind == DealKind::Winnable ? WinnableStatisticsCell(row, column)
                                                        : StatisticsCell(row, column);
            SetDlgItemText(Handle, cell, text.c_str());
        };
        show(NameColumn, StatisticsRowName(row));
        show(PlayedColumn, std::to_string(record.played));
        show(WonColumn, std::to_string(record.won));
        show(WinRateColumn, std::to_string(record.WinPercent()) + "%");
        show(StreakColumn, std::to_string(record.streak));
        show(BestStreakColumn, std::to_string(record.bestStreak));
        show(BestScoreColumn, std::to_string(record.bestScore));
    };
    for (std::size_t row = 0; row < StatisticsRows.size(); ++row) showRow(row, DealKind::Shuffled);
    for (std::size_t row : winnableRows) showRow(row, DealKind::Winnable);
}
