// A 3 x 5 digit font for the numbers under each piece of the contact sheet.
#pragma once

#include <string>

#include "tools/cardart/image.h"

namespace cardart {

constexpr int kLabelDigitWidth = 3;
constexpr int kLabelHeight = 5;

// Draws the digits of `text` (other characters are skipped) at (x, y), `scale` pixels per dot.
void DrawLabel(Image& image, const std::string& text, int x, int y, int scale, Colour ink);
int LabelWidth(const std::string& text, int scale);

} // namespace cardart
