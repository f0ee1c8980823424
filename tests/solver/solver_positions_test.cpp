// Positions made by hand, whose answers can be seen at a glance: won with the moves in words,
// lost, and undecided when the budget is too small.
#include <gtest/gtest.h>

#include <atomic>

#include "rules/gaps_rules.h"
#include "rules/golf_rules.h"
#include "solver/gaps_solver.h"
#include "solver/golf_solver.h"
#include "solver/pyramid_solver.h"
#include "solver/seeded_deck.h"

namespace {

constexpr TCard C(TPip pip, TSuit suit) { return MakeCard(pip, suit); }
enum : TSuit { Clubs, Diamonds, Hearts, Spades };

std::vector<std::string> Texts(const SearchAnswer& a) {
    std::vector<std::string> texts;
    for (const SolverMove& m : a.moves) texts.push_back(m.text);
    return texts;
}

// A budget too small for any table of positions to grow.
SearchBudget Tiny() {
    SearchBudget b;
    b.memoryBytes = 16 * 1024;
    return b;
}

// ---- Golf ----

std::vector<std::vector<TCard>> GolfPiles(std::vector<TCard> column1, std::vector<TCard> hand,
                                          std::vector<TCard> waste) {
    std::vector<std::vector<TCard>> piles(9);
    piles[0] = std::move(column1);
    piles[7] = std::move(hand);
    piles[8] = std::move(waste);
    return piles;
}

TEST(GolfSolver, AColumnCardThenTheHandWin) {
    const auto p = GolfPosition::FromPiles(GolfPiles({C(8, Clubs)}, {C(12, Spades)}, {C(7, Hearts)}));
    ASSERT_TRUE(p);
    const SearchAnswer a = SolveGolf(*p, {});
    EXPECT_EQ(a.verdict, Verdict::Won);
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"9 of Clubs from column 1 onto the waste",
                                                  "turn the hand: the King of Spades onto the waste"}));
    ASSERT_EQ(a.moves.size(), 2u);
    EXPECT_EQ(a.moves[0].from, 0);
    EXPECT_EQ(a.moves[0].to, GolfPosition::WastePile);
    EXPECT_EQ(a.moves[1].from, GolfPosition::HandPile);
    EXPECT_EQ(a.moves[1].to, GolfPosition::HandPile);
}

TEST(GolfSolver, NothingGoesOnAKing) {
    const auto p = GolfPosition::FromPiles(GolfPiles({C(11, Hearts)}, {}, {C(12, Spades)}));
    ASSERT_TRUE(p);
    EXPECT_EQ(SolveGolf(*p, {}).verdict, Verdict::Lost);
}

TEST(GolfSolver, ATableTooBigForTheMemoryIsUndecided) {
    // Seed 3 is a loss whose search meets tens of thousands of positions.
    const SearchAnswer a = SolveGolf(GolfPosition::FromDeck(SeededDeck(3)), Tiny());
    EXPECT_EQ(a.verdict, Verdict::Undecided);
    EXPECT_EQ(SolveGolf(GolfPosition::FromDeck(SeededDeck(3)), {}).verdict, Verdict::Lost);
}

// A search stopped short, by memory or by a cancel, offers the move it was on as its guess: one
// move that may be made from the start.
TEST(GolfSolver, AnUndecidedSearchGuessesAMoveThatMayBeMade) {
    const GolfPosition start = GolfPosition::FromDeck(SeededDeck(3));
    const std::atomic<bool> cancelled{true};
    SearchBudget cancel;
    cancel.cancel = &cancelled;
    for (const SearchBudget& budget : {Tiny(), cancel}) {
        const SearchAnswer a = SolveGolf(start, budget);
        ASSERT_EQ(a.verdict, Verdict::Undecided);
        ASSERT_EQ(a.guess.size(), 1u);
        const SolverMove& m = a.guess[0];
        EXPECT_FALSE(m.text.empty());
        if (m.kind == GolfTurnHand) {
            EXPECT_EQ(m.from, GolfPosition::HandPile);
            EXPECT_FALSE(start.hand.empty());
        } else {
            ASSERT_EQ(m.kind, GolfColumnToWaste);
            ASSERT_LT(m.from, GolfPosition::Columns);
            const auto& column = start.columns[m.from];
            ASSERT_FALSE(column.empty());
            EXPECT_TRUE(PlaysOnGolfWaste(column.back(), start.waste.back()));
        }
    }
    EXPECT_TRUE(SolveGolf(start, {}).guess.empty());
}

