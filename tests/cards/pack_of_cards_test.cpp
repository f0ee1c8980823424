/*
 * Checks a single pack through its one-based positions, its limit of 53 cards and the removal of
 * whole pips.
 */
#include <gtest/gtest.h>

#include "cards/pack_of_cards.h"

namespace {

TEST(PackOfCards, HoldsOnePackInPackOrder) {
    const PackOfCards plain(false), withJoker(true);
    EXPECT_EQ(plain.Count(), 52);
    EXPECT_EQ(withJoker.Count(), 53);
    EXPECT_EQ(plain.CardAt(1), MakeCard(0, 0));
    EXPECT_EQ(plain.CardAt(52), MakeCard(12, 3));
    EXPECT_EQ(withJoker.CardAt(53), JOKER_CARD);
    EXPECT_EQ(plain.CardAt(53), NO_CARD);
}

TEST(PackOfCards, DropsCardsPastFiftyThree) {
    PackOfCards pack(true);
    pack.Add(MakeCard(0, 0));
    EXPECT_EQ(pack.Count(), 53);
    EXPECT_EQ(pack.CardAt(53), JOKER_CARD);
}

TEST(PackOfCards, RemovePipsKeepsTheOrderOfTheRest) {
    PackOfCards pack(true);
    TPips pips;
    // Pips 0 and 12 take four cards each and 13 takes the joker, so 53 - 9 leaves 44, and the
    // first card left has pip 1.
    pips.set(0).set(12).set(13);
    pack.RemovePips(pips);
    ASSERT_EQ(pack.Count(), 44);
    EXPECT_EQ(pack.CardAt(1), MakeCard(1, 0));
    EXPECT_EQ(pack.CardAt(2), MakeCard(1, 1));
    EXPECT_EQ(pack.CardAt(44), MakeCard(11, 3));
}

} // namespace
