/*
 * Composes a card once, keeps it, and copies it to the destination on later requests. Prepare must
 * succeed first: it derives a mask of the body and the two bands of rows that hold rounded
 * corners. Stamp composes a key it has not kept, draws the middle rows directly and passes each
 * band to StampBand, which blends the corners through the mask. Composing and stamping share
 * cardDC_ and shown_, and shownKey_ records whose band rows shown_ holds. A key's drawing callback
 * is not run again once its card is kept, so changed artwork needs a new Prepare.
 */
#include "presentation/card_stamps.h"

#include <algorithm>

#include "framework/gdi_guards.h"
#include "platform/gdi.h"

namespace {

// GetPixel's failure value, 0xFFFFFFFF, has its low 24 bits set, so a pixel that cannot be read
// counts as inside.
bool IsOutside(HDC maskDC, int x, int y) { return (GetPixel(maskDC, x, y) & 0xFFFFFF) == 0; }

} // namespace

bool TCardStamps::Prepare(const TCardMetrics& m, HPEN outline) {
    Release();
    width_ = m.width;
    height_ = m.height;
    corner_ = m.cornerSize;
    // The pen is borrowed: Release does not delete it, and DrawBody needs it for each later
    // composition, so it must outlive them.
    outline_ = outline;
    mask_ = CreateCompatibleBitmap(HDC(), width_, height_);
    shown_ = CreateCompatibleBitmap(HDC(), width_, height_);
    maskDC_ = MemoryContext(HDC(), mask_);
    cardDC_ = MemoryContext(HDC());
    if (!mask_ || !shown_ || !maskDC_ || !cardDC_) {
        Release();
        return false;
    }
    // The body over black and over white differs exactly where the body is not drawn; the
    // difference inverted is the mask, whatever pen the outline takes.
    DrawBody(maskDC_, BLACKNESS);
    {
        const SelectedObject selected(cardDC_, shown_);
        DrawBody(cardDC_, WHITENESS);
        BitBlt(maskDC_, 0, 0, width_, height_, cardDC_, 0, 0, SRCINVERT);
        PatBlt(maskDC_, 0, 0, width_, height_, DSTINVERT);
    }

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
    // The two searches cover separate halves, so the bands cannot overlap. With 4 rows each on a
    // card 105 high they are rows 0 to 3 and 101 to 104, leaving 97 for the middle.
    bottom_ = MeasureBand(std::max(topRows, height_ - bottomRows), height_);
    cards_.assign(KeyCount, KeptCard{});
    shownKey_ = -1;
    return true;
}

void TCardStamps::Release() {
    for (KeptCard& card : cards_) {
        if (card.full) DeleteObject(card.full);
    }
    cards_.clear();
    // The contexts go before the bitmaps, since GDI does not delete a bitmap that is still
    // selected into a context.
    maskDC_.Delete();
    cardDC_.Delete();
    if (mask_) DeleteObject(mask_);
    if (shown_) DeleteObject(shown_);
    mask_ = shown_ = HBITMAP();
    shownKey_ = -1;
    top_ = bottom_ = Band{};
}

void TCardStamps::DrawBody(HDC dc, DWORD background) const {
    PatBlt(dc, 0, 0, width_, height_, background);
    const SelectedObject pen(dc, outline_);
    const SelectedObject brush(dc, GetStockObject(WHITE_BRUSH));
    RoundRect(dc, 0, 0, width_, height_, corner_, corner_);
}

