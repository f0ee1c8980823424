/*
 * Audits the table by counting cards and reports what it finds as text. TableFaults walks the
 * piles of the current view, adds whatever the drag state holds in the air, and compares the count
 * of each card with what the game should have. It collects faults rather than stopping at the
 * first, except when there is no game to examine. DescribeTable prints the same piles under the
 * same numbers, so a label in a fault can be looked up in its output. Both only read the shared
 * state of the application, the view and CurrentDrag.
 */
#include "table_census.h"

#include <array>
#include <sstream>

#include "games/gaps/gaps.h"
#include "games/klondike/klondike.h"
#include "games/pyramid/pyramid.h"
#include "solitaire/score_box.h"
#include "solitaire/solitaire_app.h"
#include "solitaire/solitaire_game.h"
#include "table/card_drag.h"
#include "table/current_view.h"
#include "table/table_pile.h"
#include "table/table_view.h"

namespace {

// The suit and rank of a card, whichever way up it lies.
constexpr TCard Identity(TCard card) { return TCard(card & ~FACE_UP_BIT); }

// A value passes only with bit 0x04 clear and a pip no higher than the king: 6 (binary 110) fails
// on the bit. CardName and the census check this before they use pip and suit as indexes.
bool IsRealCard(TCard card) {
    return (card & 0x04) == 0 && PipOf(card) <= KING_PIP;
}

// An empty place reads "--", a value that is no card reads "?" and its number, and a face-down
// card ends in "v".
std::string CardName(TCard card) {
    if (card == NO_CARD) return "--";
    if (!IsRealCard(card)) return "?" + std::to_string(int(card));
    std::string name;
    name += PipLetters[PipOf(card)];
    name += SuitLetters[SuitOf(card)];
    if (IsCardFaceDown(card)) name += "v";
    return name;
}

// Hotspots that are not piles are skipped, and the order is the view's own, from which the piles
// get their numbers. With no view the list is empty, and the census then finds the cards missing.
std::vector<GenPileOfCards*> PilesOnTable() {
    std::vector<GenPileOfCards*> piles;
    TTableView* view = CurrentView();
    if (!view) return piles;
    view->Hotspots.ForEach([&](Hotspot& h) {
        if (auto* pile = dynamic_cast<GenPileOfCards*>(&h)) piles.push_back(pile);
    });
    return piles;
}

std::string PileLabel(GenPileOfCards& pile, int position) {
    return pile.Name + " #" + std::to_string(position);
}

// How many cards the pile may hold while nothing is carried: its list's capacity, one more
// for a Klondike tableau pile (a dropped run may fill it past its capacity), one card a
// pyramid place (the second card of a pair leaves with the first).
std::uint16_t RestingLimit(GenPileOfCards& pile) {
    const std::uint16_t capacity = pile.Cards->Capacity();
    if (dynamic_cast<KlondikeTabPileBase*>(&pile)) return std::uint16_t(capacity + 1);
    if (dynamic_cast<PyramidTabPile*>(&pile)) return 1;
    return capacity;
}

// The "Score: n/total" the game should show, in every game after every move.
void CheckScore(SolGame& game, std::vector<std::string>& faults) {
    // With 52 cards in the game and 40 left, 12 are played, and the box must show exactly the text
    // ScoreLine makes of 12 and 52.
    const std::uint16_t total = game.CardCount();
    const std::uint16_t played = std::uint16_t(total - game.CardsLeft());
    const std::string shown = ScoreText();
    if (shown != ScoreLine(played, total)) {
        faults.push_back("score box shows \"" + shown + "\" but " + std::to_string(played) +
                         " of " + std::to_string(total) + " are played");
    }
}

} // namespace

