// Positions made by hand: won at once, lost at once, a win that needs cards back from the
// foundations (replayed on the game's own piles), and answers cut short by the budgets.
#include <gtest/gtest.h>

#include "solitaire/solitaire_app.h"
#include "solitaire/table_state.h"
#include "solitaire_test_support.h"
#include "solver/klondike_solver.h"
#include "rules/klondike_rules.h"
#include "solver/seeded_deck.h"
#include "tools/pellix_solve/win_replay.h"

namespace {

// The values run from 0 to 3, so a suit can index foundations directly, and a loop from 0 to 3
// covers all four suits.
enum : TSuit { Clubs, Diamonds, Hearts, Spades };

// Pips count from 0 for the Ace to 12 for the King and the back of the vector is the pile's top,
// so WholeSuit(Hearts, 3) gives Ace, Two, Three with the Three on top.
std::vector<TCard> WholeSuit(TSuit suit, int cards = RANKS) {
    std::vector<TCard> pile;
    for (int pip = 0; pip < cards; ++pip) pile.push_back(Up(TPip(pip), suit));
    return pile;
}

// A finished game in which foundation n holds suit n. The tests take cards off it and lay them
// elsewhere, which keeps the deck at 52.
KlondikePosition AllUpBut(KlondikeRules rules) {
    KlondikePosition p;
    p.rules = rules;
    for (TSuit suit = 0; suit < 4; ++suit) p.foundations[suit] = WholeSuit(suit);
    return p;
}

TEST(KlondikePositionTest, OneKingLeftIsWonInOneMove) {
    KlondikePosition p = AllUpBut(KlondikeRules::Standard);
    // The back of the pile is its King, so the other twelve Hearts stay and the King is the next
    // card this foundation takes.
    p.foundations[Hearts].pop_back();
    p.columns[4] = {Up(12, Hearts)};
    const SearchAnswer answer = SolveKlondike(p, SearchBudget());
    ASSERT_EQ(answer.verdict, Verdict::Won);
    ASSERT_EQ(answer.moves.size(), 1u);
    // The text counts columns from 1, while the pile numbers below count from 0: columns[4] is
    // "column 5" and FirstColumn + 4.
    EXPECT_EQ(answer.moves[0].text, "King of Hearts from column 5 to the foundation");
    EXPECT_EQ(answer.moves[0].from, klondike_piles::FirstColumn + 4);
    EXPECT_EQ(answer.moves[0].to, klondike_piles::FirstFoundation + Hearts);
}

// Black cards only, every Ace buried, no space and no red card to build on: nothing moves.
KlondikePosition BlackDeadlock(KlondikeRules rules) {
    KlondikePosition p;
    p.rules = rules;
    // Here a foundation's index is not its suit: Hearts lie on 0 and Diamonds on 1. Their top
    // cards are Kings, which could come back only into a space, and there is none. Foundations 2
    // and 3 are empty and wait for the buried black Aces.
    p.foundations[0] = WholeSuit(Hearts);
    p.foundations[1] = WholeSuit(Diamonds);
    p.columns[0] = {Up(12, Spades)};
    p.columns[1] = {Down(0, Spades), Up(11, Spades)};
    p.columns[2] = {Down(0, Clubs), Down(1, Spades), Up(10, Spades)};
    p.columns[3] = {Down(1, Clubs), Down(2, Spades), Down(2, Clubs), Up(9, Spades)};
    p.columns[4] = {Down(3, Spades), Down(3, Clubs), Down(4, Spades), Down(4, Clubs), Up(8, Spades)};
    p.columns[5] = {Down(5, Spades), Down(5, Clubs), Down(6, Spades), Down(6, Clubs), Down(7, Spades),
                    Up(7, Clubs)};
    // This brings the columns to 1+2+3+4+5+6+5 = 26 cards, both black suits complete. Hand and
    // waste stay empty, so there is nothing to deal either.
    p.columns[6] = {Down(8, Clubs), Down(9, Clubs), Down(10, Clubs), Down(11, Clubs), Up(12, Clubs)};
    return p;
}

TEST(KlondikePositionTest, DeadlockIsLost) {
    for (KlondikeRules rules : {KlondikeRules::Klondike, KlondikeRules::Standard, KlondikeRules::DealSingles}) {
        const SearchAnswer answer = SolveKlondike(BlackDeadlock(rules), SearchBudget());
        EXPECT_EQ(answer.verdict, Verdict::Lost);
        // Only the starting position is counted, since no move leads to a second one.
        EXPECT_EQ(answer.states, 1u);
        EXPECT_TRUE(answer.moves.empty());
    }
}

// The Ace of Hearts lies face down under the Deuce, and the only Threes a Deuce could move to
// are deep in the foundations: the foundations must give back cards onto the spaces first.
KlondikePosition AceUnderDeuce(KlondikeRules rules) {
    // The Deuce needs a black Three, and each of those has ten cards on it, Four to King. Column 1
    // is the only one in use, so six spaces are open to Kings, and on these the black and Diamond
    // cards can be built down again until a black Three is out.
    KlondikePosition p = AllUpBut(rules);
    p.foundations[Hearts].clear();
    p.columns[1] = {Down(0, Hearts), Up(1, Hearts)};
    // Pushed from King down to Three, so the Three of Hearts is the hand's top card. With 11 cards
    // here, 2 in the column and 39 on the foundations the deck is complete.
    for (int pip = KING_PIP; pip >= 2; --pip) p.hand.push_back(Down(TPip(pip), Hearts));
    return p;
}

TEST(KlondikePositionTest, WinThroughCardsBackFromTheFoundations) {
    for (KlondikeRules rules : {KlondikeRules::Standard, KlondikeRules::DealSingles}) {
        const SearchAnswer answer = SolveKlondike(AceUnderDeuce(rules), SearchBudget());
        ASSERT_EQ(answer.verdict, Verdict::Won);
        // The foundations are numbered from FirstFoundation up to, but not including, Hand, so
        // this range test picks out the moves that take a card back.
        bool fromFoundation = false;
        for (const SolverMove& move : answer.moves) {
            fromFoundation = fromFoundation || (move.from >= klondike_piles::FirstFoundation &&
                                                move.from < klondike_piles::Hand);
        }
        EXPECT_TRUE(fromFoundation);
    }
}

TEST(KlondikePositionTest, BudgetsCutTheSearchShort) {
    // A deal that needs many positions either way.
    const KlondikePosition deal = DealKlondike(KlondikeRules::Klondike, SeededDeck(2));
    // Each budget changes one limit and leaves the others at their defaults, so the note can name
    // only that limit. A search cut short must answer Undecided, never Lost.
    SearchBudget noTime;
    noTime.seconds = 0;
    const SearchAnswer late = SolveKlondike(deal, noTime);
    EXPECT_EQ(late.verdict, Verdict::Undecided);
    EXPECT_EQ(late.note, "the time budget ran out");

    SearchBudget noRoom;
    noRoom.memoryBytes = 1024;
    const SearchAnswer cramped = SolveKlondike(deal, noRoom);
    EXPECT_EQ(cramped.verdict, Verdict::Undecided);
    EXPECT_EQ(cramped.note, "the memory budget ran out");

    // The budget holds only a pointer, so the flag has to outlive the search. It is set
    // beforehand, which keeps the result independent of timing.
    const std::atomic<bool> stop{true};
    SearchBudget cancelled;
    cancelled.cancel = &stop;
    EXPECT_EQ(SolveKlondike(deal, cancelled).verdict, Verdict::Undecided);
}

class KlondikePositionPlayTest : public SolitaireTest {
protected:
    // The game started with the position laid on its piles.
    void StartWith(const KlondikePosition& position) {
        const bool klondike = position.rules == KlondikeRules::Klondike;
        const eGameId game = klondike ? GID_KLONDIKE : GID_STANDARD;
        // The settings are stored before the start because they choose the game that opens. Deal
        // Singles has no game id of its own: it is the Standard game with a variation.
        StoreInteger("", GameIdSetting, game);
        StoreInteger(GameSection(game).c_str(), VariationSetting,
                     position.rules == KlondikeRules::DealSingles ? DealSinglesVariation : 0);
        StartProgram();
        const std::vector<GenPileOfCards*> piles = Game()->Piles();
        // The lambda below indexes piles without a check, so the count must be right first.
        ASSERT_EQ(piles.size(), std::size_t(klondike_piles::Count));
        const auto lay = [&](std::uint8_t index, const std::vector<TCard>& cards) {
            PileState state;
            state.cards = cards;
            RestorePile(*piles[index], state);
        };
        // All 13 piles are laid, the empty ones too, so that nothing from the program's own deal
        // stays on the table.
        for (std::uint8_t c = 0; c < 7; ++c) lay(klondike_piles::FirstColumn + c, position.columns[c]);
        for (std::uint8_t f = 0; f < 4; ++f) lay(klondike_piles::FirstFoundation + f, position.foundations[f]);
        lay(klondike_piles::Hand, position.hand);
        lay(klondike_piles::Waste, position.waste);
        Settle();
    }
};

// The moves found for a position laid on the real table play to the game's own win.
TEST_F(KlondikePositionPlayTest, WinThroughTheFoundationsPlaysOnTheTable) {
    StartWith(AceUnderDeuce(KlondikeRules::Standard));
    std::vector<std::vector<TCard>> cards;
    for (const PileState& pile : SaveTablePiles(Game()->Piles()).piles) cards.push_back(pile.cards);
    KlondikePosition read;
    std::string error;
    // The solver gets the position read back from the table, not the one laid out, so its moves
    // are for what the piles really hold.
    ASSERT_TRUE(KlondikePositionFromPiles(KlondikeRules::Standard, cards, read, error)) << error;
    const SearchAnswer answer = SolveKlondike(read, SearchBudget());
    ASSERT_EQ(answer.verdict, Verdict::Won);

    SeenModal won;
    // Set up before the moves are played, because the winning move brings up the message box while
    // they are still running.
    AnswerNextModal(won);
    EXPECT_EQ(PlayMovesOnTable(Table(), *Game(), answer.moves), "");
    Settle();
    EXPECT_TRUE(won.Shows("You won this game!"));
}

// A search cut short by its memory offers the move it was still trying, which the game takes;
// a decided one offers none.
TEST_F(KlondikePositionPlayTest, AnUndecidedSearchGuessesAMoveTheGameTakes) {
    struct GuessCase {
        KlondikeRules rules;
        std::uint32_t seed;  // a deal that needs many positions
    };
    const GuessCase cases[] = {
        {KlondikeRules::Klondike, 5}, {KlondikeRules::Standard, 4}, {KlondikeRules::DealSingles, 4}};
    SearchBudget cramped;
    // 256 KB is enough to have a move in hand and too little to decide any of these deals.
    cramped.memoryBytes = std::size_t(256) << 10;
    for (const GuessCase& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        const KlondikePosition deal = DealKlondike(c.rules, SeededDeck(c.seed));
        const SearchAnswer answer = SolveKlondike(deal, cramped);
        ASSERT_EQ(answer.verdict, Verdict::Undecided);
        EXPECT_EQ(answer.note, "the memory budget ran out");
        ASSERT_FALSE(answer.guess.empty());
        // A guess is kept apart from moves, which stays empty unless a win was found.
        EXPECT_TRUE(answer.moves.empty());
        StartWith(deal);
        EXPECT_EQ(PlayMovesOnTable(Table(), *Game(), answer.guess), "");
        // StartWith starts the program anew for each case, so the running one ends here and the
        // modules are brought up again.
        QuitProgram();
        StartModules();
    }
    // One won and one lost position: both are decided, so neither carries a guess.
    EXPECT_TRUE(SolveKlondike(AceUnderDeuce(KlondikeRules::Standard), SearchBudget()).guess.empty());
    EXPECT_TRUE(SolveKlondike(BlackDeadlock(KlondikeRules::Klondike), SearchBudget()).guess.empty());
}

TEST(KlondikePositionTest, APositionTooLargeForTheGameIsNoAnswer) {
    KlondikePosition p;
    // A deal leaves 24 cards in the hand, so 30 cannot occur. The answer is Undecided with a note,
    // not Lost.
    p.hand.assign(30, Down(0, Clubs));
    const SearchAnswer answer = SolveKlondike(p, SearchBudget());
    EXPECT_EQ(answer.verdict, Verdict::Undecided);
    EXPECT_EQ(answer.note, "not a position of these games");
}

TEST(KlondikePositionTest, TablesThatAreNoPositionAreRefused) {
    KlondikePosition p;
    std::string error;
    std::vector<std::vector<TCard>> piles(13);
    EXPECT_FALSE(KlondikePositionFromPiles(KlondikeRules::Standard, piles, p, error));
    EXPECT_EQ(error, "the table holds 0 cards, not 52");
    // Now both counts are wrong, 12 piles and still no cards. The message names the piles, so that
    // check comes first.
    piles.pop_back();
    EXPECT_FALSE(KlondikePositionFromPiles(KlondikeRules::Standard, piles, p, error));
    EXPECT_EQ(error, "the table holds 12 piles, not 13");
}

} // namespace
