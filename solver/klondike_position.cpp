// The positions the Klondike solver starts from: a seed's deal as the game makes it, or the
// piles of a running game; and a position in letters.
#include <algorithm>

#include "solver/card_words.h"
#include "solver/klondike_solver.h"

namespace {

// Makes a starting position in one of two ways and can print it as text. A deck is dealt row by
// row into the columns, the rest staying as the hand; the piles of a running game are taken over
// only if they form one whole pack laid out as play could leave it. Piles run from bottom to top,
// so back() is the top card.
constexpr std::size_t Columns = 7;

std::string PileLine(const std::string& name, const std::vector<TCard>& cards) {
    std::string line = name + ":";
    for (TCard card : cards) line += " " + CardLetters(card);
    return line + "\n";
}

} // namespace

KlondikePosition DealKlondike(KlondikeRules rules, const std::vector<TCard>& deckBottomFirst) {
    KlondikePosition position;
    position.rules = rules;
    std::vector<TCard>& hand = position.hand;
    for (TCard card : deckBottomFirst) hand.push_back(TurnedFaceDown(card));
    // Row r starts at column r, so column c gets c + 1 cards: 7 + 6 + ... + 1 = 28 are dealt and
    // 24 of a full pack stay in the hand.
    for (std::size_t row = 0; row < Columns; ++row) {
        for (std::size_t column = row; column < Columns; ++column) {
            if (hand.empty()) break;
            position.columns[column].push_back(hand.back());
            hand.pop_back();
            if (column != row) continue;
            TCard& turned = position.columns[column].back();
            turned = TurnedFaceUp(turned);
            if (rules != KlondikeRules::Klondike || PipOf(turned) != ACE_PIP) continue;
            // The last registered empty foundation takes it.
            for (std::size_t f = position.foundations.size(); f-- > 0;) {
                if (position.foundations[f].empty()) {
                    // `turned` refers into the column, so it is copied before pop_back ends that
                    // reference. The card beneath stays face down until the search settles the
                    // position.
                    position.foundations[f].push_back(turned);
                    position.columns[column].pop_back();
                    break;
                }
            }
        }
    }
    return position;
}

// The position is filled as the checks pass, so after false it may be half filled and must not be
// used.
bool KlondikePositionFromPiles(KlondikeRules rules, const std::vector<std::vector<TCard>>& piles,
                               KlondikePosition& position, std::string& error) {
    if (piles.size() != klondike_piles::Count) {
        error = "the table holds " + std::to_string(piles.size()) + " piles, not 13";
        return false;
    }
    position = KlondikePosition();
    position.rules = rules;
    bool seen[64] = {};
    std::size_t total = 0;
    for (const auto& pile : piles) {
        for (TCard card : pile) {
            // Comes before the index is formed: pips 0 to 12 keep it within 0 to 51, inside
            // `seen`.
            if (card == NO_CARD || PipOf(card) > KING_PIP) {
                error = "a pile holds a hole or a card that is no card of the pack";
                return false;
            }
            const int index = PipOf(card) * 4 + SuitOf(card);
            if (seen[index]) {
                error = "the card " + CardLetters(card) + " lies twice";
                return false;
            }
            seen[index] = true;
            ++total;
        }
    }
    // No card lies twice by now, so 52 cards are the whole pack.
    if (total != std::size_t(PACK_SIZE)) {
        error = "the table holds " + std::to_string(total) + " cards, not 52";
        return false;
    }
    for (std::size_t c = 0; c < Columns; ++c) {
        const auto& cards = piles[klondike_piles::FirstColumn + c];
        // Face-down cards at the bottom, then a run down in alternating colours.
        std::size_t down = 0;
        while (down < cards.size() && IsCardFaceDown(cards[down])) ++down;
        // Column c is dealt c cards under its face-up one. At most six face down and a run of
        // thirteen also keep a column within the search's 19 places.
        if (down > c) {
            error = "column " + std::to_string(c + 1) + " holds more face-down cards than dealt";
            return false;
        }
        // The lowest face-up card may be any card; with two face down, checking starts at cards[3]
        // against cards[2].
        for (std::size_t i = down + 1; i < cards.size(); ++i) {
            const TCard below = cards[i - 1];
            const TCard card = cards[i];
            if (IsCardFaceDown(card) || PipOf(card) + 1 != PipOf(below) ||
                SuitColor(card) == SuitColor(below)) {
                error = "column " + std::to_string(c + 1) + " is no run down in alternating colours";
                return false;
            }
        }
        position.columns[c] = cards;
    }
    for (std::size_t f = 0; f < 4; ++f) {
        const auto& cards = piles[klondike_piles::FirstFoundation + f];
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // The pip must equal the place: Ace 0, Deuce 1. An empty pile passes, and two piles of
            // one suit would have needed the same Ace twice.
            if (PipOf(cards[i]) != i || SuitOf(cards[i]) != SuitOf(cards[0])) {
                error = "foundation " + std::to_string(f + 1) + " is not built up in suit from the Ace";
                return false;
            }
        }
        position.foundations[f] = cards;
    }
    position.hand = piles[klondike_piles::Hand];
    position.waste = piles[klondike_piles::Waste];
    if (position.hand.size() + position.waste.size() > 24) {
        error = "the hand and the waste hold more than the 24 cards left after the deal";
        return false;
    }
    return true;
}

// The hand's next card to be dealt is the last on its line.
std::string DescribeKlondike(const KlondikePosition& position) {
    std::string text;
    for (std::size_t c = 0; c < Columns; ++c) {
        text += PileLine("column " + std::to_string(c + 1), position.columns[c]);
    }
    for (std::size_t f = 0; f < position.foundations.size(); ++f) {
        text += PileLine("foundation " + std::to_string(f + 1), position.foundations[f]);
    }
    text += PileLine("hand", position.hand);
    text += PileLine("waste", position.waste);
    return text;
}
