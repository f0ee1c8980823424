// The renderer's hot paths: a pattern fill and a copy of a whole table, an AND blit of a
// card-sized piece, and a line of cached text. Targets on this machine: at most 0.3 ms for the
// 800x600 fill and copy, 10 microseconds for the piece, 50 microseconds for 20 characters.
#include <benchmark/benchmark.h>

#include "platform/gdi.h"

namespace {

struct MemoryDC {
    HDC dc;
    HBITMAP bitmap;
    MemoryDC(int w, int h) : dc(CreateCompatibleDC(HDC())), bitmap(CreateCompatibleBitmap(dc, w, h)) {
        SelectObject(dc, bitmap);
    }
    ~MemoryDC() {
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
};

void PatternFill800x600(benchmark::State& state) {
    MemoryDC tile(8, 8), table(800, 600);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) SetPixel(tile.dc, x, y, RGB(0, 100 + (x ^ y) * 10, 0));
    HBRUSH brush = CreatePatternBrush(tile.bitmap);
    RECT all{0, 0, 800, 600};
    SetBrushOrgEx(table.dc, -3, -5, nullptr);
    for (auto _ : state) {
        FillRect(table.dc, &all, brush);
        benchmark::ClobberMemory();
    }
    DeleteObject(brush);
}
BENCHMARK(PatternFill800x600)->Unit(benchmark::kMicrosecond);

void CopyBlit800x600(benchmark::State& state) {
    MemoryDC from(800, 600), to(800, 600);
    for (auto _ : state) {
        BitBlt(to.dc, 0, 0, 800, 600, from.dc, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyBlit800x600)->Unit(benchmark::kMicrosecond);

void AndBlitCardPiece(benchmark::State& state) {
    MemoryDC piece(75, 105), table(800, 600);
    for (auto _ : state) {
        BitBlt(table.dc, 301, 207, 75, 105, piece.dc, 0, 0, SRCAND);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(AndBlitCardPiece)->Unit(benchmark::kMicrosecond);

void CachedText20Characters(benchmark::State& state) {
    MemoryDC panel(300, 30);
    HFONT font = CreateFont(19, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, PROOF_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    SelectObject(panel.dc, font);
    SetBkMode(panel.dc, TRANSPARENT);
    SetTextAlign(panel.dc, TA_CENTER | TA_TOP);
    const char* text = "Score: 1234 Time: 56"; // 20 characters
    TextOut(panel.dc, 150, 5, text, 20);       // renders the glyphs once
    for (auto _ : state) {
        TextOut(panel.dc, 150, 5, text, 20);
        benchmark::ClobberMemory();
    }
    SelectObject(panel.dc, GetStockObject(DEFAULT_GUI_FONT));
    DeleteObject(font);
}
BENCHMARK(CachedText20Characters)->Unit(benchmark::kMicrosecond);

} // namespace
