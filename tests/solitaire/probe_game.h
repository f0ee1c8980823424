// A small game for the framework's tests: one pile that takes the whole deck, and answers the
// tests set (cards left, blocked, how many variations).
#pragma once

#include <cstdint>
#include <memory>

#include "piles/basic_piles.h"
#include "solitaire/solitaire_game.h"

struct ProbeSettings {
    // What CardsLeft answers; -1 for "all cards".
    int cardsLeft = -1;
    bool blocked = false;
    int deals = 0;
    int constructed = 0;
};
extern ProbeSettings Probe;

class ProbeGame : public SolGame {
public:
    ProbeGame(eGameId id, std::uint16_t maxVariation, std::uint16_t variation);

    std::uint16_t RowCount() override { return 1; }
    std::uint16_t ColumnCount() override { return 1; }
    std::uint16_t MaxVariation() override { return maxVariation; }
    std::string VariationName(std::uint16_t v) override;
    std::uint16_t CardsLeft() override;
    bool IsBlocked() override { return Probe.blocked; }
    void NewGame() override;
    void Deal() override;
    void CreatePiles() override;

    std::unique_ptr<TSelectPile> Stock;

private:
    std::uint16_t maxVariation;
};

// The probe as the Standard game (two variations) and as Pyramid (one).
void RegisterProbeGames();
