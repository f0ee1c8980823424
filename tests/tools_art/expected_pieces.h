// The pieces the card composer loads for each size, written out independently of the
// generator's own table so that a slip in either shows up.
#pragma once

#include <map>

struct ExpectedSize {
    int minW, maxW, h; // width may vary within [minW, maxW] where the artwork allows it
};

inline std::map<int, ExpectedSize> ExpectedPieces() {
    std::map<int, ExpectedSize> expected;
    struct SeriesSizes {
        int base;
        ExpectedSize glyph, aceGlyph, pip, corner, court, aceOfSpades;
        bool ownCorners;
    };
    const SeriesSizes all[] = {
        {8500, {5, 5, 9}, {5, 5, 9}, {7, 7, 0}, {}, {21, 21, 39}, {23, 23, 41}, false},
        {8100, {5, 5, 11}, {5, 5, 11}, {9, 9, 11}, {5, 5, 7}, {29, 29, 53}, {29, 29, 53}, true},
        {8300, {7, 8, 15}, {7, 7, 15}, {15, 17, 19}, {7, 7, 9}, {53, 53, 89}, {48, 48, 84},
         true},
    };
    for (const SeriesSizes& s : all) {
        const int b = s.base;
        for (int p = 0; p < 13; ++p) {
            const ExpectedSize glyph = p == 0 ? s.aceGlyph : s.glyph;
            for (int offset : {1, 101, 21, 121}) expected[b + offset + p] = glyph;
        }
        // Small pips are 8 or 9 high; a height of 0 marks that choice for the test.
        for (int id : {b + 55, b + 56, b + 57, b + 58, b + 155, b + 158}) expected[id] = s.pip;
        expected[b == 8300 ? 8805 : b + 157] = s.pip;
        if (s.ownCorners) {
            for (int id : {b + 51, b + 52, b + 53, b + 54, b + 151, b + 153, b + 154}) {
                expected[id] = s.corner;
            }
        }
        for (int r = 0; r < 12; ++r) expected[b + 78 + r] = s.court;
        expected[b] = s.aceOfSpades;
        // Sizes of the Joker pieces and back designs are free; -1 means "any".
        for (int id : {b + 90, b + 59, b + 159, b + 91, b + 92}) expected[id] = {1, 1000, -1};
    }
    return expected;
}
