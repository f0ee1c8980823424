// What pellix-solve is asked: a game, one seed or a batch of seeds, and the budgets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SolveOptions {
    int game = -1;
    int variation = 0;
    std::optional<std::uint64_t> seed;  // any deal's number, as the program shows it
    std::uint32_t deals = 0;  // a batch when not 0
    std::uint32_t first = 1;
    unsigned jobs = 0;        // 0: one per core
    double budgetSeconds = 10.0;
    std::uint64_t memoryMegabytes = 1024;
    bool showDeal = false;
    bool verify = false;
    bool help = false;
};

inline constexpr const char* SolveUsage =
    "usage: pellix-solve GAME [--variation N] --seed S [--show-deal]\n"
    "       pellix-solve GAME [--variation N] --deals N [--first S] [--jobs N] [--verify]\n"
    "GAME is standard (variation 1: Deal Singles), klondike, pyramid, golf or gaps.\n"
    "  --seed S        the deal the program makes first when PELLIX_SEED is S\n"
    "  --show-deal     print the deal, one pile a line, before the answer\n"
    "  --deals N       solve the deals of N seeds in a row, from --first (1 by default)\n"
    "  --jobs N        deals solved at once (one per core by default)\n"
    "  --budget-s X    seconds a deal may take (10 by default)\n"
    "  --memory-mb M   memory a deal may take, in megabytes (1024 by default)\n"
    "  --verify        replay every win through the game's own piles\n";

// Empty when the arguments make sense; otherwise what is wrong with them.
std::string ParseSolveOptions(const std::vector<std::string>& arguments, SolveOptions& options);
