/*
 * Keeps cards in cards_[1..Count()], bottom to top, and works by shifting, swapping or changing
 * the count. Growth ends in PushCard, which checks the limit; Add is the virtual way to it, so
 * TakeAllFrom and CopyAllTo obey a subclass's rule while Fill bypasses it. Lowering the count
 * leaves old bytes behind, out of reach of CardAt and CardPtr.
 */
#include "cards/pile_of_cards.h"

#include <utility>

#include "cards/random.h"

// Capacity 52 gives 53 places; 65535 asks for 65536, which the card set cuts to 425.
PileOfCards::PileOfCards(std::uint16_t capacity)
    : capacity_(capacity), cards_(std::uint32_t(capacity) + 1) {}

PileOfCards::~PileOfCards() = default;

bool PileOfCards::IsFaceDown() const { return true; }

TCard PileOfCards::Top() const { return CardAt(Count()); }

TCard PileOfCards::CardAt(std::uint16_t i) const {
    return (i >= 1 && i <= Count()) ? cards_[i] : NO_CARD;
}

TCard PileOfCards::RemoveAt(std::uint16_t i) {
    const std::uint16_t count = Count();
    if (i < 1 || i > count) return NO_CARD;
    const TCard card = cards_[i];
    // Taking card 2 of 4 moves 3 to 2, then 4 to 3.
    for (std::uint16_t j = i; j < count; ++j) cards_[j] = cards_[j + 1];
    cards_.SetCount(count - 1);
    return card;
}

TCard PileOfCards::Pop() {
    const std::uint16_t count = Count();
    if (count == 0) return NO_CARD;
    cards_.SetCount(count - 1);
    // The popped card still lies in its old place; the index check allows this because it tests
    // Places(), not Count().
    return cards_[count];
}

void PileOfCards::Add(TCard card) { PushCard(card); }

void PileOfCards::Shuffle() { ShuffleInPasses(ShufflePasses); }

void PileOfCards::DiscardTop() {
    if (Count() > 0) Pop();
}

// Popping from the top reverses the order; cards that find this pile full are lost.
void PileOfCards::TakeAllFrom(PileOfCards& source) {
    // Taking from itself would never run dry.
    if (&source == this) return;
    while (source.Count() > 0) Add(source.Pop());
}

void PileOfCards::Flip(std::uint16_t i) {
    if (TCard* card = CardPtr(i)) *card = TurnedOver(*card);
}

void PileOfCards::FlipTop() { Flip(Count()); }

TCard* PileOfCards::CardPtr(std::uint16_t i) {
    return (i >= 1 && i <= Count()) ? &cards_[i] : nullptr;
}

void PileOfCards::PushCard(TCard card) {
    if (IsFull()) return;
    const auto count = std::uint16_t(Count() + 1);
    cards_[count] = card;
    cards_.SetCount(count);
}

void PileOfCards::Fill(bool withJoker) {
    // A last pack that does not fit is cut short at the limit. A capacity beyond the largest
    // card set stops at the full set.
    while (Count() < capacity_ && !IsFull()) {
        // With capacity 60 and no Joker, the second pack stops at 61 cards.
        for (int n = 0; n < PackSize(withJoker); ++n) PushCard(PackCard(n));
    }
}

bool PileOfCards::AllNull() const {
    for (std::uint16_t i = 1; i <= Count(); ++i) {
        if (cards_[i] != NO_CARD) return false;
    }
    return true;
}

void PileOfCards::CopyAllTo(PileOfCards& dest) {
    // Copying into itself would add its own cards and then forget them all.
    if (&dest == this) return;
    for (std::uint16_t i = 1; i <= Count(); ++i) dest.Add(CardAt(i));
    Empty();
}

void PileOfCards::TurnOver() {
    const std::uint16_t count = Count();
    // With five cards, 1 and 5 then 2 and 4 change places; the middle one only flips.
    for (std::uint16_t i = 1; i <= count / 2; ++i) std::swap(cards_[i], cards_[count - i + 1]);
    for (std::uint16_t i = 1; i <= count; ++i) Flip(i);
}

void PileOfCards::ShuffleInPasses(std::uint16_t passes) {
    const std::uint16_t count = Count();
    const std::uint16_t half = count / 2;
    for (std::uint16_t pass = 0; pass < passes; ++pass) {
        // 52 cards give 26 swaps a pass, 130 over the five passes of Shuffle; r1 may equal r2.
        for (std::uint16_t k = 0; k < half; ++k) {
            const auto r1 = std::uint16_t(RandomBelow(count));
            const auto r2 = std::uint16_t(RandomBelow(count));
            std::swap(cards_[std::uint16_t(r2 + 1)], cards_[std::uint16_t(r1 + 1)]);
        }
    }
}
