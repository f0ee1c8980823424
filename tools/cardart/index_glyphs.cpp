/*
 * Picks the hand-drawn rows for a rank by card size and turns them into a picture in the given
 * ink.
 */
#include "tools/cardart/index_glyphs.h"

namespace cardart {

Image DrawIndexGlyph(Series series, int pip, Colour ink) {
    switch (series) {
    case Series::Small: return FromPixelRows(SmallIndexRows(pip), ink);
    case Series::Medium: return FromPixelRows(MediumIndexRows(pip), ink);
    case Series::Large: return FromPixelRows(LargeIndexRows(pip), ink);
    }
    return {};
}

} // namespace cardart
