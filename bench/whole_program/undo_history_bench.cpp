// What the undo history of a long deal costs: 200 moves played by the mouse on the program
// started headless, the bytes its lists hold read at the end, and the time a move takes with
// the history looking at the table before it. Two tables: the Standard game's hand clicked
// through and turned back again and again (its big hand and waste change with every click),
// and a Gaps Deuce moved to and fro between two first-column gaps (52 piles to look at).
// Target: 200 moves hold at most tens of kilobytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "cards/card_value.h"
#include "framework/card_program.h"
#include "games/gaps/gaps.h"
#include "games/klondike/klondike.h"
#include "platform/testing.h"
#include "platform/user.h"
#include "presentation/card_images.h"
#include "program_under_bench.h"
#include "solitaire/solitaire_game.h"

namespace {

constexpr int MovesPlayed = 200;

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

void Report(benchmark::State& state, std::size_t bytes) {
    state.counters["history_bytes"] = double(bytes);
    state.counters["bytes_per_move"] = double(bytes) / MovesPlayed;
}

void ClickAt(HWND table, POINT p) {
    platform::testing::AdvanceClock(1000);
    platform::testing::Click(table, p.x, p.y);
    platform::testing::RunUntilIdle();
}

void StandardHandClickedThrough(benchmark::State& state) {
    ProgramUnderBench program(GID_STANDARD);
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SendMessage(program.Frame(), WM_COMMAND, MAKEWPARAM(CM_NEW, 0), 0);
        platform::testing::RunUntilIdle();
        auto* game = dynamic_cast<StandardGame*>(program.App().Game());
        state.ResumeTiming();
        // The hand's place is its first card's, whether it holds cards or not.
        const POINT hand = Centre(game->Hand->CardRect(1));
        for (int move = 0; move < MovesPlayed; ++move) ClickAt(program.Table(), hand);
        // The last move is looked at as the next press would.
        game->BeginPlayerAction();
        bytes = game->HistoryBytes();
        platform::testing::ClearPlayedSounds();
    }
    Report(state, bytes);
}
BENCHMARK(StandardHandClickedThrough)->Iterations(3)->Unit(benchmark::kMillisecond);

// Cell 1 holds the Ace of Spades, which the deal takes out, and cell 14 the 2 of Clubs.
std::vector<TCard> DeuceBesideAGap() {
    std::vector<TCard> cells;
    for (int n = 0; n < PACK_SIZE; ++n) cells.push_back(PackCard(n));
    const TCard ace = MakeCard(ACE_PIP, 3);
    const TCard deuce = MakeCard(1, 0);
    std::iter_swap(std::find(cells.begin(), cells.end(), ace), cells.begin());
    std::iter_swap(std::find(cells.begin(), cells.end(), deuce), cells.begin() + 13);
    return cells;
}

void GapsDeuceToAndFro(benchmark::State& state) {
    ProgramUnderBench program(GID_GAPS);
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StackNextDeck(DeuceBesideAGap());
        SendMessage(program.Frame(), WM_COMMAND, MAKEWPARAM(CM_NEW, 0), 0);
        platform::testing::RunUntilIdle();
        auto* gaps = dynamic_cast<GapsGame*>(program.App().Game());
        state.ResumeTiming();
        const POINT first = Centre(gaps->Cell(1).CardRect(1));
        const POINT second = Centre(gaps->Cell(14).CardRect(1));
        for (int move = 0; move < MovesPlayed; ++move) {
            platform::testing::AdvanceClock(1000);
            if (move % 2 == 0) {
                platform::testing::Drag(program.Table(), second, first);
            } else {
                platform::testing::Drag(program.Table(), first, second);
            }
            platform::testing::RunUntilIdle();
        }
        gaps->BeginPlayerAction();
        bytes = gaps->HistoryBytes();
    }
    Report(state, bytes);
}
BENCHMARK(GapsDeuceToAndFro)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
