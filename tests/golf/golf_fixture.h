// Golf as the player meets it: the program started headless with Golf stored and its deal
// rigged, and the cards moved by injected mouse input on the table window.
#pragma once

#include <gtest/gtest.h>

#include "games/golf/golf.h"
#include "golf_decks.h"
#include "solitaire_test_support.h"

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

    // Drags the column's top card onto the waste's top card; apart in time from the last
    // press, so a press at the same place is never a double click.
    void DragToWaste(GolfTabPile& column) {
        platform::testing::AdvanceClock(1000);
        platform::testing::Drag(Table(), CardCentre(column, column.Count()),
                                CardCentre(Waste(), Waste().Count()));
        Settle();
    }
    void DragTo(GenPileOfCards& from, GenPileOfCards& to) {
        platform::testing::AdvanceClock(1000);
        platform::testing::Drag(Table(), CardCentre(from, from.Count()),
                                CardCentre(to, std::uint16_t(to.Count() ? to.Count() : 1)));
        Settle();
    }
    void ClickOn(GenPileOfCards& pile, std::uint16_t i, platform::testing::Button button =
                                                          platform::testing::Button::Left) {
        const POINT p = CardCentre(pile, i);
        // Apart in time, so two clicks never make a double click.
        platform::testing::AdvanceClock(1000);
        platform::testing::Click(Table(), p.x, p.y, button);
        Settle();
    }
    void ClickHand() { ClickOn(Hand(), Hand().Count()); }

    GolfGame* golf = nullptr;
};
