// Every bitmap piece the card composer loads, by resource id, and how each one is drawn.
#pragma once

#include <vector>

#include "tools/cardart/image.h"
#include "tools/cardart/series.h"
#include "tools/cardart/suit_shapes.h"

namespace cardart {

enum class PieceKind {
    IndexGlyph,
    PipSymbol,
    CornerSuit,
    CourtPicture,
    AceOfSpades,
    JokerPicture,
    JokerMark,
    BackDesign,
};

struct PieceSpec {
    int id = 0;
    Series series = Series::Large;
    PieceKind kind = PieceKind::IndexGlyph;
    int rank = 0; // pip 0..12 for index glyphs, 0..2 (Jack..King) for court pictures, 1..2 backs
    Suit suit = Suit::Clubs;
    bool red = false;
    bool rotated = false;
};

// The Large series keeps its turned heart pip under an id of its own.
constexpr int kLargeRotatedHeartId = 8805;

// All pieces of the Small, Medium and Large series, in id order.
std::vector<PieceSpec> PieceTable();

Image DrawPiece(const PieceSpec& piece);

} // namespace cardart
