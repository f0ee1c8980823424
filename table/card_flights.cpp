#include "table/card_flights.h"

#include "table/card_drag.h"
#include "table/gen_pile_of_cards.h"

namespace {

FlightRecorder* recorder = nullptr;
// A flight flown again is no new move of the player's.
bool flyingAgain = false;

} // namespace

void SetFlightRecorder(FlightRecorder* newRecorder) { recorder = newRecorder; }

FlightRecorder* CurrentFlightRecorder() { return recorder; }

void TellFlight(GenPileOfCards& target) {
    const CardDrag& drag = CurrentDrag;
    if (!recorder || flyingAgain || !drag.DragSource || drag.DragSource == &target) return;
    std::vector<TCard> cards;
    if (drag.DraggedRun) {
        for (std::uint16_t k = 1; k <= drag.DraggedRun->Count(); ++k) {
            cards.push_back(drag.DraggedRun->CardAt(k));
        }
    } else {
        cards.push_back(drag.DraggedCard);
    }
    recorder->OnFlight(*drag.DragSource, target, cards);
}

bool CanFlyTopCards(GenPileOfCards& from, const std::vector<TCard>& cards, GenPileOfCards& to) {
    const auto count = std::uint16_t(cards.size());
    if (&from == &to || count == 0 || !from.Cards || !to.Cards || from.Count() < count) {
        return false;
    }
    if (!to.HasRoomFor(count)) return false;
    const std::uint16_t first = std::uint16_t(from.Count() - count + 1);
    for (std::uint16_t k = 0; k < count; ++k) {
        const TCard lying = from.Cards->CardAt(std::uint16_t(first + k));
        if (lying == NO_CARD || TurnedFaceDown(lying) != TurnedFaceDown(cards[k])) return false;
    }
    return true;
}

void FlyTopCards(GenPileOfCards& from, std::uint16_t count, GenPileOfCards& to) {
    if (count == 0 || count > from.Count()) return;
    flyingAgain = true;
    // A run's flight adds the cards to the target's list as they are, with no hook and no
    // repaint: the last frame of the flight shows them.
    from.PickUpRun(std::uint16_t(from.Count() - count + 1));
    from.CompleteDrop(to);
    flyingAgain = false;
}
