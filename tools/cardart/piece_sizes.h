// Pixel sizes of the pieces that are not fixed by a hand-drawn table. The composer lays out the
// card from these sizes, so they are part of the resources' contract.
#pragma once

#include "tools/cardart/series.h"
#include "tools/cardart/suit_shapes.h"

namespace cardart {

struct Size {
    int w = 0, h = 0;
    bool operator==(const Size&) const = default;
};

Size PipSymbolSize(Series series, Suit suit);
// Small cards borrow the Medium corner symbols, so only Medium and Large have their own.
Size CornerSuitSize(Series series);
Size CourtPictureSize(Series series);
Size AceOfSpadesSize(Series series);
Size JokerPictureSize(Series series);
// The fallback back fills the card inside the white border the generated back leaves.
Size BackDesignSize(Series series);

} // namespace cardart
