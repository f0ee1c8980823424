/*
 * Gives the width and height in pixels of a piece for each card size, and for pips also by suit.
 * The lookups written as a switch return 0 x 0 for a value outside the enum.
 */
#include "tools/cardart/piece_sizes.h"

namespace cardart {

Size PipSymbolSize(Series series, Suit suit) {
    switch (series) {
    case Series::Small:
        // Diamonds and spades are one row taller here, while on Large cards only the diamond
        // differs, being two columns narrower.
        return suit == Suit::Diamonds || suit == Suit::Spades ? Size{7, 9} : Size{7, 8};
    case Series::Medium: return {9, 11};
    case Series::Large: return suit == Suit::Diamonds ? Size{15, 19} : Size{17, 19};
    }
    return {};
}

// Small gets the 5 x 7 answer as well, though AddSeries lists no corner symbols for it.
Size CornerSuitSize(Series series) { return series == Series::Large ? Size{7, 9} : Size{5, 7}; }

Size CourtPictureSize(Series series) {
    switch (series) {
    case Series::Small: return {21, 39};
    case Series::Medium: return {29, 53};
    case Series::Large: return {53, 89};
    }
    return {};
}

Size AceOfSpadesSize(Series series) {
    switch (series) {
    case Series::Small: return {23, 41};
    case Series::Medium: return {29, 53};
    case Series::Large: return {48, 84};
    }
    return {};
}

// Changing a court size resizes the Joker with it.
Size JokerPictureSize(Series series) { return CourtPictureSize(series); }

Size BackDesignSize(Series series) {
    switch (series) {
    case Series::Small: return {33, 47};
    case Series::Medium: return {43, 63};
    case Series::Large: return {65, 95};
    }
    return {};
}

} // namespace cardart
