#include "presentation/card_stamps.h"

#include <algorithm>

#include "framework/gdi_guards.h"
#include "platform/gdi.h"

namespace {

bool IsOutside(HDC maskDC, int x, int y) { return (GetPixel(maskDC, x, y) & 0xFFFFFF) == 0; }

} // namespace

bool TCardStamps::Prepare(const TCardMetrics& m, HPEN outline) {
    Release();
    width_ = m.width;
    height_ = m.height;
    corner_ = m.cornerSize;
    outline_ = outline;
    mask_ = CreateCompatibleBitmap(HDC(), width_, height_);
    HBITMAP overWhite = CreateCompatibleBitmap(HDC(), width_, height_);
    maskDC_ = MemoryContext(HDC(), mask_);
    cardDC_ = MemoryContext(HDC());
    if (!mask_ || !overWhite || !maskDC_ || !cardDC_) {
        if (overWhite) DeleteObject(overWhite);
        Release();
        return false;
    }
    // The body over black and over white differs exactly where the body is not drawn; the
    // difference inverted is the mask, whatever pen the outline takes.
    DrawBody(maskDC_, BLACKNESS);
    {
        const SelectedObject selected(cardDC_, overWhite);
        DrawBody(cardDC_, WHITENESS);
        BitBlt(maskDC_, 0, 0, width_, height_, cardDC_, 0, 0, SRCINVERT);
        PatBlt(maskDC_, 0, 0, width_, height_, DSTINVERT);
    }
    DeleteObject(overWhite);

    // The outside pixels sit in the rounded corners: find the rows they take from the top and
    // from the bottom (the straight sides between have none).
    int topRows = 0, bottomRows = 0;
    for (int y = 0; y < height_ / 2; ++y) {
        if (IsOutside(maskDC_, 0, y) || IsOutside(maskDC_, width_ - 1, y)) topRows = y + 1;
    }
    for (int y = height_ - 1; y >= height_ / 2; --y) {
        if (IsOutside(maskDC_, 0, y) || IsOutside(maskDC_, width_ - 1, y)) bottomRows = height_ - y;
    }
    top_ = MeasureBand(0, topRows);
    bottom_ = MeasureBand(std::max(topRows, height_ - bottomRows), height_);
    cards_.assign(KeyCount, HBITMAP());
    return true;
}

void TCardStamps::Release() {
    for (HBITMAP card : cards_) {
        if (card) DeleteObject(card);
    }
    cards_.clear();
    maskDC_.Delete();
    cardDC_.Delete();
    if (mask_) DeleteObject(mask_);
    mask_ = HBITMAP();
    top_ = bottom_ = Band{};
}

void TCardStamps::DrawBody(HDC dc, DWORD background) const {
    PatBlt(dc, 0, 0, width_, height_, background);
    const SelectedObject pen(dc, outline_);
    const SelectedObject brush(dc, GetStockObject(WHITE_BRUSH));
    RoundRect(dc, 0, 0, width_, height_, corner_, corner_);
}

TCardStamps::Band TCardStamps::MeasureBand(int top, int bottom) const {
    Band band{top, bottom, 0, 0};
    for (int y = top; y < bottom; ++y) {
        int left = 0, right = 0;
        while (left < width_ && IsOutside(maskDC_, left, y)) ++left;
        while (right < width_ - left && IsOutside(maskDC_, width_ - 1 - right, y)) ++right;
        band.left = std::max(band.left, left);
        band.right = std::max(band.right, right);
    }
    return band;
}

bool TCardStamps::ClearOfCorners(const RECT& area) const {
    auto meets = [&](const Band& band, int left, int right) {
        return area.left < right && area.right > left && area.top < band.bottom &&
               area.bottom > band.top;
    };
    for (const Band* band : {&top_, &bottom_}) {
        if (meets(*band, 0, band->left) || meets(*band, width_ - band->right, width_)) return false;
    }
    return true;
}

HBITMAP TCardStamps::Compose(const std::function<void(HDC)>& drawOnBody) {
    HBITMAP card = CreateCompatibleBitmap(HDC(), width_, height_);
    if (!card) return card;
    const SelectedObject selected(cardDC_, card);
    DrawBody(cardDC_, WHITENESS);
    drawOnBody(cardDC_);
    return card;
}

bool TCardStamps::Stamp(HDC dc, int key, int x, int y,
                        const std::function<void(HDC)>& drawOnBody) {
    if (!Ready() || key < 0 || key >= KeyCount) return false;
    if (!cards_[key]) cards_[key] = Compose(drawOnBody);
    if (!cards_[key]) return false;
    const SelectedObject selected(cardDC_, cards_[key]);
    const int middleTop = top_.bottom, middleBottom = bottom_.top;
    if (middleBottom > middleTop) {
        BitBlt(dc, x, y + middleTop, width_, middleBottom - middleTop, cardDC_, 0, middleTop,
               SRCCOPY);
    }
    StampBand(dc, top_, x, y);
    StampBand(dc, bottom_, x, y);
    return true;
}

void TCardStamps::StampBand(HDC dc, const Band& band, int x, int y) const {
    const int rows = band.bottom - band.top;
    if (rows <= 0) return;
    const int inner = width_ - band.left - band.right;
    if (inner > 0) {
        BitBlt(dc, x + band.left, y + band.top, inner, rows, cardDC_, band.left, band.top, SRCCOPY);
    }
    // Composing over the destination leaves it, ANDed with the pieces, outside the body: the
    // card composed over white ANDed with (destination OR mask) is that, and the card inside.
    for (const auto& [from, columns] : {std::pair{0, band.left},
                                        std::pair{width_ - band.right, band.right}}) {
        if (columns <= 0) continue;
        BitBlt(dc, x + from, y + band.top, columns, rows, maskDC_, from, band.top, SRCPAINT);
        BitBlt(dc, x + from, y + band.top, columns, rows, cardDC_, from, band.top, SRCAND);
    }
}