TEST(GolfSolver, PilesThatAreNoGolfTableAreRefused) {
    EXPECT_FALSE(GolfPosition::FromPiles(std::vector<std::vector<TCard>>(8)));
    EXPECT_FALSE(GolfPosition::FromPiles(GolfPiles({NO_CARD}, {}, {C(1, Clubs)})));
}

// ---- Pyramid ----

std::vector<std::vector<TCard>> PyramidPiles(std::vector<std::pair<int, TCard>> places,
                                             std::vector<TCard> hand, std::vector<TCard> waste) {
    std::vector<std::vector<TCard>> piles(31);
    for (auto [place, card] : places) piles[std::size_t(place - 1)] = {TurnedFaceUp(card)};
    piles[28] = std::move(hand);
    piles[29] = std::move(waste);
    return piles;
}

TEST(PyramidSolver, ACardPairsWithTheCardOnlyItCovers) {
    // Place 16 (row 6) lies under places 22 and 23 of the bottom row; 23 is empty.
    const auto p = PyramidPosition::FromPiles(PyramidPiles({{22, C(4, Clubs)}, {16, C(7, Diamonds)}}, {}, {}));
    ASSERT_TRUE(p);
    const SearchAnswer a = SolvePyramid(*p, {});
    EXPECT_EQ(a.verdict, Verdict::Won);
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"pair the 5 of Clubs in place 22 with the 8 of Diamonds in place 16"}));
    ASSERT_EQ(a.moves.size(), 1u);
    EXPECT_EQ(a.moves[0].from, 21);
    EXPECT_EQ(a.moves[0].to, 15);
    EXPECT_EQ(a.moves[0].kind, PyramidPair);
}

TEST(PyramidSolver, TheHandIsTurnedUpBeforeItsCardIsUsed) {
    // A King comes up first and goes off; the 6 under it is turned up, then pairs.
    const auto p = PyramidPosition::FromPiles(PyramidPiles({{28, C(6, Spades)}}, {C(5, Hearts), C(12, Diamonds)}, {}));
    ASSERT_TRUE(p);
    const SearchAnswer a = SolvePyramid(*p, {});
    EXPECT_EQ(a.verdict, Verdict::Won);
    EXPECT_EQ(Texts(a), (std::vector<std::string>{
                            "turn up the hand's top card: the King of Diamonds goes onto the discard pile",
                            "turn up the hand's top card: the 6 of Hearts",
                            "pair the 6 of Hearts from the hand with the 7 of Spades in place 28"}));
}

TEST(PyramidSolver, AWasteCardWhosePartnersLieUnderItIsLost) {
    // The 7 of Spades pairs with the 6 of Hearts only, which lies under it on the waste.
    const auto p = PyramidPosition::FromPiles(PyramidPiles({}, {}, {C(5, Hearts), C(6, Spades)}));
    ASSERT_TRUE(p);
    EXPECT_EQ(SolvePyramid(*p, {}).verdict, Verdict::Lost);
}

TEST(PyramidSolver, CardsWaitingOnEachOtherAreLostAtOnce) {
    // The 5 of Spades on the waste pairs only with the 8 of Diamonds in place 16, under the 7
    // of Clubs in place 22; that pairs only with the 6 of Hearts, under the 5 on the waste. The
    // 4 and the 9 at the other end could pair, but the search need not try.
    const std::vector<std::pair<int, TCard>> places{
        {22, C(6, Clubs)}, {16, C(7, Diamonds)}, {27, C(3, Hearts)}, {28, C(8, Clubs)}};
    const auto p = PyramidPosition::FromPiles(PyramidPiles(places, {}, {C(5, Hearts), C(4, Spades)}));
    ASSERT_TRUE(p);
    const SearchAnswer a = SolvePyramid(*p, {});
    EXPECT_EQ(a.verdict, Verdict::Lost);
    EXPECT_LE(a.states, 1u) << "proved at the start";
    // With the 6 on top instead, the 7 goes first and then the 5 with the 8.
    const auto q = PyramidPosition::FromPiles(PyramidPiles(places, {}, {C(4, Spades), C(5, Hearts)}));
    ASSERT_TRUE(q);
    EXPECT_EQ(SolvePyramid(*q, {}).verdict, Verdict::Won);
}

