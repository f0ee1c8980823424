// The games the program offers: how each is identified, its fixed facts, its name as
// the player reads it, and the menu commands that pick it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

enum eGameId : std::uint8_t {
    GID_STANDARD = 0,
    GID_KLONDIKE = 1,
    GID_PYRAMID = 2,
    GID_GOLF = 3,
    GID_GAPS = 4,
};
// A new game's id goes above and here; the catalogue below must then have its row.
inline constexpr eGameId LastGameId = GID_GAPS;
inline constexpr int GameCount = LastGameId + 1;

// How many packs a game is dealt from (1 Single, 2 Double).
using deckRange = std::uint16_t;
inline constexpr deckRange MinPacks = 1;
inline constexpr deckRange MaxPacks = 2;

struct GameFacts {
    deckRange packs;
    // What the score counts and what must be played off to win; Gaps takes its Aces out.
    std::uint16_t cardsInPlay;
    // The game's name in the string table.
    std::uint16_t nameStringId;
};

inline constexpr std::array<GameFacts, GameCount> GameCatalogue = {{
    {1, 52, 601}, // GID_STANDARD: "Solitaire"
    {1, 52, 613}, // GID_KLONDIKE
    {1, 52, 607}, // GID_PYRAMID
    {1, 52, 606}, // GID_GOLF
    {1, 48, 605}, // GID_GAPS
}};

// A row left out is zero, so every id must have packs, cards and a name string of its own.
inline constexpr bool EveryGameHasItsRow() {
    for (std::size_t id = 0; id < GameCatalogue.size(); ++id) {
        const GameFacts& row = GameCatalogue[id];
        if (row.packs < MinPacks || row.packs > MaxPacks) return false;
        if (row.cardsInPlay == 0 || row.nameStringId == 0) return false;
        for (std::size_t other = 0; other < id; ++other) {
            if (GameCatalogue[other].nameStringId == row.nameStringId) return false;
        }
    }
    return true;
}
static_assert(EveryGameHasItsRow(), "every game id needs its own row in GameCatalogue");

inline constexpr const GameFacts& FactsOf(eGameId id) { return GameCatalogue[id]; }

// Loads the five names from the string table (at most 79 characters each). Run once at
// start, after the resources are registered; again (tests) reloads them.
void LoadGameNames();
// The name loaded for the game; empty before LoadGameNames.
const std::string& NameOf(eGameId id);

// The menu commands reserved for games: game g is picked by 1400 + g.
using GameCmdId = std::uint16_t;
inline constexpr GameCmdId FirstGameCmd = 1400;
inline constexpr GameCmdId LastGameCmd = 1409;
inline constexpr int GameCmdCount = LastGameCmd - FirstGameCmd + 1;

inline constexpr GameCmdId GameCommandOf(eGameId id) { return GameCmdId(FirstGameCmd + id); }
inline constexpr bool IsGameCommand(std::uint32_t commandId) {
    return commandId >= FirstGameCmd && commandId <= LastGameCmd;
}

// Which game each command picks; filled as the game items go into the menu.
class CmdIdToGameIdMap {
public:
    // Every command picks the Standard game until it is given another.
    CmdIdToGameIdMap() { games.fill(GID_STANDARD); }
    eGameId& operator[](GameCmdId command) { return games[command - FirstGameCmd]; }
    eGameId operator[](GameCmdId command) const { return games[command - FirstGameCmd]; }

private:
    std::array<eGameId, GameCmdCount> games;
};
