// The letters J, O, K, E, R stacked one under another, sized to the corner of each card size.
#include "tools/cardart/joker.h"

#include "tools/cardart/pixel_art.h"

namespace cardart {

namespace {

// Entries 0 to 4 spell the word from top to bottom. Within a set all letters must share one width
// and height, 3 x 5 here, because DrawJokerMark sizes the whole mark from the first letter.
const PixelRows kSmallLetters[5] = {
    {"..#", "..#", "..#", "#.#", ".#."},
    {".#.", "#.#", "#.#", "#.#", ".#."},
    {"#.#", "#.#", "##.", "#.#", "#.#"},
    {"###", "#..", "##.", "#..", "###"},
    {"##.", "#.#", "##.", "#.#", "#.#"},
};

const PixelRows kMediumLetters[5] = {
    {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."},
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"},
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},
};

const PixelRows kLargeLetters[5] = {
    {"..#####", "....##.", "....##.", "....##.", "....##.", "....##.", "##..##.", "##..##.",
     ".####.."},
    {".#####.", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##",
     ".#####."},
    {"##...##", "##..##.", "##.##..", "####...", "###....", "####...", "##.##..", "##..##.",
     "##...##"},
    {"#######", "##.....", "##.....", "##.....", "######.", "##.....", "##.....", "##.....",
     "#######"},
    {"######.", "##...##", "##...##", "##...##", "######.", "##.##..", "##..##.", "##...##",
     "##...##"},
};

constexpr Colour kMarkInk = kCardRed;

} // namespace

// Stacks the letters of the chosen set on white paper, with the Large set serving any value other
// than Small or Medium. The result is upright; DrawPiece turns it for the rotated id.
Image DrawJokerMark(Series series) {
    const PixelRows* letters = series == Series::Small    ? kSmallLetters
                               : series == Series::Medium ? kMediumLetters
                                                          : kLargeLetters;
    const Image first = FromPixelRows(letters[0], kMarkInk);
    const int gap = 1;
    // Five letters and four gaps: 5 * 5 + 4 = 29 rows for Small, 39 for Medium and 49 for Large.
    Image mark(first.Width(), 5 * first.Height() + 4 * gap);
    for (int i = 0; i < 5; ++i) {
        // Small letters start at rows 0, 6, 12, 18 and 24. Paste copies the white paper too, so a
        // letter taller than the first would lose its lower rows to the next one.
        mark.Paste(FromPixelRows(letters[i], kMarkInk), 0, i * (first.Height() + gap));
    }
    return mark;
}

} // namespace cardart
