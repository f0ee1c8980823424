// Drawing one Large card face, and one step of a moving Large card (the 6 ms wait between
// steps is the clock's, not measured here).
#include <benchmark/benchmark.h>

#include "cards/card_value.h"
#include "platform/gdi.h"
#include "platform/testing.h"
#include "platform/user.h"
#include "presentation/card_animation.h"
#include "presentation/card_images.h"
#include "resources/pellix_resources.h"

namespace {

void StartCards() {
    platform::testing::ResetHeadless();
    RegisterPellixResources();
    InitCardImages();
}

HBITMAP MakeBitmap(int w, int h) { return CreateCompatibleBitmap(HDC(), w, h); }

void BM_DrawLargeCardFace(benchmark::State& state) {
    StartCards();
    HDC dc = CreateCompatibleDC(HDC());
    HBITMAP target = MakeBitmap(200, 200);
    HGDIOBJ old = SelectObject(dc, target);
    const TCard queen = TCard(MakeCard(11, 2) | FACE_UP_BIT);
    for (auto _ : state) DrawCardFace(dc, queen, 20, 20);
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
    DoneCardImages();
}
BENCHMARK(BM_DrawLargeCardFace);

// Two faces in turn: each is made pixels again from what is kept before it is drawn.
void BM_DrawLargeCardFacesInTurn(benchmark::State& state) {
    StartCards();
    HDC dc = CreateCompatibleDC(HDC());
    HBITMAP target = MakeBitmap(200, 200);
    HGDIOBJ old = SelectObject(dc, target);
    const TCard cards[] = {TCard(MakeCard(11, 2) | FACE_UP_BIT), TCard(MakeCard(9, 1) | FACE_UP_BIT)};
    int turn = 0;
    for (auto _ : state) DrawCardFace(dc, cards[turn ^= 1], 20, 20);
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
    DoneCardImages();
}
BENCHMARK(BM_DrawLargeCardFacesInTurn);

void BM_AnimationStepOfALargeCard(benchmark::State& state) {
    StartCards();
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "bench-table";
    RegisterClass(&wc);
    HWND window = CreateWindow("bench-table", "Table", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600,
                               HWND(), HMENU(), HINSTANCE(), nullptr);
    SetAnimationWindow(window);
    HBITMAP image = MakeBitmap(CardWidth(), CardHeight());
    HBITMAP background = MakeBitmap(CardWidth(), CardHeight());
    BeginDrag(100, 100, image, background);
    int x = 100;
    for (auto _ : state) {
        // Overlapping steps, as a flight of 16 steps across the table makes them.
        x = x == 100 ? 130 : 100;
        DragTo(x, 110);
    }
    EndDrag();
    DeleteObject(image);
    DeleteObject(background);
    DestroyWindow(window);
    DoneCardImages();
}
BENCHMARK(BM_AnimationStepOfALargeCard);

} // namespace
