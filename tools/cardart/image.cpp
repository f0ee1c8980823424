/*
 * Keeps a picture as one row-major vector of colours and builds the drawing operations on top of
 * it. Fills, frames, pastes and magnification all end in Set, which drops writes outside the
 * picture, so they need no clipping of their own. Reading through At is unchecked, so code that
 * reads the target has to test Contains first.
 */
#include "tools/cardart/image.h"

#include <algorithm>
#include <cmath>

namespace cardart {

Colour Mix(Colour under, Colour over, double coverage) {
    coverage = std::clamp(coverage, 0.0, 1.0);
    Colour result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double a = (under >> shift) & 0xFF;
        const double b = (over >> shift) & 0xFF;
        // Halfway from 255 to 0 is 127.5, which lround takes to 128. The clamp above keeps the
        // channel within 0..255, so the shift cannot spill into the next one.
        const auto channel = static_cast<Colour>(std::lround(a + (b - a) * coverage));
        result |= channel << shift;
    }
    return result;
}

Image::Image(int width, int height, Colour fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

void Image::Set(int x, int y, Colour colour) {
    if (Contains(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

void Image::FillRect(int x, int y, int w, int h, Colour colour) {
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) Set(col, row, colour);
    }
}

void Image::FrameRect(int x, int y, int w, int h, Colour colour) {
    FillRect(x, y, w, 1, colour);
    FillRect(x, y + h - 1, w, 1, colour);
    FillRect(x, y, 1, h, colour);
    FillRect(x + w - 1, y, 1, h, colour);
}

Image Image::Rotated180() const {
    Image turned = *this;
    // Reversing the flat vector flips both axes at once: in a 3 x 2 picture index 0 moves to 5, so
    // (0, 0) lands on (2, 1).
    std::reverse(turned.pixels_.begin(), turned.pixels_.end());
    return turned;
}

void Image::Paste(const Image& source, int x, int y) {
    for (int row = 0; row < source.height_; ++row) {
        for (int col = 0; col < source.width_; ++col) Set(x + col, y + row, source.At(col, row));
    }
}

void Image::AndPaste(const Image& source, int x, int y) {
    for (int row = 0; row < source.height_; ++row) {
        for (int col = 0; col < source.width_; ++col) {
            if (Contains(x + col, y + row)) {
                // White is all ones and leaves the target as it was, so a piece's paper does not
                // show; black ink on opaque colours gives black.
                Set(x + col, y + row, At(x + col, y + row) & source.At(col, row));
            }
        }
    }
}

Image Image::Magnified(int factor) const {
    Image big(width_ * factor, height_ * factor);
    for (int y = 0; y < big.height_; ++y) {
        // Integer division repeats the source pixels: with factor 3, columns 0 to 2 all read
        // source column 0.
        for (int x = 0; x < big.width_; ++x) big.Set(x, y, At(x / factor, y / factor));
    }
    return big;
}

} // namespace cardart
