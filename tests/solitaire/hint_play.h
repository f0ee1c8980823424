// Playing by the hints alone, as a player would: H, wait for the search, then the marked move
// made by mouse (a click on the pile, or a drag from the card), until "You won this game!".
// Shared by the hint tests and the long run over many deals (hints_win_deals).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solitaire/game_catalogue.h"
#include "solitaire_test_support.h"
#include "solver/solve_answer.h"
#include "table_mouse.h"

// Long enough that two presses never pair into a double click.
inline constexpr DWORD GestureGapMs = 1000;

struct HintGame {
    const char* name;
    eGameId game;
    std::uint16_t variation;
};

// Every game and variation, by the names the tests give them.
inline constexpr HintGame HintGames[] = {
    {"Standard", GID_STANDARD, 0}, {"DealSingles", GID_STANDARD, 1}, {"Klondike", GID_KLONDIKE, 0},
    {"Pyramid", GID_PYRAMID, 0},   {"Golf", GID_GOLF, 0},            {"Gaps", GID_GAPS, 0}};
const HintGame* HintGameNamed(std::string_view name);

// Whether the solver wins the deal of that seed within the budget.
bool SolverWinsDeal(const HintGame& game, std::uint64_t seed, const SearchBudget& budget);

class HintPlay : public SolitaireTest {
protected:
    void StartGame(eGameId game, std::uint16_t variation);
    void TearDown() override;
    void Deal(std::uint64_t number);
    // H, then the search waited for; the move the mark shows, if one does.
    std::optional<SolverMove> Hint();
    void MakeByMouse(const SolverMove& move);
    // Deals the seed and follows the hints until the game is won (a failure of the test when
    // a hint shows no move); the moves made.
    int PlayByHints(const char* name, std::uint64_t seed);
    // Seeds whose deal the solver wins in 2 s, from `first` on.
    static std::vector<std::uint32_t> WinnableSeeds(eGameId game, std::uint16_t variation, int count,
                                                   std::uint32_t first = 1);

    bool won = false;
    std::vector<std::string> seenTexts;
};
