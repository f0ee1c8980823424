// One complete pack as a fixed record: up to 53 cards, index 1 the first in pack order.
#pragma once

#include <array>
#include <cstdint>

#include "cards/card_value.h"

class PackOfCards {
public:
    static constexpr std::uint8_t MaxCards = 53;

    explicit PackOfCards(bool withJoker);

    std::uint8_t Count() const { return count_; }
    // Card i, 1-based; NO_CARD outside 1..Count().
    TCard CardAt(std::uint8_t i) const { return (i >= 1 && i <= count_) ? cards_[i - 1] : NO_CARD; }
    // Does nothing once the pack holds 53 cards.
    void Add(TCard card);
    // Removes every card whose pip is in the set, keeping the order of the rest.
    void RemovePips(const TPips& pips);

private:
    std::uint8_t count_ = 0;
    std::array<TCard, MaxCards> cards_{};
};
