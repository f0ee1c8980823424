#include "presentation/card_animation.h"

#include <cstdlib>

#include "framework/stdwin.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/user.h"

namespace {

constexpr DWORD kStepWaitMs = 6;

HWND animationWindow;

bool ImageMode() { return AnimateSetting.UseBitmap; }

int StepLimit() { return ImageMode() ? AnimateSetting.Step : 2 * AnimateSetting.Step; }

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    return SIZE{info.bmWidth, info.bmHeight};
}

// A memory context with a bitmap selected, released with it.
class SelectedBitmap {
public:
    explicit SelectedBitmap(HBITMAP bitmap) : dc_(CreateCompatibleDC(HDC())) {
        if (dc_ && bitmap) old_ = SelectObject(dc_, bitmap);
    }
    ~SelectedBitmap() {
        if (old_) SelectObject(dc_, old_);
        if (dc_) DeleteDC(dc_);
    }
    SelectedBitmap(const SelectedBitmap&) = delete;
    SelectedBitmap& operator=(const SelectedBitmap&) = delete;
    HDC dc() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ old_;
};

// The window's client context for one step, released (and so shown) at once.
class WindowContext {
public:
    WindowContext() : window_(animationWindow), dc_(GetDC(window_)) {}
    ~WindowContext() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    WindowContext(const WindowContext&) = delete;
    WindowContext& operator=(const WindowContext&) = delete;
    HDC dc() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

struct MovingImage {
    HBITMAP image, background, mask, work;
    RECT at{};
    int w = 0, h = 0;
};

RECT RectAt(int x, int y, int w, int h) { return RECT{x, y, x + w, y + h}; }

void OutlineAt(const RECT& r) {
    WindowContext window;
    DrawOutline(window.dc(), r);
}

// The work bitmap is big enough for the union of two overlapping image rectangles.
void Prepare(MovingImage& m, int x, int y) {
    const SIZE size = BitmapSize(m.background);
    m.w = size.cx;
    m.h = size.cy;
    m.at = RectAt(x, y, m.w, m.h);
    if (ImageMode()) {
        m.work = CreateCompatibleBitmap(HDC(), 2 * m.w - 1, 2 * m.h - 1);
        return;
    }
    WindowContext window;
    SelectedBitmap background(m.background);
    BitBlt(window.dc(), m.at.left, m.at.top, m.w, m.h, background.dc(), 0, 0, SRCCOPY);
    DrawOutline(window.dc(), m.at);
}

void Step(MovingImage& m, const RECT& to) {
    const RECT from = m.at;
    m.at = to;
    if (!ImageMode()) {
        OutlineAt(from);
        OutlineAt(to);
        return;
    }
    WindowContext window;
    SelectedBitmap background(m.background);
    SelectedBitmap image(m.image);
    RECT overlap;
    if (IntersectRect(&overlap, &from, &to) && m.work) {
        RECT u;
        UnionRect(&u, &from, &to);
        SelectedBitmap work(m.work);
        const int uw = u.right - u.left, uh = u.bottom - u.top;
        BitBlt(work.dc(), 0, 0, uw, uh, window.dc(), u.left, u.top, SRCCOPY);
        BitBlt(work.dc(), from.left - u.left, from.top - u.top, m.w, m.h, background.dc(), 0, 0,
               SRCCOPY);
        BitBlt(background.dc(), 0, 0, m.w, m.h, work.dc(), to.left - u.left, to.top - u.top,
               SRCCOPY);
        if (m.mask) {
            SelectedBitmap mask(m.mask);
            BitBlt(work.dc(), to.left - u.left, to.top - u.top, m.w, m.h, mask.dc(), 0, 0, SRCAND);
            BitBlt(work.dc(), to.left - u.left, to.top - u.top, m.w, m.h, image.dc(), 0, 0,
                   SRCPAINT);
        } else {
            BitBlt(work.dc(), to.left - u.left, to.top - u.top, m.w, m.h, image.dc(), 0, 0,
                   SRCCOPY);
        }
        BitBlt(window.dc(), u.left, u.top, uw, uh, work.dc(), 0, 0, SRCCOPY);
        return;
    }
    BitBlt(window.dc(), from.left, from.top, m.w, m.h, background.dc(), 0, 0, SRCCOPY);
    BitBlt(background.dc(), 0, 0, m.w, m.h, window.dc(), to.left, to.top, SRCCOPY);
    BitBlt(window.dc(), to.left, to.top, m.w, m.h, image.dc(), 0, 0, SRCCOPY);
}

// Outline mode lands the image only at the end.
void Finish(MovingImage& m) {
    if (ImageMode()) {
        if (m.work) DeleteObject(m.work);
        m.work = HBITMAP();
        return;
    }
    WindowContext window;
    DrawOutline(window.dc(), m.at);
    SelectedBitmap background(m.background);
    SelectedBitmap image(m.image);
    BitBlt(background.dc(), 0, 0, m.w, m.h, window.dc(), m.at.left, m.at.top, SRCCOPY);
    BitBlt(window.dc(), m.at.left, m.at.top, m.w, m.h, image.dc(), 0, 0, SRCCOPY);
}

MovingImage drag;
bool dragging = false;

} // namespace

void SetAnimationWindow(HWND window) { animationWindow = window; }
HWND AnimationWindow() { return animationWindow; }

int AnimationSteps(int dx, int dy) {
    const int longer = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
    const int limit = StepLimit();
    return longer < limit ? longer : limit;
}

void AnimateMove(int x0, int y0, int x1, int y1, HBITMAP image, HBITMAP background,
                 HBITMAP mask) {
    if (x0 == x1 && y0 == y1) return;
    MovingImage m{image, background, mask, HBITMAP()};
    Prepare(m, x0, y0);
    const int dx = x1 - x0, dy = y1 - y0;
    const int n = AnimationSteps(dx, dy);
    for (int i = 1; i <= n; ++i) {
        Step(m, RectAt(x0 + dx * i / n, y0 + dy * i / n, m.w, m.h));
        Sleep(kStepWaitMs);
    }
    Finish(m);
}

void BeginDrag(int x, int y, HBITMAP image, HBITMAP background) {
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
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(WHITE_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    SetROP2(dc, oldMode);
}
