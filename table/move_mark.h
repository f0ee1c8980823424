// A move shown on the table without being made (a hint): the cards to move and the place they
// go, each in the outline the keys' focus is drawn with, for a moment (or until the next
// press, key or command clears it).
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "table/table_forward.h"

class TTableView;

class MoveMark {
public:
    explicit MoveMark(TTableView& view);

    // How long a mark shows: long enough to find it on the table and see where it goes.
    static constexpr UINT ShownMs = 2000;
    // The view's timer that takes the mark away; its WM_TIMER reaches OnTimer.
    static constexpr UINT_PTR TimerId = 1;

    // Card `card` of `from` and the cards on it (0: the top card), and the top card of `to`
    // (the pile's place when it is empty); one outline when `to` is `from` (a click).
    void Show(GenPileOfCards& from, std::uint16_t card, GenPileOfCards& to);
    void Clear();
    bool Shown() const;
    // The view's timer `id` fired: the mark's moment is over.
    void OnTimer(UINT_PTR id);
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
