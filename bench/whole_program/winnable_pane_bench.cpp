// What the winnable pane costs a move: a click on the Standard hand of a deal whose search
// runs for seconds (deal 4: undecided after 10 s), with the pane on, so that every click
// cancels a search deep in its work and starts the next, against the same click with it off.
// The search runs on its own thread; the click waits only for its cancel to be seen. Then the
// memory a search holds after a second of it, and what is left once the pane is switched off.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "framework/command_ids.h"
#include "games/klondike/klondike.h"
#include "platform/testing.h"
#include "platform/user.h"
#include "program_under_bench.h"
#include "solitaire/deal_number.h"
#include "solitaire/solitaire_frame.h"
#include "solitaire/solver_play.h"

namespace {

constexpr std::uint64_t HardDeal = 4;

// The process's resident and peak resident memory, in megabytes.
double ResidentMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::strlen(field))) / 1024.0;
    }
    return 0;
}
// The search's time between two clicks, as a quick player's.
constexpr auto BetweenClicks = std::chrono::milliseconds(40);

void ClickTheHandWhileItSearches(benchmark::State& state) {
    const bool paneOn = state.range(0) != 0;
    ProgramUnderBench program(GID_STANDARD);
    if (paneOn) SendMessage(program.Frame(), WM_COMMAND, MAKEWPARAM(CM_SHOW_WINNABLE, 0), 0);
    ChooseNextDeal(HardDeal);
    SendMessage(program.Frame(), WM_COMMAND, MAKEWPARAM(CM_NEW, 0), 0);
    platform::testing::RunUntilIdle();
    auto* game = dynamic_cast<StandardGame*>(program.App().Game());
    const RECT r = game->Hand->CardRect(1);
    const POINT hand{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    int searching = 0;
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(BetweenClicks);
        if (program.App().SolFrame()->Solver().Searching()) ++searching;
        platform::testing::AdvanceClock(1000);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        platform::testing::Click(program.Table(), hand.x, hand.y);
        platform::testing::RunUntilIdle();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
    }
    state.counters["searching_at_click"] = double(searching) / double(state.iterations());
    state.counters["slowest_click_ms"] = slowest;
    // A search left to run for a second, then the pane switched off: its memory goes with it.
    if (paneOn) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double during = ResidentMegabytes("VmRSS:");
        SendMessage(program.Frame(), WM_COMMAND, MAKEWPARAM(CM_SHOW_WINNABLE, 0), 0);
        platform::testing::RunUntilIdle();
        state.counters["resident_mb_searching"] = during;
        state.counters["resident_mb_after"] = ResidentMegabytes("VmRSS:");
    }
}
BENCHMARK(ClickTheHandWhileItSearches)->Arg(0)->Arg(1)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
