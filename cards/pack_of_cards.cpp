/*
 * Builds one pack in pack order through Add, and removes pips by compacting the array in place.
 */
#include "cards/pack_of_cards.h"

PackOfCards::PackOfCards(bool withJoker) {
    for (int n = 0; n < PackSize(withJoker); ++n) Add(PackCard(n));
}

void PackOfCards::Add(TCard card) {
    if (count_ < MaxCards) cards_[count_++] = card;
}

void PackOfCards::RemovePips(const TPips& pips) {
    std::uint8_t kept = 0;
    for (std::uint8_t i = 0; i < count_; ++i) {
        const TPip pip = PipOf(cards_[i]);
        // NO_CARD has pip 15 and test throws past 13, so such cards are kept.
        if (pip < pips.size() && pips.test(pip)) continue;
        cards_[kept++] = cards_[i];
    }
    count_ = kept;
}
