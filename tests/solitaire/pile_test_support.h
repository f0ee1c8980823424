// Piles of the tests' own on the running program's table, beside the probe game's stock.
#pragma once

#include <memory>
#include <vector>

#include "piles/basic_piles.h"
#include "piles/discard_pile.h"
#include "probe_game.h"
#include "solitaire_test_support.h"

class PileTest : public SolitaireTest {
protected:
    void RegisterGames() override { RegisterProbeGames(); }
    void SetUp() override {
        SolitaireTest::SetUp();
        StartProgram();
    }

    // Makes a pile of that kind, registers it after the game's piles and gives it the cards
    // (bottom first) without repainting. The fixture keeps it; the table forgets it when the
    // game closes.
    template <class Pile, class... Args> Pile& Add(const std::vector<TCard>& cards, Args&&... args) {
        auto pile = std::make_unique<Pile>(std::forward<Args>(args)...);
        Pile& kept = *pile;
        kept.Register();
        Hold(kept, cards);
        kept.Redraw();
        piles.push_back(std::move(pile));
        return kept;
    }
    static void Hold(GenPileOfCards& pile, const std::vector<TCard>& cards) {
        pile.Cards->Empty();
        for (TCard card : cards) pile.Cards->PushCard(card);
    }
    COLORREF TablePixel(int x, int y) { return TablePixelAt(Table(), POINT{x, y}); }
    // A press on the card (or at a point of the table), noting whether it started a drag, then
    // the release where it was.
    bool PressStartsDrag(GenPileOfCards& pile, std::uint16_t i);
    bool PressStartsDrag(POINT at);

    std::vector<std::unique_ptr<GenPileOfCards>> piles;
};
