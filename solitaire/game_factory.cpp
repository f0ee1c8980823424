/*
 * Keeps one factory slot for each catalogue id and makes games through it. Registration fills the
 * slots, and the fallback choice, the parts check and the creation ask IsGameRegistered first, so
 * an empty slot is not called.
 */
#include "solitaire/game_factory.h"

#include <array>

#include "solitaire/solitaire_game.h"

namespace {

// Built on the first call, so a registration made during static initialisation in another source
// file still finds the array constructed.
std::array<GameFactory, GameCount>& Factories() {
    static std::array<GameFactory, GameCount> factories;
    return factories;
}

} // namespace

void RegisterGameFactory(eGameId id, GameFactory factory) { Factories()[id] = std::move(factory); }

void ClearGameFactories() {
    for (GameFactory& factory : Factories()) factory = nullptr;
}

// The range test comes first, so an id beyond the catalogue answers false without indexing the
// array.
bool IsGameRegistered(eGameId id) { return id < GameCount && bool(Factories()[id]); }

eGameId PlayableGame(eGameId wanted) {
    if (IsGameRegistered(wanted)) return wanted;
    for (int id = 0; id < GameCount; ++id) {
        if (IsGameRegistered(eGameId(id))) return eGameId(id);
    }
    return GID_STANDARD;
}

std::vector<std::string> MissingGameParts() {
    std::vector<std::string> missing;
    for (int id = 0; id < GameCount; ++id) {
        const eGameId game = eGameId(id);
        const std::string which = "game " + std::to_string(id);
        // Load the names before this runs, or each game is reported as nameless; a game lacking
        // both parts gives two lines.
        if (NameOf(game).empty()) {
            missing.push_back(which + " has no name: string " +
                              std::to_string(FactsOf(game).nameStringId) +
                              " is missing from the string table");
        }
        if (!IsGameRegistered(game)) {
            missing.push_back(which + " (" + NameOf(game) +
                              ") has no factory: it is not registered by RegisterAllGames");
        }
    }
    return missing;
}

std::unique_ptr<SolGame> CreateGame(eGameId id, std::uint16_t variation) {
    if (!IsGameRegistered(id)) return nullptr;
    return Factories()[id](variation);
}
