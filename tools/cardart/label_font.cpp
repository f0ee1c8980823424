/*
 * Draws the digits of a text from a table of dot patterns and works out how wide they will be.
 * Both functions pass over other characters by the same test and use the same digit spacing, so a
 * change to one must be made in the other or measured and drawn widths will differ.
 */
#include "tools/cardart/label_font.h"

namespace cardart {

namespace {

const char* const kDigits[10][kLabelHeight] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"}, {"###", "..#", ".##", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
};

} // namespace

void DrawLabel(Image& image, const std::string& text, int x, int y, int scale, Colour ink) {
    for (char ch : text) {
        if (ch < '0' || ch > '9') continue;
        const auto& rows = kDigits[ch - '0'];
        for (int row = 0; row < kLabelHeight; ++row) {
            for (int col = 0; col < kLabelDigitWidth; ++col) {
                if (rows[row][col] == '#') {
                    image.FillRect(x + col * scale, y + row * scale, scale, scale, ink);
                }
            }
        }
        // One blank column follows each digit: at scale 2 the next starts 8 pixels on. Skipped
        // characters take no room.
        x += (kLabelDigitWidth + 1) * scale;
    }
}

int LabelWidth(const std::string& text, int scale) {
    int digits = 0;
    for (char ch : text) digits += ch >= '0' && ch <= '9';
    // The gap after the last digit is not counted: four digits at scale 1 measure 4 * 4 - 1 = 15.
    return digits == 0 ? 0 : (digits * (kLabelDigitWidth + 1) - 1) * scale;
}

} // namespace cardart
