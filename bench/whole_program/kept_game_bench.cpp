// The kept game and quick deals, headless.
//
// StartToTable: from the application's construction to the dealt table (the About box
// answered), with and without a kept game to bring back. Target: the kept game costs at most
// 2 ms more.
//
// KeyToPlayableTable: the New command until the table takes the next move, for each game, with
// the deal as it is and with quick deals. The headless clock is virtual, so the deal's waits
// and sounds cost no time here; the counter waits_ms is what they add on the real clock (the
// sound on, as a new player has it). Key to playable = the time measured + waits_ms. Target
// for quick deals: at most 50 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/program_modules.h"
#include "cards/random.h"
#include "framework/card_program.h"
#include "platform/registry.h"
#include "platform/testing.h"
#include "solitaire/game_factory.h"
#include "solitaire/hand_pile.h"
#include "solitaire/solitaire_game.h"
#include "solitaire/solitaire_app.h"
#include "solitaire/solitaire_frame.h"
#include "tests/support/program_reset.h"
#include "tests/support/test_folders.h"

namespace {

constexpr int AboutCloseButton = 1;

void StoreSetting(const char* name, DWORD value) {
    HKEY key;
    if (RegCreateKey(HKEY_CURRENT_USER, "Software\\Quorvel\\Pellix Solitaire", &key) != 0) return;
    RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}

std::unique_ptr<TSolApp> Start() {
    StartProgramModules();
    platform::testing::OnNextModal(
        [](HWND about) { platform::testing::PressButton(about, AboutCloseButton); });
    auto app = MakeApplication<TSolApp>();
    platform::testing::RunUntilIdle([&app](const MSG& m) { app->HandleMessage(m); });
    return app;
}

void Quit(std::unique_ptr<TSolApp>& app) {
    app.reset();
    ClearGameFactories();
}

void StartToTable(benchmark::State& state) {
    const bool kept = state.range(0) != 0;
    testing_folders::ScratchFolder folder{"pellix-bench"};
    ResetProgramForTest(folder.Path());
    SeedRandom(15);
    StoreSetting(GameIdSetting, GID_STANDARD);
    // Both runs deal quickly, so that the kept game's own work is what differs.
    StoreSetting(QuickDealSetting, 1);
    StoreSetting(KeepGameSetting, kept ? 1 : 0);
    {
        // A deal with some cards turned from the hand, kept by the end of the run.
        auto app = Start();
        for (int click = 0; click < 5; ++click) {
            app->Game()->BeginPlayerAction();
            for (GenPileOfCards* pile : app->Game()->Piles()) {
                if (pile->Name == HandPileName) pile->OnClick();
            }
            platform::testing::RunUntilIdle();
        }
        Quit(app);
    }
    state.SetLabel(kept ? "with a kept game" : "without");
    for (auto _ : state) {
        auto app = Start();
        state.PauseTiming();
        Quit(app);
        state.ResumeTiming();
    }
}
BENCHMARK(StartToTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void KeyToPlayableTable(benchmark::State& state) {
    const auto game = eGameId(state.range(0));
    const bool quick = state.range(1) != 0;
    testing_folders::ScratchFolder folder{"pellix-bench"};
    ResetProgramForTest(folder.Path());
    SeedRandom(15);
    StoreSetting(GameIdSetting, game);
    StoreSetting(QuickDealSetting, quick ? 1 : 0);
    auto app = Start();
    const HWND frame = app->SolFrame()->Handle;
    // A deal may come out blocked (Gaps can): the player's OK, and the program deals again.
    platform::testing::OnEveryModal([](HWND box) { platform::testing::PressButton(box, IDOK); });
    state.SetLabel(std::string(NameOf(game)) + (quick ? ", quick" : ", as it is"));
    DWORD waited = 0;
    int deals = 0;
    for (auto _ : state) {
        const DWORD before = platform::testing::Now();
        SendMessage(frame, WM_COMMAND, MAKEWPARAM(CM_NEW, 0), 0);
        platform::testing::RunUntilIdle();
        waited += platform::testing::Now() - before;
        if (++deals % 256 == 0) platform::testing::ClearPlayedSounds();
    }
    platform::testing::OnEveryModal({});
    state.counters["waits_ms"] = benchmark::Counter(double(waited) / deals);
    Quit(app);
}
BENCHMARK(KeyToPlayableTable)
    ->ArgsProduct({benchmark::CreateDenseRange(0, GameCount - 1, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
