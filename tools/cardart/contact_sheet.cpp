/*
 * Lays out magnified pieces in labelled rows on a sheet of fixed width whose height follows from
 * the content. DrawContactSheet sorts a copy of the pieces by series, has Arrange work out
 * positions and height, then draws each image and its id at the matching index. Arrange and the
 * drawing loop must therefore see the same order and magnification.
 */
#include "tools/cardart/contact_sheet.h"

#include <algorithm>
#include <string>

#include "tools/cardart/label_font.h"

namespace cardart {

namespace {

constexpr Colour kSheetGrey = 0xFF9A9A9A;
constexpr Colour kLabelInk = 0xFF000000;
constexpr int kSheetWidth = 2000;
constexpr int kGap = 12;
constexpr int kLabelScale = 2;

// Places pieces left to right in rows, starting a new row for each size series.
struct Placement {
    int x, y;
};

std::vector<Placement> Arrange(const std::vector<DrawnPiece>& pieces, int magnification,
                               int& sheetHeight) {
    std::vector<Placement> places;
    int x = kGap, y = kGap, rowHeight = 0;
    const int labelSpace = kLabelHeight * kLabelScale + 4;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string label = std::to_string(pieces[i].entry.id);
        const int w = std::max(pieces[i].image.Width() * magnification,
                               LabelWidth(label, kLabelScale));
        const int h = pieces[i].image.Height() * magnification + labelSpace;
        const bool newSeries = i > 0 && pieces[i].entry.series != pieces[i - 1].entry.series;
        // The x > kGap test keeps a piece wider than the sheet from leaving an empty row before
        // it. A new series breaks the row regardless and gets a gap of 36 instead of 12.
        if ((x + w + kGap > kSheetWidth && x > kGap) || newSeries) {
            x = kGap;
            y += rowHeight + kGap * (newSeries ? 3 : 1);
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    // With no pieces this comes to 24, two gaps of plain grey.
    sheetHeight = y + rowHeight + kGap;
    return places;
}

} // namespace

Image DrawContactSheet(const std::vector<DrawnPiece>& pieces, int magnification) {
    std::vector<DrawnPiece> ordered = pieces;
    // Arrange compares only neighbouring pieces, so each series has to be contiguous; the stable
    // sort keeps the caller's order within it.
    std::stable_sort(ordered.begin(), ordered.end(), [](const DrawnPiece& a, const DrawnPiece& b) {
        return static_cast<int>(a.entry.series) < static_cast<int>(b.entry.series);
    });
    int height = 0;
    const std::vector<Placement> places = Arrange(ordered, magnification, height);
    Image sheet(kSheetWidth, height, kSheetGrey);
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const Image big = ordered[i].image.Magnified(magnification);
        sheet.Paste(big, places[i].x, places[i].y);
        DrawLabel(sheet, std::to_string(ordered[i].entry.id), places[i].x,
                  places[i].y + big.Height() + 3, kLabelScale, kLabelInk);
    }
    return sheet;
}

} // namespace cardart
