// What the play test needs to know of a Golf game before it plays it: the cards a seed deals
// and where the piles lie, both asked of the game's own code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class GolfGame;

#include "platform/types.h"

// The main window's client area below the menu bar, in the program's own pixels.
struct ClientSize {
    int width = 0;
    int height = 0;
};

// Where the table and the status bar lie in that client area.
struct WindowAreas {
    RECT table;
    RECT status;
};
// As the frame shares the client area out: the status bar along the bottom, the table above.
WindowAreas AreasOf(ClientSize client);

// Starts what a game needs to be made and dealt without a window: the headless platform
// (whose clock jumps over the deal's waits and which plays no sound), then the program's
// modules as the program itself starts them. Once, before the first report.
void StartGameModules();

// Seeds the generator as PELLIX_SEED does, lets the program's first game (Solitaire) deal
// `dealsBefore` times, then deals Golf, lays its piles out on the table of a main window of
// that client size (if any) as a resize does, and describes it.
std::string GolfDealReport(std::uint64_t seed, int dealsBefore, std::optional<ClientSize> client);

// One fact a line, the piles laid out in the areas given, if any:
//     waste CARD [X Y W H]      the card that starts the waste
//     column N CARD [X Y W H]   the top card of column N, 1 to 7 from the left
//     hand CARD [X Y W H]       the hand's top card, face down
//     fits N                    the first column whose top card the waste takes; 0 for none
// With the areas, each card line ends in the card's rectangle (left, top, width, height in
// client coordinates, where the table lies at 0, 0), and two lines follow:
//     table X Y W H             the table
//     status X Y W H            the status bar with the score
// Cards are written as rank and suit letters, e.g. TD for the ten of diamonds.
std::string DescribeGolf(GolfGame& golf, const std::optional<WindowAreas>& areas);
