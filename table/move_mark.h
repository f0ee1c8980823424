// A move shown on the table without being made (a hint): the cards to move and the place they
// go, each in the outline the keys' focus is drawn with.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "table/table_forward.h"

class TTableView;

class MoveMark {
public:
    explicit MoveMark(TTableView& view);

    // Card `card` of `from` and the cards on it (0: the top card), and the top card of `to`
    // (the pile's place when it is empty); one outline when `to` is `from` (a click).
    void Show(GenPileOfCards& from, std::uint16_t card, GenPileOfCards& to);
    void Clear();
    bool Shown() const;
    // In view coordinates; empty while nothing is shown.
    RECT CardsRect() const { return cards; }
    RECT TargetRect() const { return target; }
    // Draws the outlines that cross the table region r into dc, which shows r.
    void Paint(HDC dc, const RECT& r);

private:
    TTableView& view;
    RECT cards{};
    RECT target{};
};
