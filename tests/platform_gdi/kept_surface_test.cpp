// A surface whose pixels a server holds, a few bands of rows kept at a time: whatever is drawn
// on it, the server's picture ends up as the same drawing on a plain surface, rows given up
// are never read as they lie, and a full repaint costs no fetch.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/drivers/kept_surface.h"
#include "platform/gdi/window_dc.h"
#include "tests/platform_gdi/canvas.h"

namespace {

using platform::IntRect;
using platform::KeptSurface;
using platform::Surface;

// What rows given up hold until fetched: never drawn by the tests, so a read of it shows.
constexpr std::uint32_t kGivenUp = 0x00123456;

class FakeServer final : public platform::FarPicture {
public:
    Surface picture;
    bool resizable = true;
    int fetches = 0;

    void Fetch(Surface& into, const IntRect& area, const IntRect& keep) override {
        ++fetches;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                if (x >= keep.left && x < keep.right && y >= keep.top && y < keep.bottom) continue;
                into.Row(y)[x] = picture.Contains(x, y) ? picture.Row(y)[x] : 0;
            }
    }
    void Store(const Surface& from, const IntRect& area) override {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) picture.Row(y)[x] = from.Row(y)[x];
    }
    void Release(Surface& surface, int top, int bottom) override {
        for (int y = top; y < bottom; ++y) std::fill_n(surface.Row(y), surface.width, kGivenUp);
    }
    bool Resize(int width, int height) override {
        if (!resizable) return false;
        Surface resized(width, height);
        for (int y = 0; y < std::min(height, picture.height); ++y)
            for (int x = 0; x < std::min(width, picture.width); ++x)
                resized.Row(y)[x] = picture.Row(y)[x];
        picture = std::move(resized);
        return true;
    }
};

// The bitmap's surface stands in for a window's, drawn through the same calls.
Surface& SurfaceOf(const Canvas& canvas) {
    return const_cast<Surface&>(*platform::BitmapSurface(canvas.bitmap()));
}

// The same drawing on a plain canvas and on a kept one.
class KeptSurfaceDrawing : public ::testing::Test {
protected:
    static constexpr int kWidth = 120, kHeight = 90;
    static constexpr int kBandRows = 8;
    static constexpr int kBudget = 2; // bands

    Canvas plain{kWidth, kHeight, RGB(10, 20, 30)};
    Canvas kept{kWidth, kHeight, RGB(10, 20, 30)};
    Canvas source{40, 30};
    FakeServer server;
    // Taken into keeping as a window's first present does: the server's new picture is black
    // and is to be sent the whole surface.
    KeptSurface keeper{SurfaceOf(kept), server, kWidth * kBandRows, kBandRows * kBudget,
                       IntRect{0, 0, kWidth, kHeight}};

    void SetUp() override {
        server.picture = Surface(kWidth, kHeight);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                SetPixel(source.dc(), x, y, RGB(7 * x, 9 * y, 200 - x - y));
    }

    template <class Draw> void OnBoth(Draw&& draw) {
        draw(plain.dc());
        draw(kept.dc());
    }
    void ExpectServerShowsPlain(const char* after) {
        keeper.LetGoOfAll();
        EXPECT_EQ(keeper.BandsKept(), 0u) << after;
        EXPECT_EQ(server.picture.pixels, SurfaceOf(plain).pixels) << after;
    }
};

