/*
 * Carries one bitmap across the table window while saving and restoring what lies beneath it. A
 * flight and a drag share one path: Prepare sets the start, Step shifts the image and Finish lands
 * it. The caller's background bitmap is rewritten along the way, so it must stay valid until the
 * landing.
 */
#include "presentation/card_animation.h"

#include <cstdlib>

#include "framework/animation_setting.h"
#include "framework/gdi_guards.h"
#include "framework/quick_dealing.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/user.h"

namespace {

constexpr DWORD kStepWaitMs = 6;

HWND animationWindow;

// Prepare, Step and Finish each ask again, so the setting has to stay the same from the start of a
// move to its end.
bool ImageMode() { return AnimateSetting.UseBitmap; }

int StepLimit() { return ImageMode() ? AnimateSetting.Step : 2 * AnimateSetting.Step; }

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    return SIZE{info.bmWidth, info.bmHeight};
}

struct MovingImage {
    // The caller supplies image, background and mask; work is created by Prepare and deleted by
    // Finish.
    HBITMAP image, background, mask, work;
    RECT at{};
    int w = 0, h = 0;
};

RECT RectAt(int x, int y, int w, int h) { return RECT{x, y, x + w, y + h}; }

void OutlineAt(const RECT& r) {
    const WindowContext window(animationWindow);
    DrawOutline(window, r);
}

// The work bitmap is big enough for the union of two overlapping image rectangles.
void Prepare(MovingImage& m, int x, int y) {
    const SIZE size = BitmapSize(m.background);
    m.w = size.cx;
    m.h = size.cy;
    m.at = RectAt(x, y, m.w, m.h);
    if (ImageMode()) {
        // Overlapping rectangles share at least one pixel each way, so with a width of 71 the
        // union is at most 141 wide.
        m.work = CreateCompatibleBitmap(HDC(), 2 * m.w - 1, 2 * m.h - 1);
        return;
    }
    const WindowContext window(animationWindow);
    const MemoryContext background(HDC(), m.background);
    BitBlt(window, m.at.left, m.at.top, m.w, m.h, background, 0, 0, SRCCOPY);
    DrawOutline(window, m.at);
}

void Step(MovingImage& m, const RECT& to) {
    const RECT from = m.at;
    m.at = to;
    if (!ImageMode()) {
        OutlineAt(from);
        OutlineAt(to);
        return;
    }
    const WindowContext window(animationWindow);
    const MemoryContext background(HDC(), m.background);
    const MemoryContext image(HDC(), m.image);
    RECT overlap;
    // Without a work bitmap, even an overlapping move takes the direct path below.
    if (IntersectRect(&overlap, &from, &to) && m.work) {
        RECT u;
        UnionRect(&u, &from, &to);
        const MemoryContext work(HDC(), m.work);
        const int uw = u.right - u.left, uh = u.bottom - u.top;
        BitBlt(work, 0, 0, uw, uh, window, u.left, u.top, SRCCOPY);
        // The old image is wiped from the copy first, so that the next line saves bare table and
        // not a part of that image.
        BitBlt(work, from.left - u.left, from.top - u.top, m.w, m.h, background, 0, 0, SRCCOPY);
        BitBlt(background, 0, 0, m.w, m.h, work, to.left - u.left, to.top - u.top, SRCCOPY);
        if (m.mask) {
            const MemoryContext mask(HDC(), m.mask);
            // AND blackens the place where the mask is black; OR then fills it, which needs the
            // image to be black wherever the mask is white.
            BitBlt(work, to.left - u.left, to.top - u.top, m.w, m.h, mask, 0, 0, SRCAND);
            BitBlt(work, to.left - u.left, to.top - u.top, m.w, m.h, image, 0, 0, SRCPAINT);
        } else {
            BitBlt(work, to.left - u.left, to.top - u.top, m.w, m.h, image, 0, 0, SRCCOPY);
        }
        BitBlt(window, u.left, u.top, uw, uh, work, 0, 0, SRCCOPY);
        return;
    }
    BitBlt(window, from.left, from.top, m.w, m.h, background, 0, 0, SRCCOPY);
    BitBlt(background, 0, 0, m.w, m.h, window, to.left, to.top, SRCCOPY);
    BitBlt(window, to.left, to.top, m.w, m.h, image, 0, 0, SRCCOPY);
}

// Outline mode lands the image only at the end.
void Finish(MovingImage& m) {
    if (ImageMode()) {
        if (m.work) DeleteObject(m.work);
        m.work = HBITMAP();
        return;
    }
    const WindowContext window(animationWindow);
    DrawOutline(window, m.at);
    const MemoryContext background(HDC(), m.background);
    const MemoryContext image(HDC(), m.image);
    // The outline has to be gone before this save, or it would be kept as part of the background.
    BitBlt(background, 0, 0, m.w, m.h, window, m.at.left, m.at.top, SRCCOPY);
    BitBlt(window, m.at.left, m.at.top, m.w, m.h, image, 0, 0, SRCCOPY);
}

MovingImage drag;
bool dragging = false;

} // namespace

void SetAnimationWindow(HWND window) { animationWindow = window; }
HWND AnimationWindow() { return animationWindow; }

int AnimationSteps(int dx, int dy) {
    // With a limit of 20, a move of (30, -8) takes 20 steps and one of (5, 3) takes 5.
    const int longer = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
    const int limit = StepLimit();
    return longer < limit ? longer : limit;
}

void AnimateMove(int x0, int y0, int x1, int y1, HBITMAP image, HBITMAP background,
                 HBITMAP mask) {
    if ((x0 == x1 && y0 == y1) || DealingQuickly()) return;
    MovingImage m{image, background, mask, HBITMAP()};
    Prepare(m, x0, y0);
    const int dx = x1 - x0, dy = y1 - y0;
    const int n = AnimationSteps(dx, dy);
    for (int i = 1; i <= n; ++i) {
        // Each position is worked out from the start, so rounding does not add up and the last
        // step lands on the target: from 10, a distance of 7 in 3 steps gives 12, 14, 17.
        Step(m, RectAt(x0 + dx * i / n, y0 + dy * i / n, m.w, m.h));
        Sleep(kStepWaitMs);
    }
    Finish(m);
}

void BeginDrag(int x, int y, HBITMAP image, HBITMAP background) {
    // Landing the earlier image first frees its work bitmap before drag is overwritten.
    if (dragging) EndDrag();
    drag = MovingImage{image, background, HBITMAP(), HBITMAP()};
    Prepare(drag, x, y);
    dragging = true;
}

void DragTo(int x, int y) {
    if (!dragging || (x == drag.at.left && y == drag.at.top)) return;
    Step(drag, RectAt(x, y, drag.w, drag.h));
}

void EndDrag() {
    if (!dragging) return;
    Finish(drag);
    dragging = false;
}

void DrawOutline(HDC dc, const RECT& rect) {
    const int oldMode = SetROP2(dc, R2_NOT);
    {
        const SelectedObject pen(dc, GetStockObject(WHITE_PEN));
        const SelectedObject brush(dc, GetStockObject(HOLLOW_BRUSH));
        Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
    }
    SetROP2(dc, oldMode);
}
