// What must hold of the table whatever the player did: every card of the deck lies on it
// exactly once (the card or run being carried counts), no pile holds more than it may, no
// place is left empty inside a pile once nothing is carried, and the score box shows the
// game's count.
#pragma once

#include <string>
#include <vector>

// Each fault found, in words; empty when the table is whole.
std::vector<std::string> TableFaults();
// The piles and the carried cards, one line each, for the report of a failing seed.
std::string DescribeTable();
