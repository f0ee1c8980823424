#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "cards/deck_of_cards.h"
#include "cards/random.h"
#include "pile_test_support.h"

namespace {

using Cards = std::vector<TCard>;

// The first outputs of the generator's reference implementation for seed 42 on stream 54:
// the sequence is fixed by definition, not by whichever standard library we are built with.
TEST(Random, MatchesTheReferenceSequence) {
    SeedRandom(42);
    const std::array<std::uint32_t, 6> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                   0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (std::uint32_t word : expected) EXPECT_EQ(RandomWord(), word);
}

TEST(Random, DrawsStayBelowTheBound) {
    SeedRandom(7);
    for (std::uint32_t n : {1u, 2u, 3u, 52u, 0x80000001u, 0xFFFFFFFFu}) {
        for (int k = 0; k < 1000; ++k) ASSERT_LT(RandomBelow(n), n) << n;
    }
    EXPECT_EQ(RandomBelow(0), 0u);
}

// 2^31 + 1 is the bound at which a plain multiply-and-shift is most biased: about half the
// outputs would map to 0. With rejection both halves of the range come up equally often.
TEST(Random, DrawBelowIsUnbiasedForAnAwkwardBound) {
    SeedRandom(11);
    constexpr std::uint32_t n = 0x80000001u;
    int low = 0;
    constexpr int draws = 20000;
    for (int k = 0; k < draws; ++k) low += RandomBelow(n) < n / 2;
    EXPECT_NEAR(low, draws / 2, draws / 40);
}

TEST(Random, SmallBoundsAreUniform) {
    SeedRandom(3);
    std::array<int, 6> counts{};
    constexpr int draws = 60000;
    for (int k = 0; k < draws; ++k) ++counts[RandomBelow(6)];
    for (int count : counts) EXPECT_NEAR(count, draws / 6, draws / 100);
}

TEST(Shuffle, SameSeedSameDeal) {
    DeckOfCards first(52), second(52);
    first.Fill(false);
    second.Fill(false);
    SeedRandom(2024);
    first.Shuffle();
    SeedRandom(2024);
    second.Shuffle();
    EXPECT_EQ(CardsOf(first), CardsOf(second));

    Cards sorted = CardsOf(first);
    std::sort(sorted.begin(), sorted.end());
    DeckOfCards fresh(52);
    fresh.Fill(false);
    EXPECT_EQ(sorted, CardsOf(fresh)) << "a shuffle only rearranges";
    EXPECT_NE(CardsOf(first), CardsOf(fresh));
}

// "3C" for the Three of Clubs, face down as a deck holds it.
TCard CardNamed(std::string_view name) {
    return MakeCard(TPip(PipLetters.find(name[0])), TSuit(SuitLetters.find(name[1])));
}

// A seed must give the same deal on every machine; this deal, bottom first, is the one
// ours gives.
TEST(Shuffle, SeededDealIsFixed) {
    DeckOfCards deck(52);
    deck.Fill(false);
    SeedRandom(1);
    deck.Shuffle();
    const char* const expected[] = {
        "3C", "2D", "QC", "6D", "JH", "KD", "4D", "3S", "4H", "KS", "5D", "5H", "AH",
        "KH", "2S", "9H", "KC", "5C", "TD", "7D", "JC", "7C", "9S", "4S", "QD", "JS",
        "2H", "6H", "9D", "TS", "8D", "JD", "9C", "TH", "7H", "AS", "AD", "4C", "QH",
        "6C", "6S", "2C", "AC", "TC", "3D", "8H", "3H", "QS", "8S", "5S", "7S", "8C"};
    Cards expectedCards;
    for (const char* name : expected) expectedCards.push_back(CardNamed(name));
    EXPECT_EQ(CardsOf(deck), expectedCards);
}

// Nothing to shuffle means nothing drawn: the next word is the seed's first.
TEST(Shuffle, ZeroOrOneCardDrawsNoRandomNumber) {
    SeedRandom(5);
    const std::uint32_t firstWord = RandomWord();
    for (int cards = 0; cards <= 1; ++cards) {
        PileOfCards pile(52);
        if (cards == 1) pile.PushCard(MakeCard(4, 2));
        SeedRandom(5);
        pile.Shuffle();
        EXPECT_EQ(RandomWord(), firstWord) << cards << " cards";
        EXPECT_EQ(pile.Count(), cards);
        if (cards == 1) {
            EXPECT_EQ(pile.Top(), MakeCard(4, 2));
        }
    }
}

// Five passes of count / 2 transpositions, two draws each.
TEST(Shuffle, DrawsTwoNumbersPerTransposition) {
    PileOfCards pile(52);
    pile.Fill(false);
    SeedRandom(9);
    pile.Shuffle();
    const std::uint32_t after = RandomWord();
    SeedRandom(9);
    for (int k = 0; k < 5 * 26 * 2; ++k) RandomBelow(52);
    EXPECT_EQ(RandomWord(), after);
}

// Every card reaches every position, and no place is far from its fair share.
TEST(Shuffle, MovesEveryCardEverywhere) {
    constexpr int shuffles = 5000;
    constexpr double fair = shuffles / 52.0;
    std::array<std::array<int, 52>, 52> seen{};
    SeedRandom(77);
    DeckOfCards deck(52);
    for (int s = 0; s < shuffles; ++s) {
        deck.Empty();
        deck.Fill(false);
        deck.Shuffle();
        for (std::uint16_t i = 1; i <= 52; ++i) {
            const TCard card = deck.CardAt(i);
            ++seen[PipOf(card) * 4 + SuitOf(card)][i - 1];
        }
    }
    for (int card = 0; card < 52; ++card) {
        for (int place = 0; place < 52; ++place) {
            const int count = seen[card][place];
            ASSERT_GT(count, fair / 2) << "card " << card << " place " << place;
            ASSERT_LT(count, fair * 2) << "card " << card << " place " << place;
        }
    }
}

} // namespace

// Any point of the sequence has a seed that starts it there, so a deal anywhere in a run can
// be named and dealt again.
TEST(Random, TheSeedOfNowContinuesTheSequence) {
    for (std::uint64_t seed : {0ull, 1ull, 20240611ull, 0xFFFFFFFFFFFFFFFFull}) {
        SeedRandom(seed);
        EXPECT_EQ(SeedOfNow(), seed);
        for (int k = 0; k < 1000; ++k) RandomWord();
        const std::uint64_t now = SeedOfNow();
        std::vector<std::uint32_t> ahead;
        for (int k = 0; k < 8; ++k) ahead.push_back(RandomWord());
        SeedRandom(now);
        for (std::uint32_t word : ahead) EXPECT_EQ(RandomWord(), word) << seed;
    }
}
