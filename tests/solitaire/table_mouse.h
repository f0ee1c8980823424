// The player's mouse on the table view, in table coordinates. Time passes between gestures so
// no two clicks pair into a double click.
#pragma once

#include <cstdint>
#include <string>

#include "platform/testing.h"
#include "table/pile_help_dialog.h"
#include "table/table_pile.h"
#include "table/table_view.h"

void DragOnTable(HWND table, POINT from, POINT to);
void ClickOnTable(HWND table, POINT at,
                  platform::testing::Button button = platform::testing::Button::Left);
// The second press of a double click lifts nothing, so its release reaches the pile as a click.
void DoubleClickOnTable(HWND table, POINT at);
// Where card i shows: its centre when it is the top card, else its uncovered strip.
POINT Visible(GenPileOfCards& pile, std::uint16_t i);
// Where a card dropped on the pile lands: its top card, or its empty place.
POINT DropPoint(GenPileOfCards& pile);
// The rules line of the information dialog a right click on the pile opens.
std::string RulesShownOnRightClick(HWND table, GenPileOfCards& pile);
