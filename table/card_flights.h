// Cards flying from one pile to another: every flight that lands on another pile is told to
// whoever keeps the record of the player's moves, and a recorded flight can be flown again,
// or back, as one picture, without any pile's rules or hooks taking part.
#pragma once

#include <cstdint>
#include <vector>

#include "cards/card_value.h"
#include "table/table_forward.h"

class FlightRecorder {
public:
    virtual ~FlightRecorder() = default;
    // The cards (bottom first, faces as they were lifted) have left `from` for `to`; told as
    // the flight starts, so flights that a landing sets off are told after it.
    virtual void OnFlight(GenPileOfCards& from, GenPileOfCards& to,
                          const std::vector<TCard>& cards) = 0;
};

// The one recorder, or none; the recorder removes itself before it goes.
void SetFlightRecorder(FlightRecorder* recorder);
FlightRecorder* CurrentFlightRecorder();

// Tells the recorder of the flight the drag in progress is about to make to `target`;
// nothing for cards going back to their own pile.
void TellFlight(GenPileOfCards& target);

// Whether the top `count` cards of `from` are `cards`, faces aside, and `to` has room for
// them: a recorded flight can be flown again as it was.
bool CanFlyTopCards(GenPileOfCards& from, const std::vector<TCard>& cards, GenPileOfCards& to);
// The top `count` cards of `from` fly to the top of `to` as one picture. The card lists
// change and both piles are painted; no pile's hooks run, no sound plays, and nothing is
// told to the recorder.
void FlyTopCards(GenPileOfCards& from, std::uint16_t count, GenPileOfCards& to);
