// The search's steps played on a copy of the game's piles and said as the player's moves:
// which pile to drag from and to, which to click, in words.
#include "rules/klondike_rules.h"
#include "solver/card_words.h"
#include "solver/klondike_actions.h"

namespace {

using namespace klondike_piles;

// Replays the search's steps against its own piles and appends a worded move for each click or
// drag the player makes. KlondikeMoves hands the steps in order to Play, which checks a step
// against the piles as they stand, changes them and says the move, so each step relies on those
// before it. A talon step names a card, not a place: the clicks that bring it up are worked out
// here, so one step may give several moves, while an Ace that flies up gives none. The first step
// that does not fit ends the replay.
class Table {
public:
    Table(const KlondikePosition& position, std::vector<SolverMove>& moves)
        : p(position), moves(moves) {
        // Klondike and Deal Singles keep the step of 1. A Deal Singles table does so even for a
        // line found by the Standard search, since the clicks are counted afresh on these piles.
        if (p.rules == KlondikeRules::Standard) dealStep = klondike::CardsPerHandClick(0);
    }

    bool Play(const KlondikeAction& action);

private:
    // Steps carry cards face down while the piles hold them either way, so the facing is left out.
    static bool Same(TCard a, TCard b) { return TurnedFaceDown(a) == TurnedFaceDown(b); }
    static std::string ColumnName(int c) { return "column " + std::to_string(c + 1); }

    void Say(std::uint8_t from, std::uint8_t fromIndex, std::uint8_t to, std::uint8_t kind,
             std::string text) {
        moves.push_back({from, fromIndex, to, kind, std::move(text)});
    }
    // The foundation a card goes to: its suit's, or for an Ace the last empty one, as the
    // game's own automatic move picks it.
    int FoundationFor(TCard card) const {
        for (int f = 3; f >= 0; --f) {
            const auto& pile = p.foundations[std::size_t(f)];
            if (PipOf(card) == ACE_PIP ? pile.empty()
                                       : (!pile.empty() && SuitOf(pile.back()) == SuitOf(card) &&
                                          PipOf(pile.back()) + 1 == PipOf(card))) {
                return f;
            }
        }
        return -1;
    }
    // Must be asked before the card is added, or it would name the moved card as the one
    // underneath.
    std::string Onto(int column) const {
        const auto& cards = p.columns[std::size_t(column)];
        if (cards.empty()) return " to " + ColumnName(column);
        return " onto the " + CardWords(cards.back());
    }
    // The source loses its top card only after every check has passed, so a refusal leaves the
    // piles as they were. With `said` false the card still moves but no move is recorded.
    bool ToFoundation(std::vector<TCard>& source, std::uint8_t from, const std::string& where,
                      bool said) {
        if (source.empty() || IsCardFaceDown(source.back())) return false;
        const TCard card = source.back();
        const int f = FoundationFor(card);
        if (f < 0) return false;
        if (said) {
            Say(from, 0, std::uint8_t(FirstFoundation + f), KlondikeDrag,
                CardWords(card) + " from " + where + " to the foundation");
        }
        source.pop_back();
        p.foundations[std::size_t(f)].push_back(card);
        return true;
    }
    // Only the source is checked; whether the card may lie on column c was settled when the search
    // made the step.
    bool ToColumn(std::vector<TCard>& source, std::uint8_t from, const std::string& where, int c) {
        if (source.empty() || IsCardFaceDown(source.back())) return false;
        const TCard card = source.back();
        Say(from, 0, std::uint8_t(FirstColumn + c), KlondikeDrag,
            CardWords(card) + " from " + where + Onto(c));
        source.pop_back();
        p.columns[std::size_t(c)].push_back(card);
        return true;
    }
    // Standard: clicks on the hand until the card lies on the waste's top.
    bool BringToWaste(TCard card) {
        // The bound ends the loop for a card that never comes up. Dealt singly, 24 talon cards
        // need at most 24 clicks, a redeal and 24 more, well under 104.
        for (int clicks = 0; clicks < 2 * PACK_SIZE; ++clicks) {
            if (!p.waste.empty() && Same(p.waste.back(), card)) return true;
            if (p.hand.empty()) {
                if (p.waste.empty()) return false;
                Say(Hand, 0, Hand, KlondikeClick, "turn the waste back into the hand");
                // Taking from the waste's top puts its bottom card on top of the hand, so the next
                // pass deals in the same order.
                while (!p.waste.empty()) {
                    p.hand.push_back(TurnedFaceDown(p.waste.back()));
                    p.waste.pop_back();
                }
                continue;
            }
            Say(Hand, 0, Hand, KlondikeClick, "turn the hand");
            // The last card turned ends on top: a hand of five dealt by threes shows its third
            // card, then its fifth.
            for (int n = 0; n < dealStep && !p.hand.empty(); ++n) {
                p.waste.push_back(TurnedFaceUp(p.hand.back()));
                p.hand.pop_back();
            }
        }
        return false;
    }
    // Where a talon card is played from: the waste's top, or Klondike's face-up hand top.
    std::vector<TCard>* TalonSource(TCard card, std::uint8_t& pile, std::string& where) {
        if (p.rules == KlondikeRules::Klondike && !p.hand.empty() && Same(p.hand.back(), card) &&
            IsCardFaceUp(p.hand.back())) {
            pile = Hand;
            where = "the hand";
            return &p.hand;
        }
        // Klondike gets no clicks here, because HandToWaste steps have already brought its card
        // up.
        if (p.rules != KlondikeRules::Klondike && !BringToWaste(card)) return nullptr;
        if (p.waste.empty() || !Same(p.waste.back(), card)) return nullptr;
        pile = Waste;
        where = "the waste";
        return &p.waste;
    }

