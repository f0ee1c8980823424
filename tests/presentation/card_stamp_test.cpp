// Cards are kept composed and stamped; what reaches the destination must be, pixel for pixel,
// what composing the card on top of the destination draws: what lay behind, the rounded body
// with its grey outline, the pieces ANDed on. The backgrounds differ in every pixel, so a
// corner that froze what lay behind an earlier card would show.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "card_canvas.h"
#include "cards/card_value.h"
#include "platform/base/surface.h"
#include "platform/gdi/window_dc.h"
#include "presentation/card_face_layout.h"
#include "presentation/card_pieces.h"

namespace {

// A memory context holding a bitmap whose every pixel differs from its neighbours.
class NoisyCanvas {
public:
    NoisyCanvas(int width, int height, int seed) : width_(width) {
        std::vector<std::uint32_t> bits(static_cast<std::size_t>(width) * height);
        std::uint32_t state = 0x9E3779B9u * static_cast<std::uint32_t>(seed + 1);
        for (std::uint32_t& pixel : bits) {
            state = state * 1664525u + 1013904223u;
            pixel = state >> 8;
        }
        bitmap_ = CreateBitmap(width, height, 1, 32, bits.data());
        dc_ = CreateCompatibleDC(HDC());
        old_ = SelectObject(dc_, bitmap_);
    }
    ~NoisyCanvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    // The first pixel where the two differ, as "x,y", or empty when they are the same.
    std::string FirstDifference(const NoisyCanvas& other) const {
        const auto& mine = platform::BitmapSurface(bitmap_)->pixels;
        const auto& theirs = platform::BitmapSurface(other.bitmap_)->pixels;
        for (std::size_t i = 0; i < mine.size(); ++i) {
            if (mine[i] != theirs[i])
                return std::to_string(int(i) % width_) + "," + std::to_string(int(i) / width_);
        }
        return {};
    }

private:
    int width_;
    HBITMAP bitmap_;
    HDC dc_;
    HGDIOBJ old_;
};

// Draws onto a copy of the destination's card area and copies it back, the way a card is
// composed when nothing is kept: `draw` adds whatever goes on the body.
template <class Draw> void ComposeOnTop(HDC dc, int x, int y, Draw&& draw) {
    const TCardMetrics& m = CurrentCardMetrics();
    HDC scratch = CreateCompatibleDC(HDC());
    HBITMAP bitmap = CreateCompatibleBitmap(HDC(), m.width, m.height);
    HGDIOBJ oldBitmap = SelectObject(scratch, bitmap);
    BitBlt(scratch, 0, 0, m.width, m.height, dc, x, y, SRCCOPY);
    HPEN grey = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HGDIOBJ oldPen = SelectObject(scratch, grey);
    HGDIOBJ oldBrush = SelectObject(scratch, GetStockObject(WHITE_BRUSH));
    RoundRect(scratch, 0, 0, m.width, m.height, m.cornerSize, m.cornerSize);
    SelectObject(scratch, oldBrush);
    SelectObject(scratch, oldPen);
    draw(scratch);
    BitBlt(dc, x, y, m.width, m.height, scratch, 0, 0, SRCCOPY);
    SelectObject(scratch, oldBitmap);
    DeleteObject(grey);
    DeleteObject(bitmap);
    DeleteDC(scratch);
}

// Where cards go on the canvas: well inside, and hanging off the top-left and bottom-right.
std::vector<POINT> Places(int canvasW, int canvasH) {
    const int w = CardWidth(), h = CardHeight();
    return {POINT{7, 5}, POINT{-w / 3, -h / 4}, POINT{canvasW - w / 2, canvasH - h / 3}};
}

TEST_F(CardImagesTest, EveryFaceInEverySizeIsWhatComposingItOnTopDraws) {
    for (int size = SmallCards; size <= XLargeCards; ++size) {
        SetCardSize(TCardSize(size));
        TPieceSet pieces;
        pieces.Load(TCardSize(size));
        HDC pieceDC = CreateCompatibleDC(HDC());
        const int canvasW = CardWidth() + 20, canvasH = CardHeight() + 20;
        // Twice round: the second time every card comes from what was kept.
        for (int round = 0; round < 2; ++round) {
            for (int n = 0; n <= PACK_SIZE; ++n) {
                const TCard card = TCard(PackCard(n) | FACE_UP_BIT);
                NoisyCanvas drawn(canvasW, canvasH, n + 100 * round);
                NoisyCanvas expected(canvasW, canvasH, n + 100 * round);
                for (const POINT& at : Places(canvasW, canvasH)) {
                    DrawCardFace(drawn.dc(), card, std::int16_t(at.x), std::int16_t(at.y));
                    ComposeOnTop(expected.dc(), at.x, at.y, [&](HDC cardDC) {
                        DrawFacePieces(cardDC, pieceDC, pieces, CurrentCardMetrics(), card);
                    });
                }
                ASSERT_EQ(drawn.FirstDifference(expected), "")
                    << "size " << size << ", card " << int(card) << ", round " << round;
            }
        }
        DeleteDC(pieceDC);
    }
}

TEST_F(CardImagesTest, TheBackInEverySizeIsWhatComposingItOnTopDraws) {
    for (int size = SmallCards; size <= XLargeCards; ++size) {
        SetCardSize(TCardSize(size));
        const int w = CardWidth(), h = CardHeight();
        // The back drawn on white gives the generated back's pixels, a margin in from each side.
        CardCanvas white(w, h, RGB(255, 255, 255));
        DrawCardBack(white.dc(), BackIndex(), 0, 0);
        const int margin = w / 15;
        const int canvasW = w + 20, canvasH = h + 20;
        for (int round = 0; round < 2; ++round) {
            NoisyCanvas drawn(canvasW, canvasH, size + 10 * round);
            NoisyCanvas expected(canvasW, canvasH, size + 10 * round);
            for (const POINT& at : Places(canvasW, canvasH)) {
                DrawCardBack(drawn.dc(), BackIndex(), std::int16_t(at.x), std::int16_t(at.y));
                ComposeOnTop(expected.dc(), at.x, at.y, [&](HDC cardDC) {
                    BitBlt(cardDC, margin, margin, w - 2 * margin, h - 2 * margin, white.dc(),
                           margin, margin, SRCCOPY);
                });
            }
            ASSERT_EQ(drawn.FirstDifference(expected), "") << "size " << size << ", round " << round;
        }
    }
}

} // namespace