TEST_F(KeptSurfaceDrawing, TheServerEndsWithWhatAPlainSurfaceShows) {
    ExpectServerShowsPlain("nothing drawn");
    HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
    const WORD bits[8] = {0xAA, 0x55, 0xAA, 0x55, 0xF0, 0x0F, 0xF0, 0x0F};
    HBITMAP patternBits = CreateBitmap(8, 8, 1, 1, bits);
    HBRUSH pattern = CreatePatternBrush(patternBits);
    OnBoth([&](HDC dc) {
        RECT box{5, 3, 70, 60};
        FillRect(dc, &box, red);
        RECT band{0, 40, kWidth, 52};
        FillRect(dc, &band, pattern);
        PatBlt(dc, 30, 10, 50, 70, DSTINVERT);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        Ellipse(dc, 60, 20, 110, 85);
        MoveToEx(dc, 0, 89, nullptr);
        LineTo(dc, 119, 0);
        SetBkMode(dc, TRANSPARENT);
        TextOut(dc, 8, 62, "Kept rows", 9);
    });
    ExpectServerShowsPlain("fills, figures and text");

    OnBoth([&](HDC dc) {
        BitBlt(dc, 70, 50, 40, 30, source.dc(), 0, 0, SRCCOPY);
        BitBlt(dc, -10, 70, 40, 30, source.dc(), 0, 0, SRCINVERT);
        // Within the surface itself, overlapping: reads rows that were given up.
        BitBlt(dc, 12, 17, 90, 60, dc, 0, 0, SRCCOPY);
        StretchBlt(dc, 0, 0, 30, 20, dc, 60, 40, 60, 45, SRCCOPY);
        SetPixel(dc, 119, 89, RGB(1, 2, 3));
    });
    ExpectServerShowsPlain("copies from another surface and from itself");

    // Read back from the server where the rows were given up.
    for (const POINT p : {POINT{0, 0}, POINT{119, 89}, POINT{64, 45}, POINT{3, 77}})
        EXPECT_EQ(GetPixel(kept.dc(), p.x, p.y), GetPixel(plain.dc(), p.x, p.y)) << p.x << "," << p.y;
    // A copy out of the kept surface into a plain one.
    Canvas out(kWidth, kHeight), expected(kWidth, kHeight);
    BitBlt(out.dc(), 0, 0, kWidth, kHeight, kept.dc(), 0, 0, SRCCOPY);
    BitBlt(expected.dc(), 0, 0, kWidth, kHeight, plain.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(out.Pixels(), expected.Pixels());

    DeleteObject(pattern);
    DeleteObject(patternBits);
    DeleteObject(red);
}

TEST_F(KeptSurfaceDrawing, ARepaintOfWholeRowsFetchesNothingAndKeepsNoMoreThanTheBudget) {
    keeper.LetGoOfAll();
    server.fetches = 0;
    HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
    RECT all{0, 0, kWidth, kHeight};
    FillRect(kept.dc(), &all, green);
    keeper.LetGoOfAll();
    // In blocks of rows that do not fall on the bands' borders, as a banded repaint does.
    for (int top = 0; top < kHeight; top += 11)
        BitBlt(kept.dc(), 0, top, kWidth, 11, plain.dc(), 0, top, SRCCOPY);
    EXPECT_EQ(server.fetches, 0);
    EXPECT_LE(keeper.BandsKept(), std::size_t{kBudget});
    // What is changed by mixing with what is there must come from the server.
    keeper.LetGoOfAll();
    OnBoth([](HDC dc) { PatBlt(dc, 5, 70, 3, 2, DSTINVERT); });
    EXPECT_EQ(server.fetches, 1);
    ExpectServerShowsPlain("a banded repaint");
    DeleteObject(green);
}

TEST_F(KeptSurfaceDrawing, AResizeKeepsTheTopLeftOrGivesEverythingBack) {
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 200));
    OnBoth([&](HDC dc) {
        RECT corner{100, 50, kWidth, kHeight};
        FillRect(dc, &corner, blue);
    });
    Surface& surface = SurfaceOf(kept);
    const Surface before = SurfaceOf(plain);

    for (const bool resizable : {true, false}) {
        server.resizable = resizable;
        surface.keeper->Resize(surface, kWidth + 30, kHeight - 20);
        ASSERT_EQ(surface.width, kWidth + 30);
        if (resizable) {
            ASSERT_EQ(surface.keeper, &keeper);
            keeper.LetGoOfAll();
        } else {
            // Shown another way from now on: the surface holds everything itself.
            EXPECT_EQ(surface.keeper, nullptr);
        }
        const Surface& shown = resizable ? server.picture : surface;
        ASSERT_EQ(shown.width, kWidth + 30);
        ASSERT_EQ(shown.height, kHeight - 20);
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x)
                ASSERT_EQ(shown.Row(y)[x], x < kWidth ? before.Row(y)[x] : 0u)
                    << (resizable ? "resized" : "refused") << " at " << x << "," << y;
        if (resizable) {
            // Back to the starting size for the refused case.
            surface.keeper->Resize(surface, kWidth, kHeight);
            keeper.LetGoOfAll();
            server.picture = Surface(kWidth, kHeight);
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) server.picture.Row(y)[x] = before.Row(y)[x];
        }
    }
    DeleteObject(blue);
}

} // namespace
