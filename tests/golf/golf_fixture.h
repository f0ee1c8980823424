// Golf as the player meets it: the program started headless with Golf stored and its deal
// rigged, and the cards moved by injected mouse input on the table window.
#pragma once

#include <gtest/gtest.h>

#include "games/golf/golf.h"
#include "golf_decks.h"
#include "solitaire_test_support.h"
#include "table_mouse.h"

class GolfTest : public SolitaireTest {
protected:
    // Starts the program with Golf stored and the given deal rigged.
    void StartGolf(const GolfDeal& deal) {
        StartWithDeal(GID_GOLF, deal.Deck());
        golf = dynamic_cast<GolfGame*>(Game());
        ASSERT_NE(golf, nullptr);
    }

    GolfTabPile& Column(int number) { return *golf->Tableau[number - 1]; }
    GolfHandPile& Hand() { return *golf->Hand; }
    GolfWastePile& Waste() { return *golf->Waste; }

    // Drags the column's top card onto the waste's top card.
    void DragToWaste(GolfTabPile& column) {
        DragOnTable(Table(), CardCentre(column, column.Count()),
                    CardCentre(Waste(), Waste().Count()));
    }
    void DragTo(GenPileOfCards& from, GenPileOfCards& to) {
        DragOnTable(Table(), CardCentre(from, from.Count()),
                    CardCentre(to, std::uint16_t(to.Count() ? to.Count() : 1)));
    }
    void ClickOn(GenPileOfCards& pile, std::uint16_t i, platform::testing::Button button =
                                                          platform::testing::Button::Left) {
        ClickOnTable(Table(), CardCentre(pile, i), button);
    }
    void ClickHand() { ClickOn(Hand(), Hand().Count()); }

    GolfGame* golf = nullptr;
};
