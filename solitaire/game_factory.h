// Which games this build can play. The frame cannot name the games (they are built on top of
// it), so each game module registers a factory here at start and the Game menu lists exactly
// the registered games.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "solitaire/game_catalogue.h"

class SolGame;

// Makes the game, started and dealt, in the given variation (only a game with variations
// looks at it).
using GameFactory = std::function<std::unique_ptr<SolGame>(std::uint16_t variation)>;

void RegisterGameFactory(eGameId id, GameFactory factory);
// Forgets every factory (tests).
void ClearGameFactories();
bool IsGameRegistered(eGameId id);
// The game when it is registered, else the first registered one in id order (GID_STANDARD
// when none is).
eGameId PlayableGame(eGameId wanted);
// None when the game is not registered.
std::unique_ptr<SolGame> CreateGame(eGameId id, std::uint16_t variation);

// What a game of the catalogue lacks to be played: its name from the string table (loaded by
// LoadGameNames) or its factory. One line for each; none when every game has both.
std::vector<std::string> MissingGameParts();
