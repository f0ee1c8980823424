/*
 * Deals the whole deck onto one stock pile and takes its answers from the global Probe, so a test
 * steers a running game by changing that struct. Probe's counters are not tied to one game object,
 * so they go on across games.
 */
#include "probe_game.h"

#include "solitaire/game_factory.h"
#include "solitaire/solitaire_pile.h"

ProbeSettings Probe;

ProbeGame::ProbeGame(eGameId id, std::uint16_t maxVariation, std::uint16_t variation)
    : SolGame(id), maxVariation(maxVariation) {
    SetVariation(variation);
    ++Probe.constructed;
}

std::string ProbeGame::VariationName(std::uint16_t v) {
    return v == 1 ? "Deal Singles" : SolGame::VariationName(v);
}

std::uint16_t ProbeGame::CardsLeft() {
    // Any negative setting gives the real count, which leaves 0 free to stand for a won game.
    return Probe.cardsLeft < 0 ? CardCount() : std::uint16_t(Probe.cardsLeft);
}

void ProbeGame::CreatePiles() {
    Stock = std::make_unique<TSelectPile>("Stock", 52, 10, 10, 0, 0);
    Stock->Register();
}

void ProbeGame::NewGame() {
    SolGame::NewGame();
    DealFrom(*Stock, *deck);
}

void ProbeGame::Deal() {
    ++Probe.deals;
    SolGame::Deal();
}

void RegisterProbeGames() {
    RegisterGameFactory(GID_STANDARD, [](std::uint16_t v) {
        return MakeGame<ProbeGame>(GID_STANDARD, std::uint16_t(1), v);
    });
    RegisterGameFactory(GID_PYRAMID, [](std::uint16_t v) {
        return MakeGame<ProbeGame>(GID_PYRAMID, std::uint16_t(0), v);
    });
}
