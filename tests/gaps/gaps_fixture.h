// Gaps as the player meets it: the program started headless with Gaps stored and its deal
// rigged, and the cards moved by injected mouse input on the table window.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "games/gaps/gaps.h"
#include "gaps_deals.h"
#include "presentation/card_images.h"
#include "solitaire_test_support.h"
#include "table_mouse.h"

class GapsTest : public SolitaireTest {
protected:
    // Starts the program with Gaps stored; the deal is rigged unless none is given.
    void StartGaps(const GapsDeal* deal = nullptr) {
        StoreInteger("", GameIdSetting, GID_GAPS);
        if (deal) StackNextDeck(deal->Deck());
        StartProgram();
        gaps = dynamic_cast<GapsGame*>(Game());
        ASSERT_NE(gaps, nullptr);
    }

    GapPile& Cell(int cell) { return gaps->Cell(std::int16_t(cell)); }
    // What the table shows, cell by cell; NO_CARD for a gap.
    std::vector<TCard> Layout() {
        std::vector<TCard> cards;
        for (int cell = 1; cell <= GapsCells; ++cell) cards.push_back(Cell(cell).Card());
        return cards;
    }
    std::vector<int> GapCells() {
        std::vector<int> found;
        for (int cell = 1; cell <= GapsCells; ++cell) {
            if (Cell(cell).IsEmpty()) found.push_back(cell);
        }
        return found;
    }
    POINT Centre(GapPile& cell) {
        return POINT{cell.X + CardWidth() / 2, cell.Y + CardHeight() / 2};
    }
    void Move(int from, int to) { DragOnTable(Table(), Centre(Cell(from)), Centre(Cell(to))); }

    GapsGame* gaps = nullptr;
};
