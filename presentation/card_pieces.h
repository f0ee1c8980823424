// The bitmap pieces a card face is composed from, loaded from the program's resources for one
// card size.
#pragma once

#include <cstdint>
#include <map>

#include "cards/card_value.h"
#include "platform/types.h"
#include "presentation/card_metrics.h"

struct TPiece {
    HBITMAP bitmap;
    int width = 0, height = 0;
    explicit operator bool() const { return static_cast<bool>(bitmap); }
};

class TPieceSet {
public:
    TPieceSet() = default;
    TPieceSet(const TPieceSet&) = delete;
    TPieceSet& operator=(const TPieceSet&) = delete;
    ~TPieceSet() { Release(); }

    // Takes the size's series; each piece is loaded from the resources when it is first
    // asked for (the first deal shows few of them), and one missing there stays empty and
    // draws nothing.
    void Load(TCardSize size);
    void Release();

    const TPiece& IndexGlyph(TPip pip, bool red, bool rotated) const;
    const TPiece& PipSymbol(TSuit suit, bool rotated) const;
    const TPiece& CornerSuit(TSuit suit, bool rotated) const;
    const TPiece& CourtPicture(int rank, TSuit suit) const; // rank 0 Jack .. 2 King
    // Frees a court picture once its card is composed and kept: it serves no other card
    // (bar the Jack of Clubs' size, which loads it again when asked).
    void ForgetCourtPicture(int rank, TSuit suit);
    const TPiece& AceOfSpades() const { return Get(base_); }
    const TPiece& JokerPicture() const { return Get(base_ + 90); }
    const TPiece& JokerMark(bool rotated) const { return Get(base_ + (rotated ? 159 : 59)); }
    const TPiece& BackDesign(int index) const { return Get(base_ + (index == 2 ? 92 : 91)); }

private:
    const TPiece& Get(int id) const;
    int PipSymbolId(int suit, bool rotated) const;
    int CornerSuitId(int suit, bool rotated) const;
    TCardSize size_ = LargeCards;
    int base_ = 8300;
    mutable std::map<int, TPiece> pieces_; // loaded so far, the missing ones empty
};
