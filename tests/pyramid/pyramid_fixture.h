// Pyramid as the player meets it: the program started headless with Pyramid stored and its
// deal rigged, and the cards moved by injected mouse input on the table window.
#pragma once

#include <gtest/gtest.h>

#include "games/pyramid/pyramid.h"
#include "presentation/card_images.h"
#include "pyramid_decks.h"
#include "solitaire_test_support.h"
#include "table_mouse.h"

class PyramidTest : public SolitaireTest {
protected:
    // Starts the program with Pyramid stored and the given deal rigged.
    void StartPyramid(PyramidDeal deal) {
        StartWithDeal(GID_PYRAMID, deal.Filled().Deck());
        pyramid = dynamic_cast<PyramidGame*>(Game());
        ASSERT_NE(pyramid, nullptr);
    }

    PyramidTabPile& Place(int place) { return pyramid->Place(std::int16_t(place)); }
    PyramidHandPile& Hand() { return *pyramid->Hand; }
    PyramidWastePile& Waste() { return *pyramid->Waste; }
    DiscardPile& Discard() { return *pyramid->Discard; }

    // The strip of a pyramid card above the row below it: the part of it the player always sees.
    POINT Face(PyramidTabPile& place) {
        const std::int32_t rowStep = Place(2).Y - Place(1).Y;
        return POINT{place.X + CardWidth() / 2, place.Y + rowStep / 2};
    }
    POINT Top(GenPileOfCards& pile) {
        return CardCentre(pile, std::uint16_t(pile.Count() ? pile.Count() : 1));
    }

    void Drag(POINT from, POINT to) { DragOnTable(Table(), from, to); }
    void ClickAt(POINT p, platform::testing::Button button = platform::testing::Button::Left) {
        ClickOnTable(Table(), p, button);
    }
    void DoubleClickAt(POINT p) { DoubleClickOnTable(Table(), p); }
    void ClickHand() { ClickAt(Top(Hand())); }
    void DragOnto(int from, int to) { Drag(Face(Place(from)), Face(Place(to))); }

    PyramidGame* pyramid = nullptr;
};