TEST(PyramidSolver, ATableTooBigForTheMemoryIsUndecided) {
    std::uint32_t seed = 1;
    // The first deal that needs more positions than a small table holds.
    while (SolvePyramid(PyramidPosition::FromDeck(SeededDeck(seed)), {}).states < 5000) ++seed;
    EXPECT_EQ(SolvePyramid(PyramidPosition::FromDeck(SeededDeck(seed)), Tiny()).verdict, Verdict::Undecided);
}

TEST(PyramidSolver, PilesThatAreNoPyramidAtRestAreRefused) {
    auto piles = PyramidPiles({{28, C(6, Spades)}}, {}, {});
    EXPECT_TRUE(PyramidPosition::FromPiles(piles));
    piles[27].push_back(C(5, Hearts)); // a pair on its way off
    EXPECT_FALSE(PyramidPosition::FromPiles(piles));
    EXPECT_FALSE(PyramidPosition::FromPiles(std::vector<std::vector<TCard>>(30)));
}

// ---- Gaps ----

// Rows 2 to 4 complete; row 1 as given, 13 cells.
std::vector<std::vector<TCard>> GapsPiles(const std::vector<TCard>& row1) {
    std::vector<std::vector<TCard>> piles(52);
    for (int c = 0; c < 13; ++c) {
        if (row1[std::size_t(c)] != NO_CARD) piles[std::size_t(c)] = {row1[std::size_t(c)]};
    }
    for (int row = 1; row < 4; ++row) {
        for (int c = 0; c < 12; ++c) piles[std::size_t(row * 13 + c)] = {C(TPip(c + 1), TSuit(row))};
    }
    return piles;
}

std::vector<TCard> ClubsTo(TPip last) {
    std::vector<TCard> row;
    for (TPip pip = 1; pip <= last; ++pip) row.push_back(C(pip, Clubs));
    return row;
}

TEST(GapsSolver, TheLastKingIntoItsGapWins) {
    std::vector<TCard> row = ClubsTo(11);
    row.push_back(NO_CARD);
    row.push_back(C(12, Clubs));
    const auto p = GapsPosition::FromPiles(GapsPiles(row), 1);
    ASSERT_TRUE(p);
    const SearchAnswer a = SolveGaps(*p, {});
    EXPECT_EQ(a.verdict, Verdict::Won);
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"King of Clubs into the gap after the Queen of Clubs in row 1"}));
    ASSERT_EQ(a.moves.size(), 1u);
    EXPECT_EQ(a.moves[0].from, 12);
    EXPECT_EQ(a.moves[0].to, 11);
    EXPECT_TRUE(a.note.empty());
}

TEST(GapsSolver, EveryGapAfterAKingIsLostAndTheFirstLayoutSaysTheRedealIsNotForeseen) {
    std::vector<TCard> row = ClubsTo(10);
    row.push_back(C(12, Clubs));
    row.push_back(NO_CARD);
    row.push_back(C(11, Clubs));
    const auto first = GapsPosition::FromPiles(GapsPiles(row), 1);
    const auto redealt = GapsPosition::FromPiles(GapsPiles(row), 0);
    ASSERT_TRUE(first && redealt);
    const SearchAnswer a = SolveGaps(*first, {});
    EXPECT_EQ(a.verdict, Verdict::Lost);
    EXPECT_EQ(a.note, "lost for the first deal: the redeal's shuffle is not foreseen");
    const SearchAnswer b = SolveGaps(*redealt, {});
    EXPECT_EQ(b.verdict, Verdict::Lost);
    EXPECT_TRUE(b.note.empty());
}

TEST(GapsSolver, ADealTooBigForTheMemoryIsUndecided) {
    EXPECT_EQ(SolveGaps(GapsPosition::FromDeck(SeededDeck(2)), Tiny()).verdict, Verdict::Undecided);
}

TEST(GapsSolver, PilesThatAreNoGapsTableAreRefused) {
    std::vector<TCard> row = ClubsTo(12);
    row.push_back(NO_CARD);
    auto piles = GapsPiles(row);
    EXPECT_TRUE(GapsPosition::FromPiles(piles, 1));
    piles[12] = {C(2, Spades)}; // a second 3 of Spades
    EXPECT_FALSE(GapsPosition::FromPiles(piles, 1));
    EXPECT_FALSE(GapsPosition::FromPiles(std::vector<std::vector<TCard>>(51), 1));
}

} // namespace
