/*
 * Turns a suit, rank or pip into a resource id within the series that Load chose, then hands out
 * the bitmap under that id. The public lookups end in Get, which loads on the first request and
 * serves later ones from pieces_. The set owns those bitmaps, so a returned reference or handle
 * must not be used once Release, Load or ForgetCourtPicture has dropped its entry.
 */
#include "presentation/card_pieces.h"

#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/user.h"

namespace {

// The Large and XLarge series keep their rotated heart under an id of its own.
constexpr int kLargeRotatedHeart = 8805;
// Small cards borrow the Medium corner suit symbols.
constexpr int kMediumCornerUp = 8151;
constexpr int kMediumCornerDown = 8251;


} // namespace

void TPieceSet::Load(TCardSize size) {
    Release();
    size_ = size;
    base_ = PieceSeriesBase(size);
}

void TPieceSet::Release() {
    for (auto& [id, piece] : pieces_) {
        if (piece.bitmap) DeleteObject(piece.bitmap);
    }
    pieces_.clear();
}

int TPieceSet::PipSymbolId(int suit, bool rotated) const {
    if (!rotated) return base_ + 55 + suit;
    switch (suit) {
    case 0: return base_ + 155;
    case 1: return base_ + 56; // a diamond looks the same either way up
    case 2: return size_ >= LargeCards ? kLargeRotatedHeart : base_ + 157;
    default: return base_ + 158;
    }
}

int TPieceSet::CornerSuitId(int suit, bool rotated) const {
    if (suit == 1) rotated = false; // the diamond corner symbol is never turned
    // A turned Small heart, suit 2, is 8251 + 2 = 8253, outside the Small series.
    if (size_ == SmallCards) return (rotated ? kMediumCornerDown : kMediumCornerUp) + suit;
    return base_ + (rotated ? 151 : 51) + suit;
}

const TPiece& TPieceSet::IndexGlyph(TPip pip, bool red, bool rotated) const {
    return Get(base_ + (rotated ? 100 : 0) + (red ? 21 : 1) + pip);
}

const TPiece& TPieceSet::PipSymbol(TSuit suit, bool rotated) const {
    return Get(PipSymbolId(suit, rotated));
}

const TPiece& TPieceSet::CornerSuit(TSuit suit, bool rotated) const {
    return Get(CornerSuitId(suit, rotated));
}

const TPiece& TPieceSet::CourtPicture(int rank, TSuit suit) const {
    // Four suits to a rank: the Large King of suit 3 is 8300 + 78 + 8 + 3 = 8389, just below the
    // Joker at 8390.
    return Get(base_ + 78 + 4 * rank + suit);
}

void TPieceSet::ForgetCourtPicture(int rank, TSuit suit) {
    auto found = pieces_.find(base_ + 78 + 4 * rank + suit);
    if (found == pieces_.end()) return;
    if (found->second.bitmap) DeleteObject(found->second.bitmap);
    pieces_.erase(found);
}

const TPiece& TPieceSet::Get(int id) const {
    auto found = pieces_.find(id);
    if (found != pieces_.end()) return found->second;
    TPiece piece;
    piece.bitmap = LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(id));
    if (piece.bitmap) {
        BITMAP info{};
        GetObject(piece.bitmap, sizeof info, &info);
        piece.width = info.bmWidth;
        piece.height = info.bmHeight;
    }
    // A failed load is stored too, so a missing resource is looked up once and not at each draw.
    return pieces_.emplace(id, piece).first->second;
}
