// Whether the player has moved a card since the deal. The table as dealt is kept and compared
// with the table now: every card of every pile, with its face, in the order the piles are
// registered. A move that is taken back by hand (a card dragged out and back) leaves it as
// dealt.
#pragma once

#include <vector>

#include "cards/card_value.h"

class DealWatch {
public:
    // The deal is complete on the table.
    void Dealt();
    // Some card lies elsewhere than the deal put it, or shows its other face.
    bool PlayerHasMoved() const;

private:
    std::vector<std::vector<TCard>> dealtTable;
};