TCardStamps::Band TCardStamps::MeasureBand(int top, int bottom) const {
    // A band takes its widest row on each side, so one rectangle per corner covers the outside
    // pixels: rows reaching in 4, 2 and 1 give 4.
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

// Tests against whole corner blocks, not single pixels, so an area that covers only body pixels of
// a block is refused too. Edges are half-open: an area starting at column 4 is clear of a left
// block 4 wide.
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

bool TCardStamps::Compose(int key, const std::function<void(HDC)>& drawOnBody, KeptAs keptAs) {
    {
        // The block ends this selection before Keep runs, because GetDIBits needs shown_ out of
        // any context and KeepPixels selects it again.
        const SelectedObject selected(cardDC_, shown_);
        DrawBody(cardDC_, WHITENESS);
        drawOnBody(cardDC_);
    }
    shownKey_ = key;
    Keep(cards_[key], keptAs);
    return cards_[key].kept;
}

void TCardStamps::KeepPixels(KeptCard& card) {
    card.full = CreateCompatibleBitmap(HDC(), width_, height_);
    if (!card.full) return;
    const MemoryContext fullDC(HDC(), card.full);
    const SelectedObject selected(cardDC_, shown_);
    BitBlt(fullDC, 0, 0, width_, height_, cardDC_, 0, 0, SRCCOPY);
    card.kept = true;
}

void TCardStamps::Keep(KeptCard& card, KeptAs keptAs) {
    if (keptAs == KeptAs::Pixels) {
        KeepPixels(card);
        return;
    }
    BITMAPINFO info{};
    info.bmiHeader.biWidth = width_;
    // A negative height asks for the top row first, so row y of the buffer is row y of the card.
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biBitCount = 32;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * height_);
    // Fewer rows than asked leaves kept false; Stamp then returns false, and the next call
    // composes the key again.
    if (GetDIBits(HDC(), shown_, 0, height_, pixels.data(), &info, DIB_RGB_COLORS) != height_)
        return;
    // Rows of a device-independent bitmap are padded to four bytes: a width of 75 takes (75 + 3) &
    // ~3 = 76.
    const std::size_t rowBytes = (static_cast<std::size_t>(width_) + 3) & ~std::size_t(3);
    std::vector<std::uint8_t> indices(rowBytes * height_);
    std::vector<std::uint32_t> table;
    // Most neighbours share a colour: the last one found is tried first.
    std::uint32_t last = pixels[0] + 1;
    std::uint8_t lastIndex = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * width_ + x];
            // The starting value of last differs from the first pixel, so that pixel enters the
            // table and gives lastIndex a real entry.
            if (pixel != last) {
                auto found = std::find(table.begin(), table.end(), pixel);
                if (found == table.end()) {
                    if (table.size() == 256) {
                        KeepPixels(card); // too many colours for a table
                        return;
                    }
                    // Inserting may move the table's storage; the returned iterator stays right
                    // for the subtraction below.
                    found = table.insert(table.end(), pixel);
                }
                last = pixel;
                lastIndex = static_cast<std::uint8_t>(found - table.begin());
            }
            indices[static_cast<std::size_t>(y) * rowBytes + x] = lastIndex;
        }
    }
    card.indices = std::move(indices);
    card.colours.clear();
    for (std::uint32_t colour : table) {
        card.colours.push_back(RGBQUAD{static_cast<BYTE>(colour), static_cast<BYTE>(colour >> 8),
                                       static_cast<BYTE>(colour >> 16), 0});
    }
    card.kept = true;
}

bool TCardStamps::Stamp(HDC dc, int key, int x, int y,
                        const std::function<void(HDC)>& drawOnBody, KeptAs keptAs) {
    if (!Ready() || key < 0 || key >= KeyCount) return false;
    if (!cards_[key].kept && !Compose(key, drawOnBody, keptAs)) return false;
    const KeptCard& card = cards_[key];
    const int middleTop = top_.bottom, middleBottom = bottom_.top;
    if (card.full) {
        const SelectedObject selected(cardDC_, card.full);
        if (middleBottom > middleTop) {
            BitBlt(dc, x, y + middleTop, width_, middleBottom - middleTop, cardDC_, 0, middleTop,
                   SRCCOPY);
        }
        StampBand(dc, top_, x, y);
        StampBand(dc, bottom_, x, y);
        return true;
    }
    // The kept rows' header, with the card's colour table right behind it as the calls read it.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    } rows{};
    rows.header.biWidth = width_;
    rows.header.biHeight = -height_;
    rows.header.biBitCount = 8;
    rows.header.biClrUsed = static_cast<DWORD>(card.colours.size());
    std::copy(card.colours.begin(), card.colours.end(), rows.colours);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(&rows);
    // The middle goes straight from the kept rows to the destination, as far as it may draw.
    if (middleBottom > middleTop &&
        !SetDIBitsToDevice(dc, x, y + middleTop, width_, middleBottom - middleTop, 0, middleTop,
                           0, height_, card.indices.data(), info, DIB_RGB_COLORS))
        return false;
    // The rounded ends combine with the destination: their rows are made pixels first.
    if (shownKey_ != key) {
        const std::size_t rowBytes = (static_cast<std::size_t>(width_) + 3) & ~std::size_t(3);
        // Only the band rows are rewritten, so the middle of shown_ may still hold another card;
        // nothing below reads it.
        for (const Band* band : {&top_, &bottom_}) {
            const int count = band->bottom - band->top;
            if (count > 0 &&
                SetDIBits(HDC(), shown_, band->top, count, card.indices.data() + band->top * rowBytes,
                          info, DIB_RGB_COLORS) != count) {
                // One band may already be replaced, so shown_ matches no card; -1 equals no valid
                // key and forces a rebuild.
                shownKey_ = -1;
                return false;
            }
        }
        shownKey_ = key;
    }
    const SelectedObject selected(cardDC_, shown_);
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
        // The order matters. Inside, OR with white gives 0xFFFFFF and the AND leaves the card's
        // colour; outside, a destination of 0x008000 stays 0x008000 through OR with black and AND
        // with the card's white.
        BitBlt(dc, x + from, y + band.top, columns, rows, maskDC_, from, band.top, SRCPAINT);
        BitBlt(dc, x + from, y + band.top, columns, rows, cardDC_, from, band.top, SRCAND);
    }
}
