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

const TPiece kNoPiece{};

} // namespace

void TPieceSet::Load(TCardSize size) {
    Release();
    size_ = size;
    base_ = PieceSeriesBase(size);
    const int b = base_;
    for (int p = 0; p < 13; ++p) {
        LoadOne(b + 1 + p);
        LoadOne(b + 101 + p);
        LoadOne(b + 21 + p);
        LoadOne(b + 121 + p);
    }
    for (int s = 0; s < 4; ++s) {
        LoadOne(PipSymbolId(s, false));
        LoadOne(PipSymbolId(s, true));
        LoadOne(CornerSuitId(s, false));
        LoadOne(CornerSuitId(s, true));
    }
    for (int r = 0; r < 3; ++r) {
        for (int s = 0; s < 4; ++s) LoadOne(b + 78 + 4 * r + s);
    }
    for (int offset : {0, 90, 59, 159, 91, 92}) LoadOne(b + offset);
}

void TPieceSet::Release() {
    for (auto& [id, piece] : pieces_) DeleteObject(piece.bitmap);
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
    return Get(base_ + 78 + 4 * rank + suit);
}

const TPiece& TPieceSet::Get(int id) const {
    auto it = pieces_.find(id);
    return it == pieces_.end() ? kNoPiece : it->second;
}

void TPieceSet::LoadOne(int id) {
    if (pieces_.count(id)) return;
    HBITMAP bitmap = LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(id));
    if (!bitmap) return;
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    pieces_[id] = TPiece{bitmap, info.bmWidth, info.bmHeight};
}
