/*
 * Changes and measures a pile's card list and repaints what a change touches. Card places come
 * from (X, Y) and the fan offsets through CardDX and CardDY, and the pile's rectangle is built
 * from those places. Taking a card off or filling a hole measures that rectangle first, changes
 * the list, then hands the old rectangle to RefreshUnion. A hole is a NO_CARD entry that still
 * holds a position, so Count and IsEmpty answer different questions. The rule methods are defaults
 * for derived piles: room alone is enough to accept a card, and nothing can be dragged.
 */
#include "table/table_pile.h"

#include <algorithm>

#include "framework/window_helpers.h"
#include "presentation/card_images.h"
#include "presentation/card_sounds.h"
#include "table/table_view.h"

namespace {
// How long a freshly turned card stays in view before play goes on.
constexpr std::int16_t TurnUpPauseMs = 100;
} // namespace

GenPileOfCards::GenPileOfCards(ITableView* view, PileOfCards* cards, std::uint16_t style,
                               std::int16_t fanX, std::int16_t fanY)
    : Hotspot(view, 0, 0, CardWidth(), CardHeight()),
      Outlined((style & PILE_OUTLINED) != 0),
      Cards(cards),
      FanX(fanX),
      FanY(fanY) {}

// The raw pointer in Cards is set by the delegated constructor before ownership moves into
// ownedCards; moving a unique_ptr keeps the address, so Cards stays valid as long as the pile
// lives.
GenPileOfCards::GenPileOfCards(ITableView* view, std::unique_ptr<PileOfCards> cards,
                               std::uint16_t style, std::int16_t fanX, std::int16_t fanY)
    : GenPileOfCards(view, cards.get(), style, fanX, fanY) {
    ownedCards = std::move(cards);
}

GenPileOfCards::~GenPileOfCards() = default;

std::uint8_t GenPileOfCards::Kind() { return KIND_PILE; }

std::uint16_t GenPileOfCards::Count() const { return Cards ? Cards->Count() : 0; }

bool GenPileOfCards::HasRoomFor(std::uint32_t cards) const {
    return Cards && Count() + cards <= Cards->Capacity();
}

RECT GenPileOfCards::CardRect(std::uint16_t i) {
    const auto left = std::int16_t(X + CardDX(i));
    const auto top = std::int16_t(Y + CardDY(i));
    return RECT{left, top, std::int16_t(left + CardWidth()), std::int16_t(top + CardHeight())};
}

// Starts from the base card, so a pile without cards still has a rectangle one card in size. The
// left and top are lowered too because a fan may be negative: with X = 10, width 70, FanX = -20
// and three cards, the offsets 0, -20 and -40 give left -30 and right 80.
void GenPileOfCards::GetRect(RECT& r) {
    const std::int16_t w = CardWidth();
    const std::int16_t h = CardHeight();
    std::int16_t left = std::int16_t(X), top = std::int16_t(Y);
    std::int16_t right = std::int16_t(X + w), bottom = std::int16_t(Y + h);
    // Holes keep their place in the layout, so they count here too.
    for (std::uint16_t i = 1; i <= Count(); ++i) {
        const auto cardLeft = std::int16_t(X + CardDX(i));
        const auto cardTop = std::int16_t(Y + CardDY(i));
        left = std::min(left, cardLeft);
        top = std::min(top, cardTop);
        right = std::max(right, std::int16_t(cardLeft + w));
        bottom = std::max(bottom, std::int16_t(cardTop + h));
    }
    r = RECT{left, top, right, bottom};
}

bool GenPileOfCards::IsFaceDown() { return Cards ? Cards->IsFaceDown() : true; }

bool GenPileOfCards::CanAccept(TCard) { return HasRoomFor(1); }

std::int16_t GenPileOfCards::GetX() { return std::int16_t(X); }
std::int16_t GenPileOfCards::GetY() { return std::int16_t(Y); }

// Card 1 lies at offset 0; with FanX = 15, card 4 lies at 45. The index Count + 1 is valid as
// well: CompleteDrop uses it for the place where an added card lands.
std::int16_t GenPileOfCards::CardDX(std::uint16_t i) { return std::int16_t((i - 1) * FanX); }
std::int16_t GenPileOfCards::CardDY(std::uint16_t i) { return std::int16_t((i - 1) * FanY); }

bool GenPileOfCards::IsFoundation() { return false; }

// Not the same as Count() == 0: while the only card is being dragged its hole remains, so Count is
// 1 and the pile is still empty.
bool GenPileOfCards::IsEmpty() { return !Cards || Cards->AllNull(); }

bool GenPileOfCards::CanDragCard(std::uint16_t) { return false; }
bool GenPileOfCards::CanDragRun(std::uint16_t) { return false; }

void GenPileOfCards::RemoveTopCard() {
    RECT before;
    GetRect(before);
    Cards->DiscardTop();
    RefreshUnion(before);
}

