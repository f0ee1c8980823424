// Repainting the whole table: an 800 x 600 view with the 52 cards of a pack face up, fanned in
// seven columns, painted off-screen and copied to the window. Target on this machine: at most
// 1 ms per repaint. The run with no columns is the bare table (fill and copy) for comparison.
#include <benchmark/benchmark.h>

#include <memory>

#include "cards/card_value.h"
#include "framework/window_object.h"
#include "platform/testing.h"
#include "presentation/card_images.h"
#include "resources/pellix_resources.h"
#include "table/table_pile.h"
#include "table/table_view.h"

namespace {

void RefreshWholeTable(benchmark::State& state) {
    const int columns = int(state.range(0));
    platform::testing::ResetHeadless();
    RegisterPellixResources();
    InitWindowFramework();
    InitCardImages();
    {
        TPellixView view(nullptr, RGB(63, 127, 63));
        view.Create("Bench", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, HWND(), HMENU(),
                    ModuleInstance, nullptr);
        // Columns of 8, 8, 8, 7, 7, 7 and 7 cards: the whole pack.
        int dealt = 0;
        for (int column = 0; column < columns; ++column) {
            auto* pile = new GenPileOfCards(&view, std::make_unique<PileOfCards>(52), 0, 0, 25);
            pile->SetPosition(std::int16_t(10 + column * 110), 10);
            const int cards = column < 3 ? 8 : 7;
            for (int k = 0; k < cards; ++k) pile->Cards->Add(TCard(PackCard(dealt++) | FACE_UP_BIT));
            view.Hotspots.Insert(pile);
        }
        const RECT whole{0, 0, 800, 600};
        for (auto _ : state) {
            view.RefreshArea(whole);
            benchmark::ClobberMemory();
        }
        DestroyWindow(view.Handle);
    }
    DoneCardImages();
}
BENCHMARK(RefreshWholeTable)->Arg(0)->Arg(7)->Unit(benchmark::kMicrosecond);

} // namespace
