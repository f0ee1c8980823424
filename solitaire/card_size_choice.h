// Which card size a game is dealt with: its own, or the extra-large cards when the player asked
// for them and the table has room for the game's rows and columns of them.
#pragma once

#include <cstdint>

#include "presentation/card_metrics.h"

class SolGameBase;

// Whether `rows` x `columns` cards of the size, with the gaps between piles and the table's
// margin all round, fit a table of width x height pixels.
bool TableHasRoomFor(TCardSize size, std::uint16_t columns, std::uint16_t rows, int width,
                     int height);
// The size to deal the game with on the current table.
TCardSize DealtCardSize(SolGameBase& game);