TCard GenPileOfCards::TakeTopCard() {
    if (Count() == 0) return NO_CARD;
    const TCard card = TopCard();
    RemoveTopCard();
    return card;
}

TCard GenPileOfCards::TopCard() { return Cards ? Cards->Top() : NO_CARD; }

bool GenPileOfCards::TopCardFaceDown() { return !IsEmpty() && IsCardFaceDown(TopCard()); }
bool GenPileOfCards::TopCardFaceUp() { return !IsEmpty() && IsCardFaceUp(TopCard()); }

// The hook runs once the card is in the list but before the repaint, so an override sees the new
// top card.
void GenPileOfCards::AddCard(TCard card) {
    if (!Cards) return;
    Cards->Add(card);
    OnCardAdded();
    Redraw();
}

void GenPileOfCards::OnCardAdded() {}

void GenPileOfCards::SendTopCardTo(GenPileOfCards& target) { MoveTopCardTo(target); }

void GenPileOfCards::Clear() {
    while (Count() > 0) RemoveTopCard();
}

void GenPileOfCards::TurnOver() {
    if (!Cards) return;
    Cards->TurnOver();
    Redraw();
}

void GenPileOfCards::FlipCard(std::uint16_t i) {
    if (!Cards) return;
    Cards->Flip(i);
    DrawCardNow(i);
    PlayFlickSound();
}

void GenPileOfCards::FlipTopCard() { FlipCard(Count()); }

void GenPileOfCards::OnRightClick() {}

void GenPileOfCards::SetPosition(std::int16_t x, std::int16_t y) {
    X = x;
    Y = y;
}

void GenPileOfCards::GiveTopCardTo(GenPileOfCards& target) { target.AddCard(TakeTopCard()); }

void GenPileOfCards::TurnUpTopCard() {
    FlipTopCard();
    Delay(TurnUpPauseMs);
}

void GenPileOfCards::OnClick() {
    if (TopCardFaceUp()) AutoMove();
}

// On a pile without cards this passes index 0, which MoveCardTo rejects.
void GenPileOfCards::MoveTopCardTo(GenPileOfCards& target) { MoveCardTo(Count(), target); }

void GenPileOfCards::AutoMove() {
    TCollectionOfHotspots* hotspots = HotspotsOf(OwnerView);
    if (!hotspots || IsEmpty()) return;
    const TCard card = TopCard();
    // The scan runs from the last registered pile, so the last accepting foundation wins.
    Hotspot* found = hotspots->LastThat([card](Hotspot& h) {
        // The cast below relies on this test, since the collection holds other hotspots too.
        if (!h.IsPile()) return false;
        auto& pile = static_cast<GenPileOfCards&>(h);
        return pile.IsFoundation() && pile.CanAccept(card);
    });
    if (found) MoveTopCardTo(static_cast<GenPileOfCards&>(*found));
}

void GenPileOfCards::Shuffle() {
    if (Cards) Cards->Shuffle();
}

void GenPileOfCards::MoveAllTo(GenPileOfCards& target) {
    // Both lists are checked before Hide, so an early return cannot leave the pile hidden.
    if (!Cards || !target.Cards) return;
    Hide();
    Cards->CopyAllTo(*target.Cards);
    target.Redraw();
    Show();
}

void GenPileOfCards::SetDescription(std::string_view text) { Description = std::string(text); }

void GenPileOfCards::AppendDescription(std::string_view text) {
    if (text.empty()) return;
    if (Description.empty()) {
        SetDescription(text);
        return;
    }
    if (Description.back() == '.') Description += ' ';
    Description += text;
}

// With three positions and a hole at 2 the answer is 2; with no hole it is 4, and on an empty pile
// 1. CompleteDrop reads a result above Count as "add on top" and any other as "put back into this
// hole".
std::uint16_t GenPileOfCards::FirstHole() const {
    const std::uint16_t count = Count();
    for (std::uint16_t i = 1; i <= count; ++i) {
        if (Cards->IsNullAt(i)) return i;
    }
    return std::uint16_t(count + 1);
}

void GenPileOfCards::PutIntoHole(std::uint16_t i, TCard card) {
    RECT before;
    GetRect(before);
    if (TCard* place = Cards ? Cards->CardPtr(i) : nullptr) *place = card;
    RefreshUnion(before);
}

// Closes the gap a single dragged card left behind once it lands on another pile. Without a hole
// nothing is changed or repainted.
void GenPileOfCards::RemoveFirstHole() {
    const std::uint16_t hole = FirstHole();
    if (hole > Count()) return;
    RECT before;
    GetRect(before);
    Cards->Remove(hole);
    RefreshUnion(before);
}

void GenPileOfCards::RefreshUnion(const RECT& r) {
    RECT now;
    GetRect(now);
    RECT both;
    UnionRect(&both, &r, &now);
    if (OwnerView) OwnerView->RefreshArea(both);
}
