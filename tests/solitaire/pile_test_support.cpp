/*
 * Plays a press and release in one spot through the simulated mouse, reading the shared
 * CurrentDrag between the two, while a drag would still be on.
 */
#include "pile_test_support.h"

#include "table/card_drag.h"

bool PileTest::PressStartsDrag(GenPileOfCards& pile, std::uint16_t i) {
    return PressStartsDrag(CardCentre(pile, i));
}

bool PileTest::PressStartsDrag(POINT p) {
    platform::testing::AdvanceClock(1000);
    platform::testing::MouseMoveTo(Table(), p.x, p.y);
    platform::testing::MouseDown();
    Settle();
    const bool started = CurrentDrag.DragActive;
    platform::testing::MouseUp();
    Settle();
    return started;
}
