// A memory bitmap to draw cards on in tests, with the real card pieces loaded.
#pragma once

#include <cstdint>

#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "platform/testing.h"
#include "presentation/card_images.h"
#include "resources/pellix_resources.h"

inline constexpr COLORREF kTableGreen = RGB(0, 128, 0);

class CardCanvas {
public:
    CardCanvas(int width, int height, COLORREF fill = kTableGreen)
        : dc_(CreateCompatibleDC(HDC())), bitmap_(CreateCompatibleBitmap(HDC(), width, height)) {
        old_ = SelectObject(dc_, bitmap_);
        HBRUSH brush = CreateSolidBrush(fill);
        RECT all{0, 0, width, height};
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
    }
    ~CardCanvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y) & 0xFFFFFF; }

    // Whether the pixels of a resource piece appear at (x, y): the piece was combined with a
    // white card, so every pixel of the piece shows as it is.
    bool ShowsPiece(int pieceId, int x, int y) const {
        HBITMAP piece = LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(pieceId));
        if (!piece) return false;
        BITMAP info{};
        GetObject(piece, sizeof info, &info);
        HDC pieceDC = CreateCompatibleDC(HDC());
        HGDIOBJ old = SelectObject(pieceDC, piece);
        bool same = info.bmWidth > 0;
        for (int py = 0; same && py < info.bmHeight; ++py) {
            for (int px = 0; px < info.bmWidth; ++px) {
                if ((GetPixel(pieceDC, px, py) & 0xFFFFFF) != At(x + px, y + py)) {
                    same = false;
                    break;
                }
            }
        }
        SelectObject(pieceDC, old);
        DeleteDC(pieceDC);
        DeleteObject(piece);
        return same;
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

class CardImagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::testing::ResetHeadless();
        RegisterPellixResources();
        InitCardImages();
    }
    void TearDown() override { DoneCardImages(); }
};
