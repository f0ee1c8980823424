// A plain in-memory picture for the build-time art generator.
#pragma once

#include <cstdint>
#include <vector>

namespace cardart {

// 0xAARRGGBB. Card pieces are fully opaque; only the program icon uses the alpha byte.
using Colour = std::uint32_t;

constexpr Colour kWhite = 0xFFFFFFFF;
constexpr Colour kBlack = 0xFF000000;
constexpr Colour kCardRed = 0xFFFF0000;
constexpr Colour kCourtBlue = 0xFF0000FF;
constexpr Colour kCourtYellow = 0xFFFFFF00;
constexpr Colour kTransparent = 0x00000000;

// Blends `over` onto `under` by `coverage` (0..1), alpha included.
Colour Mix(Colour under, Colour over, double coverage);

class Image {
public:
    Image() = default;
    Image(int width, int height, Colour fill = kWhite);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Colour At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Writes outside the picture are dropped, so drawing code may overrun its box freely.
    void Set(int x, int y, Colour colour);
    void FillRect(int x, int y, int w, int h, Colour colour);
    void FrameRect(int x, int y, int w, int h, Colour colour);

    Image Rotated180() const;
    // Copies `source` over this picture with its top-left corner at (x, y).
    void Paste(const Image& source, int x, int y);
    // Combines `source` by a bitwise AND, the way the card composer prints a piece.
    void AndPaste(const Image& source, int x, int y);
    Image Magnified(int factor) const;

    bool operator==(const Image&) const = default;

private:
    int width_ = 0, height_ = 0;
    std::vector<Colour> pixels_;
};

} // namespace cardart
