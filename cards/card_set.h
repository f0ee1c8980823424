// The card-set record a pile keeps its cards in: a count and cards[1..count], index 1 the
// bottom. It allocates only the places its owner asks for.
#pragma once

#include <cassert>
#include <cstdint>
#include <memory>

#include "cards/card_value.h"

class TCardSet {
public:
    // The largest card set there can be.
    static constexpr std::uint16_t MaxPlaces = 425;

    explicit TCardSet(std::uint32_t places)
        : places_(std::uint16_t(places < MaxPlaces ? places : MaxPlaces)),
          cards_(std::make_unique<TCard[]>(places_)) {}

    std::uint16_t Count() const { return count_; }
    void SetCount(std::uint16_t count) {
        assert(count <= places_);
        count_ = count;
    }
    std::uint16_t Places() const { return places_; }

    // Card i, 1-based; i must lie in 1..Places().
    TCard& operator[](std::uint16_t i) {
        assert(i >= 1 && i <= places_);
        return cards_[i - 1];
    }
    TCard operator[](std::uint16_t i) const {
        assert(i >= 1 && i <= places_);
        return cards_[i - 1];
    }

private:
    std::uint16_t count_ = 0;
    std::uint16_t places_;
    std::unique_ptr<TCard[]> cards_;
};
using PCardSet = TCardSet*;
