// The upper halves of the three court figures, drawn into a CourtScene. Each figure stands a
// little right of centre and leaves the top-left corner free for the suit pip.
#pragma once

#include "tools/cardart/court_scene.h"

namespace cardart {

// The four court colours shared out per suit, so each suit's courts look of a set.
struct CourtPalette {
    Colour robe;   // the main garment
    Colour trim;   // sleeves and the second half of the garment
    Colour accent; // bands, jewels and crown
    Colour hair;
};

void DrawKingHalf(CourtScene& scene, const CourtPalette& palette);
void DrawQueenHalf(CourtScene& scene, const CourtPalette& palette);
void DrawJackHalf(CourtScene& scene, const CourtPalette& palette);

// Parts the three figures share.
void DrawFace(CourtScene& scene, double cu, double cv, double ru, double rv);
void DrawShoulders(CourtScene& scene, const CourtPalette& palette);

} // namespace cardart
