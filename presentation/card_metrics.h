// The measurements of a card in each size: its outline, the rounded corners, where the pips
// and the corner indices sit, and how far a fanned card must be shifted to show the index of
// the card under it.
#pragma once

#include <cstdint>

enum TCardSize : std::uint8_t { SmallCards = 0, MediumCards = 1, LargeCards = 2, XLargeCards = 3 };
enum TCardFormat : std::uint8_t { RegularFormat = 0, JumboFormat = 1 };

struct TCardMetrics {
    std::int16_t width = 0, height = 0;
    std::int16_t cornerSize = 0;
    std::int16_t pictureLeft = 0, pictureTop = 0, pictureWidth = 0, pictureHeight = 0;
    std::int16_t pipLeft = 0, pipTop = 0; // PL and PT
    std::int16_t marginX = 0, marginY = 0;
    std::int16_t indexOffsetX = 0, indexOffsetY = 0;
};

// The metrics of a regular-format card of this size, given the size of the black Ace index
// glyph of its piece set (the fanning offsets follow the glyph).
TCardMetrics ComputeCardMetrics(TCardSize size, int aceGlyphWidth, int aceGlyphHeight);

// The first resource id of the piece series a size draws with (XLarge reuses the Large pieces).
int PieceSeriesBase(TCardSize size);
