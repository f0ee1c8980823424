// The whole program's speed, headless: repainting the whole table of each game, a new deal,
// and one step of a moving card, each on a table the program itself laid out and dealt.
// The headless clock is virtual, so the deal's 300 ms wait, its shuffle sounds and the
// waits between the steps of a flight cost nothing here; what is measured is the work.
// Targets on this machine: a repaint at most 1 ms, a deal at most 5 ms, one animation step
// at most 30 microseconds.
#include <benchmark/benchmark.h>

#include "framework/card_program.h"
#include "games/golf/golf.h"
#include "platform/gdi.h"
#include "platform/testing.h"
#include "platform/user.h"
#include "presentation/card_animation.h"
#include "presentation/card_images.h"
#include "program_under_bench.h"
#include "solitaire/solitaire_game.h"
#include "table/card_drag.h"

namespace {

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The table painted at once, as after a game is chosen or a window uncovers it.
void RepaintWholeTable(benchmark::State& state) {
    const auto game = eGameId(state.range(0));
    ProgramUnderBench program(game);
    state.SetLabel(NameOf(game));
    SolGame* dealt = program.App().Game();
    for (auto _ : state) {
        dealt->Redraw();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(RepaintWholeTable)->DenseRange(0, GameCount - 1)->Unit(benchmark::kMicrosecond);

// The Deal command of the Game menu: the table cleared, a new deck shuffled and dealt, the
// score written, and everything that asks to be painted painted.
void NewDeal(benchmark::State& state) {
    const auto game = eGameId(state.range(0));
    ProgramUnderBench program(game);
    state.SetLabel(NameOf(game));
    const HWND frame = program.Frame();
    // A deal may come out blocked (Gaps can): the player's OK, and the program deals again.
    platform::testing::OnEveryModal([](HWND box) { platform::testing::PressButton(box, IDOK); });
    int deals = 0;
    for (auto _ : state) {
        SendMessage(frame, WM_COMMAND, MAKEWPARAM(CM_NEW, 0), 0);
        platform::testing::RunUntilIdle();
        // The headless driver records each sound played; keep that list short.
        if (++deals % 256 == 0) platform::testing::ClearPlayedSounds();
    }
    platform::testing::OnEveryModal({});
}
BENCHMARK(NewDeal)->DenseRange(0, GameCount - 1)->Unit(benchmark::kMicrosecond);

// One step of a card carried by the pointer: a Golf column's top card picked up, then each
// pointer move delivered through the message queue and the carried picture moved with it.
void DragStep(benchmark::State& state) {
    ProgramUnderBench program(GID_GOLF);
    auto* golf = dynamic_cast<GolfGame*>(program.App().Game());
    if (!golf) {
        state.SkipWithError("Golf was not dealt");
        return;
    }
    GolfTabPile& column = *golf->Tableau[3];
    const POINT grab = Centre(column.CardRect(column.Count()));
    const HWND table = program.Table();
    platform::testing::AdvanceClock(1000);
    platform::testing::MouseMoveTo(table, grab.x, grab.y);
    platform::testing::MouseDown();
    platform::testing::MouseMoveTo(table, grab.x + 10, grab.y - 10);
    platform::testing::RunUntilIdle();
    if (!CurrentDrag.DragActive) {
        state.SkipWithError("the press did not pick the card up");
        return;
    }
    bool away = false;
    for (auto _ : state) {
        // Overlapping steps a few pixels apart, as a pointer moving across the table makes.
        away = !away;
        platform::testing::MouseMoveTo(table, grab.x + (away ? 26 : 14), grab.y - (away ? 22 : 12));
        platform::testing::RunUntilIdle();
    }
    platform::testing::MouseUp();
    platform::testing::RunUntilIdle();
}
BENCHMARK(DragStep);

// One step of a card flying across a dealt Golf table, as a card that does not fit flies
// back: the whole flight is timed and reported per step.
void FlightStep(benchmark::State& state) {
    ProgramUnderBench program(GID_GOLF);
    HBITMAP image = CreateCompatibleBitmap(HDC(), CardWidth(), CardHeight());
    HBITMAP background = CreateCompatibleBitmap(HDC(), CardWidth(), CardHeight());
    const int x0 = 40, y0 = 300, x1 = 520, y1 = 60;
    const int steps = AnimationSteps(x1 - x0, y1 - y0);
    bool back = false;
    for (auto _ : state) {
        back = !back;
        if (back) {
            AnimateMove(x0, y0, x1, y1, image, background);
        } else {
            AnimateMove(x1, y1, x0, y0, image, background);
        }
    }
    state.counters["per_step"] = benchmark::Counter(
        double(steps), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["steps"] = steps;
    DeleteObject(image);
    DeleteObject(background);
}
BENCHMARK(FlightStep)->Unit(benchmark::kMicrosecond);

} // namespace
