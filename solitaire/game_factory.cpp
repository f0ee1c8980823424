#include "solitaire/game_factory.h"

#include <array>

#include "solitaire/sol_game.h"

namespace {

std::array<GameFactory, GameCount>& Factories() {
    static std::array<GameFactory, GameCount> factories;
    return factories;
}

} // namespace

void RegisterGameFactory(eGameId id, GameFactory factory) { Factories()[id] = std::move(factory); }

void ClearGameFactories() {
    for (GameFactory& factory : Factories()) factory = nullptr;
}

bool IsGameRegistered(eGameId id) { return id < GameCount && bool(Factories()[id]); }

eGameId PlayableGame(eGameId wanted) {
    if (IsGameRegistered(wanted)) return wanted;
    for (int id = 0; id < GameCount; ++id) {
        if (IsGameRegistered(eGameId(id))) return eGameId(id);
    }
    return GID_STANDARD;
}

std::unique_ptr<SolGame> CreateGame(eGameId id, std::uint16_t variation) {
    if (!IsGameRegistered(id)) return nullptr;
    return Factories()[id](variation);
}
