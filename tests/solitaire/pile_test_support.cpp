/*
 * Reads table pixels and plays real mouse input for the pile tests. PressStartsDrag must look at
 * CurrentDrag between press and release, while the drag it may have started is still on.
 */
#include "pile_test_support.h"

#include "table/card_drag.h"

COLORREF PileTest::TablePixel(int x, int y) {
    const HDC dc = GetDC(Table());
    const COLORREF colour = GetPixel(dc, x, y) & 0xFFFFFF;
    ReleaseDC(Table(), dc);
    return colour;
}

bool PileTest::PressStartsDrag(GenPileOfCards& pile, std::uint16_t i) {
    const POINT p = CardCentre(pile, i);
    platform::testing::AdvanceClock(1000);
    platform::testing::MouseMoveTo(Table(), p.x, p.y);
    platform::testing::MouseDown();
    Settle();
    const bool started = CurrentDrag.DragActive;
    platform::testing::MouseUp();
    Settle();
    return started;
}