std::vector<std::string> TableFaults() {
    std::vector<std::string> faults;
    TSolApp* app = SolApp();
    if (!app || !app->Game()) {
        faults.push_back("no game on the table");
        return faults;
    }
    SolGame& game = *app->Game();
    if (game.GameId() != app->CurrentGameId) faults.push_back("the game is not the current game");

    // One counter per card, indexed by pip times SUITS plus suit: with four suits, pip 2 and suit
    // 3 count in slot 11.
    std::array<int, PACK_SIZE> seen{};
    auto note = [&](TCard card, const std::string& where) {
        // A value that is no card is reported but not counted, so the card it displaced is
        // reported missing as well.
        if (!IsRealCard(card)) {
            faults.push_back(where + " holds a value that is no card: " + std::to_string(int(card)));
            return;
        }
        // The face-up bit is dropped so that a card counts in the same slot whichever way it lies.
        const TCard id = Identity(card);
        ++seen[std::size_t(PipOf(id) * SUITS + SuitOf(id))];
    };

    const CardDrag& drag = CurrentDrag;
    const bool carrying = drag.DragActive;
    const std::vector<GenPileOfCards*> piles = PilesOnTable();
    for (std::size_t p = 0; p < piles.size(); ++p) {
        GenPileOfCards& pile = *piles[p];
        const std::string label = PileLabel(pile, int(p) + 1);
        if (!pile.Cards) continue;
        const std::uint16_t count = pile.Count();
        // One card past capacity is the limit even during a drag. With a capacity of 19, 21 cards
        // are a fault at any time, while 20 are one only when nothing is carried and the pile is
        // not a Klondike tableau pile.
        if (count > pile.Cards->Capacity() + 1) {
            faults.push_back(label + " holds " + std::to_string(count) + " cards, past its list");
        } else if (!carrying && count > RestingLimit(pile)) {
            faults.push_back(label + " holds " + std::to_string(count) + " cards, more than " +
                             std::to_string(RestingLimit(pile)));
        }
        // Places in a pile are numbered from 1, so the last one is count itself.
        for (std::uint16_t i = 1; i <= count; ++i) {
            const TCard card = pile.Cards->CardAt(i);
            if (card == NO_CARD) {
                // Only the place a carried card left may be empty, and only while carried.
                if (!carrying || drag.DraggedRun || &pile != drag.DragSource) {
                    faults.push_back(label + " has a hole at " + std::to_string(i));
                }
                continue;
            }
            note(card, label);
        }
    }
    // Carried cards are counted here because they belong to the deck too; a single card's place in
    // its source pile may be empty meanwhile. A card found both in a pile and in the air comes to
    // two and is reported below.
    if (carrying) {
        if (drag.DraggedRun) {
            for (std::uint16_t i = 1; i <= drag.DraggedRun->Count(); ++i) {
                note(drag.DraggedRun->CardAt(i), "the carried run");
            }
        } else {
            note(drag.DraggedCard, "the carried card");
        }
    } else if (drag.DraggedRun) {
        // The cards of such a run are not counted, so those absent from the piles are also
        // reported missing.
        faults.push_back("a run is left in the air with no drag in progress");
    }
    if (drag.RunDragActive && !drag.DraggedRun) faults.push_back("a run drag with no run");

    // Gaps takes its four Aces out of play as it deals; every other game keeps all 52.
    const bool acesOut = game.GameId() == GID_GAPS;
    for (int n = 0; n < PACK_SIZE; ++n) {
        const TCard card = PackCard(n);
        const int expected = acesOut && PipOf(card) == ACE_PIP ? 0 : 1;
        const int count = seen[std::size_t(PipOf(card) * SUITS + SuitOf(card))];
        if (count != expected) {
            // The face-up bit is set only for the name, to keep the face-down mark out of the
            // message.
            faults.push_back(CardName(TCard(card | FACE_UP_BIT)) + " is on the table " +
                             std::to_string(count) + " times, not " + std::to_string(expected));
        }
    }
    if (!carrying) CheckScore(game, faults);
    return faults;
}

std::string DescribeTable() {
    std::ostringstream out;
    if (TSolApp* app = SolApp(); app && app->Game()) {
        out << "game " << int(app->Game()->GameId()) << " variation "
            << app->Game()->Variation() << ", score box \"" << ScoreText() << "\"\n";
    }
    const std::vector<GenPileOfCards*> piles = PilesOnTable();
    for (std::size_t p = 0; p < piles.size(); ++p) {
        GenPileOfCards& pile = *piles[p];
        out << "  " << PileLabel(pile, int(p) + 1) << " at (" << pile.X << "," << pile.Y
            << ")" << (pile.IsEnabled() ? "" : " disabled") << ":";
        for (std::uint16_t i = 1; i <= pile.Count(); ++i) out << ' ' << CardName(pile.Cards->CardAt(i));
        out << '\n';
    }
    const CardDrag& drag = CurrentDrag;
    out << "  drag " << (drag.DragActive ? "active" : "idle")
        << (drag.RunDragActive ? " (run)" : "")
        << ", card " << CardName(drag.DraggedCard);
    // A run is listed whenever one exists, even with the drag idle, so that a leftover run shows
    // in the report.
    if (drag.DraggedRun) {
        out << ", run:";
        for (std::uint16_t i = 1; i <= drag.DraggedRun->Count(); ++i)
            out << ' ' << CardName(drag.DraggedRun->CardAt(i));
    }
    out << '\n';
    return out.str();
}
