/*
 * Outlines a suggested move without touching the piles. Show stores two rectangles, repaints them
 * and starts a timer; Paint draws what is stored, and Clear, called directly or by the timer,
 * empties both. A non-empty cards rectangle is what counts as shown.
 */
#include "table/move_mark.h"

#include "platform/gdi.h"
#include "platform/user.h"
#include "table/table_keyboard.h"
#include "table/table_pile.h"
#include "table/table_view.h"

namespace {

RECT RunRect(GenPileOfCards& pile, std::uint16_t card) {
    const std::uint16_t count = pile.Count();
    if (count == 0) return pile.CardRect(1);
    // With 5 cards, card 3 joins the rectangles of 3 to 5, while 0 or 9 means the top card, 5.
    const std::uint16_t first = card == 0 || card > count ? count : card;
    RECT r = pile.CardRect(first);
    for (std::uint16_t i = first; i <= count; ++i) {
        const RECT c = pile.CardRect(i);
        UnionRect(&r, &r, &c);
    }
    return r;
}

void PaintOne(HDC dc, const RECT& outline, const RECT& r) {
    RECT both;
    if (IsRectEmpty(&outline) || !IntersectRect(&both, &outline, &r)) return;
    RECT frame = outline;
    OffsetRect(&frame, -r.left, -r.top);
    DrawTableOutline(dc, frame);
}

} // namespace

MoveMark::MoveMark(TTableView& owner) : view(owner) {}

void MoveMark::Show(GenPileOfCards& from, std::uint16_t card, GenPileOfCards& to) {
    // Drops the earlier target, which would otherwise stay when both piles are the same.
    Clear();
    cards = OutlineAround(RunRect(from, card), view.Handle);
    if (&to != &from) target = OutlineAround(RunRect(to, 0), view.Handle);
    view.RefreshArea(cards);
    if (!IsRectEmpty(&target)) view.RefreshArea(target);
    if (view.Handle) SetTimer(view.Handle, TimerId, ShownMs, nullptr);
}

void MoveMark::Clear() {
    const RECT oldCards = cards, oldTarget = target;
    // Emptied before the repaint, so Paint finds no outline to draw over the old areas.
    cards = RECT{};
    target = RECT{};
    if (view.Handle && !IsRectEmpty(&oldCards)) KillTimer(view.Handle, TimerId);
    if (!IsRectEmpty(&oldCards)) view.RefreshArea(oldCards);
    if (!IsRectEmpty(&oldTarget)) view.RefreshArea(oldTarget);
}

bool MoveMark::Shown() const { return !IsRectEmpty(&cards); }

void MoveMark::OnTimer(UINT_PTR id) {
    if (id == TimerId) Clear();
}

void MoveMark::Paint(HDC dc, const RECT& r) {
    PaintOne(dc, cards, r);
    PaintOne(dc, target, r);
}
