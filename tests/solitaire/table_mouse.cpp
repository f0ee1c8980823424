/*
 * Turns drags, clicks and double clicks on the table into platform input. Each gesture first moves
 * the clock on, then sends the mouse, then runs the queue until idle, so the table has reacted
 * when the call returns. The points to aim at come from the piles' card rectangles.
 */
#include "table_mouse.h"

namespace {

// Long enough that two presses never pair into a double click.
constexpr DWORD GestureGapMs = 1000;

POINT Centre(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

} // namespace

void DragOnTable(HWND table, POINT from, POINT to) {
    platform::testing::AdvanceClock(GestureGapMs);
    platform::testing::Drag(table, from, to);
    platform::testing::RunUntilIdle();
}

void ClickOnTable(HWND table, POINT at, platform::testing::Button button) {
    platform::testing::AdvanceClock(GestureGapMs);
    platform::testing::Click(table, at.x, at.y, button);
    platform::testing::RunUntilIdle();
}

void DoubleClickOnTable(HWND table, POINT at) {
    platform::testing::AdvanceClock(GestureGapMs);
    platform::testing::DoubleClick(table, at.x, at.y);
    platform::testing::RunUntilIdle();
}

POINT Visible(GenPileOfCards& pile, std::uint16_t i) {
    // An index of 0 means the empty place, whose rectangle is asked for as card 1.
    if (i == 0 || i >= pile.Count()) return Centre(pile.CardRect(i == 0 ? 1 : i));
    const RECT r = pile.CardRect(i);
    const RECT above = pile.CardRect(std::uint16_t(i + 1));
    // Halfway between the two cards' edges: lefts at 100 and 120 give x 110.
    const int x = above.left > r.left ? (r.left + above.left) / 2 : (r.left + r.right) / 2;
    const int y = above.top > r.top ? (r.top + above.top) / 2 : (r.top + r.bottom) / 2;
    return POINT{x, y};
}

POINT DropPoint(GenPileOfCards& pile) {
    return Centre(pile.CardRect(pile.Count() == 0 ? 1 : pile.Count()));
}

std::string RulesShownOnRightClick(HWND table, GenPileOfCards& pile) {
    std::string rules;
    // Set before the click that opens the dialog; rules stays empty if none opens.
    platform::testing::OnNextModal([&rules](HWND dialog) {
        char text[1024] = {};
        GetDlgItemText(dialog, PileHelpRulesText, text, sizeof text);
        rules = text;
        EndDialog(dialog, IDOK);
    });
    ClickOnTable(table, Visible(pile, pile.Count()), platform::testing::Button::Right);
    return rules;
}
