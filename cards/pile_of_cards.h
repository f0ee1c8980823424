// The one container of cards: an ordered stack with a fixed capacity, index 1 the bottom.
#pragma once

#include <cstdint>
#include <string>

#include "cards/card_set.h"
#include "cards/card_value.h"

// A pile holds up to capacity + 1 cards: Add accepts a card while it holds at most capacity.
// Requests outside its limits are quiet: a full pile drops the card, and reading or taking
// outside 1..Count() changes nothing and answers NO_CARD.
class PileOfCards {
public:
    explicit PileOfCards(std::uint16_t capacity);
    PileOfCards(const PileOfCards&) = delete;
    PileOfCards& operator=(const PileOfCards&) = delete;

    // Virtual operations, in slot order (slot 0 is the destructor).
    virtual ~PileOfCards();
    virtual bool IsFaceDown() const;
    virtual TCard Top() const;
    virtual TCard CardAt(std::uint16_t i) const;
    virtual TCard RemoveAt(std::uint16_t i);
    virtual TCard Pop();
    virtual void Add(TCard card);
    virtual void Shuffle();
    virtual void DiscardTop();
    virtual void TakeAllFrom(PileOfCards& source);
    virtual void Flip(std::uint16_t i);
    virtual void FlipTop();

    std::uint16_t Count() const { return cards_.Count(); }
    std::uint16_t Capacity() const { return capacity_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const TCardSet& Cards() const { return cards_; }

    // Card i for an in-place change; nullptr outside 1..Count().
    TCard* CardPtr(std::uint16_t i);
    // Forgets every card.
    void Empty() { cards_.SetCount(0); }
    // Puts a card on top within the limit, with no subclass rule.
    void PushCard(TCard card);
    // While Count() < Capacity(), appends one complete pack in pack order.
    void Fill(bool withJoker);
    bool IsNullAt(std::uint16_t i) const { return CardAt(i) == NO_CARD; }
    bool AllNull() const;
    bool IsFaceDownAt(std::uint16_t i) const { return IsCardFaceDown(CardAt(i)); }
    bool IsFaceUpAt(std::uint16_t i) const { return IsCardFaceUp(CardAt(i)); }
    TCard Remove(std::uint16_t i) { return RemoveAt(i); }
    // Adds every card to dest, bottom first, through dest's Add; then this pile is empty.
    void CopyAllTo(PileOfCards& dest);
    // Turns the pile over as a whole: the order reverses and every card flips.
    void TurnOver();
    // Each pass makes Count() / 2 random transpositions; fewer than two cards draw nothing.
    void ShuffleInPasses(std::uint16_t passes);

    static constexpr std::uint16_t ShufflePasses = 5;

private:
    bool IsFull() const { return cards_.Count() >= cards_.Places(); }

    std::uint16_t capacity_;
    std::string name_;
    TCardSet cards_;
};