    KlondikePosition p;
    std::vector<SolverMove>& moves;
    int dealStep = 1;
};

bool Table::Play(const KlondikeAction& action) {
    switch (action.step) {
    case KlondikeStep::TurnUp: {
        auto& cards = p.columns[action.a];
        if (cards.empty() || IsCardFaceUp(cards.back())) return false;
        cards.back() = TurnedFaceUp(cards.back());
        Say(std::uint8_t(FirstColumn + action.a), 0, std::uint8_t(FirstColumn + action.a),
            KlondikeClick, "turn up the top card of " + ColumnName(action.a));
        return true;
    }
    case KlondikeStep::TurnHand:
        if (p.hand.empty() || IsCardFaceUp(p.hand.back())) return false;
        p.hand.back() = TurnedFaceUp(p.hand.back());
        Say(Hand, 0, Hand, KlondikeClick, "turn the hand");
        return true;
    case KlondikeStep::AceFlies:
        // The game sends it up by itself.
        if (action.a == HandPlace) return ToFoundation(p.hand, Hand, "", false);
        return ToFoundation(p.columns[action.a], std::uint8_t(FirstColumn + action.a), "", false);
    case KlondikeStep::ColumnToFoundation:
        return ToFoundation(p.columns[action.a], std::uint8_t(FirstColumn + action.a),
                            ColumnName(action.a), true);
    case KlondikeStep::ColumnToColumn: {
        auto& from = p.columns[action.a];
        auto& to = p.columns[action.c];
        if (action.b >= from.size() || IsCardFaceDown(from[action.b])) return false;
        // A column of seven with b = 4 moves three cards: the text says "and the 2 cards on it",
        // the index said is 5, and four cards stay. A single card is said with index 0.
        const std::size_t moved = from.size() - action.b;
        const TCard card = from[action.b];
        std::string text = CardWords(card);
        if (moved > 1) {
            text += moved == 2 ? " and the card on it"
                               : " and the " + std::to_string(moved - 1) + " cards on it";
        }
        text += " from " + ColumnName(action.a) + Onto(action.c);
        Say(std::uint8_t(FirstColumn + action.a),
            moved > 1 ? std::uint8_t(action.b + 1) : std::uint8_t(0),
            std::uint8_t(FirstColumn + action.c), KlondikeDrag, std::move(text));
        // Copied before the source is cut. The two columns must differ, which the search ensures
        // by skipping a run's own column.
        to.insert(to.end(), from.begin() + action.b, from.end());
        from.resize(action.b);
        return true;
    }
    case KlondikeStep::TalonToFoundation:
    case KlondikeStep::TalonToColumn: {
        std::uint8_t pile = 0;
        std::string where;
        std::vector<TCard>* source = TalonSource(action.a, pile, where);
        if (!source) return false;
        if (action.step == KlondikeStep::TalonToFoundation) {
            return ToFoundation(*source, pile, where, true);
        }
        return ToColumn(*source, pile, where, action.c);
    }
    case KlondikeStep::HandToWaste: {
        if (p.hand.empty() || IsCardFaceDown(p.hand.back())) return false;
        const TCard card = p.hand.back();
        Say(Hand, 0, Waste, KlondikeDrag, CardWords(card) + " from the hand to the waste");
        p.hand.pop_back();
        p.waste.push_back(card);
        return true;
    }
    case KlondikeStep::FoundationToColumn:
        // The search numbers foundations by suit, but an Ace may have started any pile, so the
        // suit's pile is found by its top card.
        for (std::size_t f = 0; f < 4; ++f) {
            auto& pile = p.foundations[f];
            if (!pile.empty() && SuitOf(pile.back()) == action.a) {
                return ToColumn(pile, std::uint8_t(FirstFoundation + f), "the foundation", action.c);
            }
        }
        return false;
    }
    return false;
}

} // namespace

// On false, the moves said before the failure stay in `moves`; Search::Run clears them.
bool KlondikeMoves(const KlondikePosition& position, const std::vector<KlondikeAction>& steps,
                   std::vector<SolverMove>& moves) {
    Table table(position, moves);
    for (const KlondikeAction& action : steps) {
        if (!table.Play(action)) return false;
    }
    return true;
}
