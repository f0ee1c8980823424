// Posting and dispatching messages through the one queue: the cost of every posted message
// the program handles (target: at most 100 ns a message, posting and dispatching together).
#include <benchmark/benchmark.h>

#include "platform/testing.h"
#include "platform/user.h"

namespace {

long handled = 0;

LRESULT CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER) {
        ++handled;
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

HWND MakeWindow() {
    platform::testing::ResetHeadless();
    WNDCLASS wc;
    wc.lpfnWndProc = &CountingProc;
    wc.lpszClassName = "QueueBench";
    RegisterClass(&wc);
    HWND window = CreateWindow("QueueBench", "Bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                               100, HWND(), HMENU(), HINSTANCE(), nullptr);
    platform::testing::RunUntilIdle();
    return window;
}

void BM_PostAndDispatchMillion(benchmark::State& state) {
    const HWND window = MakeWindow();
    constexpr int kMessages = 1'000'000;
    for (auto _ : state) {
        handled = 0;
        for (int i = 0; i < kMessages; ++i) PostMessage(window, WM_USER, i, 0);
        MSG msg;
        while (handled < kMessages && GetMessage(&msg, HWND(), 0, 0) > 0) DispatchMessage(&msg);
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
    // Shown as seconds per message (with an SI prefix, "n" for nanoseconds).
    state.counters["per_message"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kMessages,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PostAndDispatchMillion)->Unit(benchmark::kMillisecond);

// One message at a time, as an interactive program sees them.
void BM_PostThenDispatchEach(benchmark::State& state) {
    const HWND window = MakeWindow();
    MSG msg;
    for (auto _ : state) {
        PostMessage(window, WM_USER, 0, 0);
        GetMessage(&msg, HWND(), 0, 0);
        DispatchMessage(&msg);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PostThenDispatchEach);

} // namespace
