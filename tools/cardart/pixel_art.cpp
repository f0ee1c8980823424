/*
 * Turns rows of text into a white picture with ink at each '#'. The first row sets the width:
 * longer rows are cut off there and shorter ones leave paper on the right.
 */
#include "tools/cardart/pixel_art.h"

#include <cstring>

namespace cardart {

Image FromPixelRows(const PixelRows& rows, Colour ink) {
    const int height = static_cast<int>(rows.size());
    // An empty list has no front(), so it has to be caught first.
    const int width = height == 0 ? 0 : static_cast<int>(std::strlen(rows.front()));
    Image picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width && rows[y][x] != '\0'; ++x) {
            if (rows[y][x] == '#') picture.Set(x, y, ink);
        }
    }
    return picture;
}

} // namespace cardart
