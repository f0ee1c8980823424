/*
 * Builds small piles and decks, runs operations on them and compares the resulting cards, bottom
 * first, with literal lists. Positions count from 1, and one outside the pile yields NO_CARD, or a
 * null pointer from CardPtr. Tables of cases drive filling, turning over and removing; the other
 * tests cover limits, moves, holes and ownership. DeckOfCards is tested beside PileOfCards because
 * it turns cards face down where a plain pile keeps their face.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cards/deck_of_cards.h"
#include "cards/pile_of_cards.h"
#include "pile_test_support.h"
#include "tests/support/case_name.h"

namespace {

using Cards = std::vector<TCard>;

// MakeCard gives a face-down card, so a bare A, B or C in an expected list also states the face;
// FaceUp marks the other side.
const TCard A = MakeCard(0, 0);  // Ace of Clubs
const TCard B = MakeCard(6, 1);  // Seven of Diamonds
const TCard C = MakeCard(12, 3); // King of Spades

TEST(PileLimit, HoldsCapacityPlusOneAndDropsTheNext) {
    for (std::uint16_t capacity : {0, 1, 7, 52}) {
        PileOfCards pile(capacity);
        // The loop runs capacity + 1 times, so capacity 0 still takes one card. The extra card
        // differs from B in pip, suit and face, so a wrongly replaced top would show.
        for (int n = 0; n <= capacity; ++n) pile.Add(B);
        ASSERT_EQ(pile.Count(), capacity + 1);
        pile.Add(FaceUp(A));
        pile.PushCard(FaceUp(A));
        EXPECT_EQ(pile.Count(), capacity + 1);
        EXPECT_EQ(pile.Top(), B) << "capacity " << capacity;
    }
}

TEST(PileLimit, LargestCardSetStopsAtItsBound) {
    // Capacity + 1 would be one place more than a card set has, so here MaxPlaces itself is the
    // limit.
    PileOfCards pile(TCardSet::MaxPlaces);
    for (int n = 0; n < 500; ++n) pile.PushCard(A);
    EXPECT_EQ(pile.Count(), TCardSet::MaxPlaces);
}

TEST(Fill, OnePackInPackOrderFaceDown) {
    PileOfCards pile(52);
    pile.Fill(false);
    ASSERT_EQ(pile.Count(), 52);
    EXPECT_EQ(pile.CardAt(1), MakeCard(0, 0));
    EXPECT_EQ(pile.CardAt(2), MakeCard(0, 1));
    EXPECT_EQ(pile.CardAt(5), MakeCard(1, 0));
    EXPECT_EQ(pile.CardAt(52), MakeCard(12, 3));
    for (std::uint16_t i = 1; i <= 52; ++i) EXPECT_TRUE(pile.IsFaceDownAt(i)) << i;
}

struct FillCase {
    const char* name;
    std::uint16_t capacity;
    bool withJoker;
    std::uint16_t count;
    TCard top;
};

class FillSizes : public testing::TestWithParam<FillCase> {};

// A pack that does not fit is cut short at the limit of capacity + 1.
TEST_P(FillSizes, AppendsPacksUntilTheCapacityIsReached) {
    const FillCase& c = GetParam();
    PileOfCards pile(c.capacity);
    pile.Fill(c.withJoker);
    EXPECT_EQ(pile.Count(), c.count);
    EXPECT_EQ(pile.Top(), c.top);
}

// A new pack begins only while the count is below the capacity, so 0 stays empty although one
// place exists. With 60, the second pack adds 9 cards to reach 61; its ninth card has index 8,
// which is pip 8 / 4 = 2 and suit 0.
INSTANTIATE_TEST_SUITE_P(Capacities, FillSizes,
                         testing::Values(FillCase{"NoRoom", 0, false, 0, NO_CARD},
                                         FillCase{"TenCutAtEleven", 10, false, 11, MakeCard(2, 2)},
                                         FillCase{"PackWithJoker", 53, true, 53, JOKER_CARD},
                                         FillCase{"TwoPacks", 104, false, 104, MakeCard(12, 3)},
                                         FillCase{"SecondPackCut", 60, false, 61, MakeCard(2, 0)}),
                         CaseName<FillCase>);

TEST(Deck, TurnsEveryCardThatEntersFaceDown) {
    DeckOfCards deck(52);
    PileOfCards plain(52);
    deck.Add(FaceUp(B));
    plain.Add(FaceUp(B));
    EXPECT_EQ(deck.Top(), B);
    EXPECT_EQ(plain.Top(), FaceUp(B));

    PileOfCards source(52);
    PushAll(source, {FaceUp(A), FaceUp(C)});
    deck.TakeAllFrom(source);
    EXPECT_EQ(CardsOf(deck), (Cards{B, C, A}));
}

TEST(Deck, FullDeckLeavesItsTopAlone) {
    DeckOfCards deck(0);
    // PushCard keeps the card's face even on a deck, unlike Add. This one card fills the deck, so
    // the refused Add must not turn it over.
    deck.PushCard(FaceUp(A));
    deck.Add(B);
    EXPECT_EQ(CardsOf(deck), (Cards{FaceUp(A)}));
}

TEST(Moves, TakeAllFromReversesAndCopyAllToKeepsOrder) {
    PileOfCards source(52), taker(52), copier(52);
    PushAll(source, {A, B, C});
    taker.TakeAllFrom(source);
    EXPECT_EQ(CardsOf(taker), (Cards{C, B, A}));
    EXPECT_EQ(source.Count(), 0);

    // Despite its name, CopyAllTo empties the pile it copies from; the difference from TakeAllFrom
    // is that the order is kept.
    taker.CopyAllTo(copier);
    EXPECT_EQ(CardsOf(copier), (Cards{C, B, A}));
    EXPECT_EQ(taker.Count(), 0);
}

TEST(Moves, CopyAllToADeckLaysTheCardsFaceDown) {
    PileOfCards source(52);
    DeckOfCards deck(52);
    PushAll(source, {FaceUp(A), B, FaceUp(C)});
    source.CopyAllTo(deck);
    EXPECT_EQ(CardsOf(deck), (Cards{A, B, C}));
}

// Moving a pile onto itself would loop for ever or lose every card.
TEST(Moves, APileMovedOntoItselfKeepsItsCards) {
    PileOfCards pile(52);
    PushAll(pile, {A, B, C});
    pile.TakeAllFrom(pile);
    EXPECT_EQ(CardsOf(pile), (Cards{A, B, C}));
    pile.CopyAllTo(pile);
    EXPECT_EQ(CardsOf(pile), (Cards{A, B, C}));
}

struct TurnOverCase {
    const char* name;
    Cards before;
    Cards after;
};

class TurnOver : public testing::TestWithParam<TurnOverCase> {};

// MixedFaces shows both steps: A, B, face-up C, A read backwards is A, face-up C, B, A, and
// flipping each gives face-up A, C, face-up B, face-up A.
TEST_P(TurnOver, ReversesTheOrderAndFlipsEveryCard) {
    PileOfCards pile(52);
    for (TCard card : GetParam().before) pile.PushCard(card);
    pile.TurnOver();
    EXPECT_EQ(CardsOf(pile), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Piles, TurnOver,
    testing::Values(TurnOverCase{"Empty", {}, {}}, TurnOverCase{"OneCard", {FaceUp(A)}, {A}},
                    TurnOverCase{"ThreeFaceUp", {FaceUp(A), FaceUp(B), FaceUp(C)}, {C, B, A}},
                    TurnOverCase{"MixedFaces", {A, B, FaceUp(C), A}, {FaceUp(A), C, FaceUp(B), FaceUp(A)}},
                    // A hole keeps its place and stays a hole.
                    TurnOverCase{"WithAHole", {FaceUp(A), NO_CARD}, {NO_CARD, A}}),
    CaseName<TurnOverCase>);

TEST(TurnOver, GoesThroughTheVirtualFlip) {
    struct CountingPile : PileOfCards {
        using PileOfCards::PileOfCards;
        void Flip(std::uint16_t i) override {
            flipped.push_back(i);
            PileOfCards::Flip(i);
        }
        std::vector<std::uint16_t> flipped;
    };
    CountingPile pile(52);
    PushAll(pile, {A, B, C});
    pile.TurnOver();
    // One flip per position, from the bottom up; a TurnOver that changed the faces directly would
    // leave this list empty.
    EXPECT_EQ(pile.flipped, (std::vector<std::uint16_t>{1, 2, 3}));
}

struct RemoveCase {
    const char* name;
    std::uint16_t index;
    TCard removed;
    Cards left;
};

class RemoveAt : public testing::TestWithParam<RemoveCase> {};

// The cards above the gap move down one place. Positions 0 and 4 lie outside the three cards, so
// they remove nothing.
TEST_P(RemoveAt, TakesTheCardOutAndClosesTheGap) {
    PileOfCards pile(52);
    PushAll(pile, {A, B, C});
    EXPECT_EQ(pile.Remove(GetParam().index), GetParam().removed);
    EXPECT_EQ(CardsOf(pile), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Positions, RemoveAt,
                         testing::Values(RemoveCase{"Bottom", 1, A, {B, C}},
                                         RemoveCase{"Middle", 2, B, {A, C}},
                                         RemoveCase{"Top", 3, C, {A, B}},
                                         RemoveCase{"AboveTheTop", 4, NO_CARD, {A, B, C}},
                                         RemoveCase{"Zero", 0, NO_CARD, {A, B, C}}),
                         CaseName<RemoveCase>);

TEST(EmptyPile, AnswersNoCardAndStaysEmpty) {
    PileOfCards pile(5);
    EXPECT_EQ(pile.Pop(), NO_CARD);
    EXPECT_EQ(pile.Top(), NO_CARD);
    pile.DiscardTop();
    pile.FlipTop();
    EXPECT_EQ(pile.Count(), 0);
    EXPECT_TRUE(pile.AllNull());
    EXPECT_EQ(pile.CardPtr(1), nullptr);
}

TEST(PlainOperations, PopDiscardFlipAndHoles) {
    PileOfCards pile(5);
    PushAll(pile, {A, NO_CARD, B});
    EXPECT_TRUE(pile.IsFaceDown());
    EXPECT_FALSE(pile.AllNull());
    EXPECT_TRUE(pile.IsNullAt(2));
    pile.FlipTop();
    EXPECT_TRUE(pile.IsFaceUpAt(3));
    pile.Flip(1);
    pile.Flip(1);
    EXPECT_TRUE(pile.IsFaceDownAt(1));
    EXPECT_EQ(pile.Pop(), FaceUp(B));
    *pile.CardPtr(1) = NO_CARD;
    // Writing through CardPtr changed the pile's own card, so both places now hold NO_CARD while
    // the count is still 2.
    EXPECT_TRUE(pile.AllNull());
    pile.DiscardTop();
    EXPECT_EQ(CardsOf(pile), (Cards{NO_CARD}));
    pile.Empty();
    EXPECT_EQ(pile.Count(), 0);
}

TEST(PileOwnership, HeapPileOwnsItsName) {
    auto pile = std::make_unique<DeckOfCards>(3);
    pile->SetName("deck");
    EXPECT_EQ(pile->Name(), "deck");
    // From here the deck is reached and destroyed through the base pointer, so Add must dispatch
    // to the deck for A to arrive face down, and PileOfCards needs a virtual destructor.
    std::unique_ptr<PileOfCards> asBase = std::move(pile);
    asBase->Add(FaceUp(A));
    EXPECT_EQ(asBase->Top(), A);
    EXPECT_EQ(asBase->Capacity(), 3);
}

} // namespace
