// A winning line replayed through the game's own piles: the headless program started afresh on
// the seed's deal, each move made with the player's mouse, and the game's word on the end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "solver/solve_answer.h"
#include "platform/types.h"

class SolGame;

// Makes each move on the running program's table, the game's piles numbered as it registered
// them: a drag from card `fromIndex` (or the top card) of pile `from` onto pile `to`, or a
// click on pile `from`. Empty when every move was made; otherwise which move could not be
// and why.
std::string PlayMovesOnTable(HWND table, SolGame& game, const std::vector<SolverMove>& moves);

// Starts the program headless (settings and kept game in a folder of its own, removed after),
// deals the game's first deal under the seed, plays the moves and reads the message that
// ends the game. Empty when it said "You won this game!"; otherwise what went wrong. Not for
// use while another program runs in this process.
std::string ReplayWin(int game, int variation, std::uint64_t seed, const std::vector<SolverMove>& moves);
