// A sheet showing every piece magnified on grey with its resource id, for looking the artwork
// over as a whole.
#pragma once

#include <vector>

#include "tools/cardart/image.h"
#include "tools/cardart/piece_table.h"

namespace cardart {

struct DrawnPiece {
    PieceSpec entry;
    Image image;
};

Image DrawContactSheet(const std::vector<DrawnPiece>& pieces, int magnification);

} // namespace cardart
