/*
 * Fills one table of game names from the string resources and serves lookups by game id from it.
 */
#include "solitaire/game_catalogue.h"

#include "framework/module_globals.h"
#include "platform/user.h"

namespace {

// The string table's buffer: a name keeps at most 79 characters.
constexpr int NameBufferSize = 80;

std::array<std::string, GameCount>& Names() {
    static std::array<std::string, GameCount> names;
    return names;
}

} // namespace

void LoadGameNames() {
    for (int id = 0; id < GameCount; ++id) {
        // Zeroed on each pass, so a string that fails to load gives an empty name, not the
        // previous game's.
        char buffer[NameBufferSize] = {};
        LoadString(ModuleInstance, GameCatalogue[id].nameStringId, buffer, NameBufferSize);
        Names()[id] = buffer;
    }
}

const std::string& NameOf(eGameId id) { return Names()[id]; }
