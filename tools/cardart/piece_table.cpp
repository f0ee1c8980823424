/*
 * Builds the list of card pieces, each with its resource id and drawing parameters, and turns an
 * entry into a picture. PieceTable runs AddSeries once for each card size and sorts the result;
 * DrawPiece draws the piece upright by its kind and then turns it if the entry says so. An entry
 * sets only the fields its kind uses and leaves the others at their defaults, so rank and suit
 * have to be read together with kind.
 */
#include "tools/cardart/piece_table.h"

#include <algorithm>

#include "tools/cardart/ace_of_spades.h"
#include "tools/cardart/card_backs.h"
#include "tools/cardart/court_picture.h"
#include "tools/cardart/index_glyphs.h"
#include "tools/cardart/joker.h"
#include "tools/cardart/piece_sizes.h"

namespace cardart {

namespace {

constexpr Suit kSuits[] = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};

// Ids are the series base plus a fixed offset for each piece, and most turned pieces lie 100 above
// their upright twin. The offsets stay below 200, the distance between neighbouring bases, so the
// series do not run into each other.
void AddSeries(Series series, std::vector<PieceSpec>& table) {
    const int b = SeriesBase(series);
    auto add = [&](int id, PieceKind kind, auto&& fill) {
        PieceSpec piece{id, series, kind};
        fill(piece);
        table.push_back(piece);
    };
    for (int pip = 0; pip < 13; ++pip) {
        for (bool red : {false, true}) {
            for (bool rotated : {false, true}) {
                // Black glyphs take offsets 1 to 13 and red ones 21 to 33. The turned red King of
                // the Large series is 8300 + 100 + 21 + 12 = 8433.
                const int id = b + (rotated ? 100 : 0) + (red ? 21 : 1) + pip;
                add(id, PieceKind::IndexGlyph, [&](PieceSpec& p) {
                    p.rank = pip;
                    p.red = red;
                    p.rotated = rotated;
                });
            }
        }
    }
    for (Suit suit : kSuits) {
        // The suit's enum value becomes part of the id and must stay within 0..3: a value of 4
        // would give 55 + 4 = 59, the offset of the Joker mark.
        const int s = static_cast<int>(suit);
        add(b + 55 + s, PieceKind::PipSymbol, [&](PieceSpec& p) { p.suit = suit; });
        // A diamond is the same either way up, so its upright pip serves both ways.
        if (suit != Suit::Diamonds) {
            // This one pip leaves the offset scheme, and its fixed id puts it last in the sorted
            // table.
            const bool ownHeartId = suit == Suit::Hearts && series == Series::Large;
            add(ownHeartId ? kLargeRotatedHeartId : b + 155 + s, PieceKind::PipSymbol,
                [&](PieceSpec& p) {
                    p.suit = suit;
                    p.rotated = true;
                });
        }
        // Small cards print the Medium corner symbols.
        if (series != Series::Small) {
            add(b + 51 + s, PieceKind::CornerSuit, [&](PieceSpec& p) { p.suit = suit; });
            if (suit != Suit::Diamonds) {
                add(b + 151 + s, PieceKind::CornerSuit, [&](PieceSpec& p) {
                    p.suit = suit;
                    p.rotated = true;
                });
            }
        }
    }
    for (int rank = 0; rank < 3; ++rank) {
        for (Suit suit : kSuits) {
            // Four ids for each rank: Jacks at offsets 78 to 81, Queens at 82 to 85 and Kings at
            // 86 to 89, right up to the Joker picture at 90.
            add(b + 78 + 4 * rank + static_cast<int>(suit), PieceKind::CourtPicture,
                [&](PieceSpec& p) {
                    p.rank = rank;
                    p.suit = suit;
                });
        }
    }
    add(b, PieceKind::AceOfSpades, [](PieceSpec& p) { p.suit = Suit::Spades; });
    add(b + 90, PieceKind::JokerPicture, [](PieceSpec&) {});
    add(b + 59, PieceKind::JokerMark, [](PieceSpec&) {});
    add(b + 159, PieceKind::JokerMark, [](PieceSpec& p) { p.rotated = true; });
    // For a back, rank carries the number of the design, which DrawUpright hands on to
    // DrawBackDesign.
    add(b + 91, PieceKind::BackDesign, [](PieceSpec& p) { p.rank = 1; });
    add(b + 92, PieceKind::BackDesign, [](PieceSpec& p) { p.rank = 2; });
}

// Takes no notice of the rotated flag, which is left to DrawPiece. Pips and corner symbols share
// one drawing routine and differ only in the size they ask for.
Image DrawUpright(const PieceSpec& piece) {
    switch (piece.kind) {
    case PieceKind::IndexGlyph:
        return DrawIndexGlyph(piece.series, piece.rank, piece.red ? kCardRed : kBlack);
    case PieceKind::PipSymbol: {
        const Size size = PipSymbolSize(piece.series, piece.suit);
        return DrawSuitSymbol(piece.suit, size.w, size.h);
    }
    case PieceKind::CornerSuit: {
        const Size size = CornerSuitSize(piece.series);
        return DrawSuitSymbol(piece.suit, size.w, size.h);
    }
    case PieceKind::CourtPicture: return DrawCourtPicture(piece.series, piece.rank, piece.suit);
    case PieceKind::AceOfSpades: return DrawAceOfSpades(piece.series);
    case PieceKind::JokerPicture: return DrawJokerPicture(piece.series);
    case PieceKind::JokerMark: return DrawJokerMark(piece.series);
    case PieceKind::BackDesign: return DrawBackDesign(piece.series, piece.rank);
    }
    return {};
}

} // namespace

std::vector<PieceSpec> PieceTable() {
    std::vector<PieceSpec> table;
    for (Series series : kAllSeries) AddSeries(series, table);
    // The series are added Small first, and its base of 8500 is the highest of the three, so the
    // table is out of id order until this sort.
    std::sort(table.begin(), table.end(),
              [](const PieceSpec& a, const PieceSpec& b) { return a.id < b.id; });
    return table;
}

Image DrawPiece(const PieceSpec& piece) {
    // Turning the finished picture keeps both versions matched pixel for pixel, which a second
    // drawing with smoothed edges might not.
    Image upright = DrawUpright(piece);
    return piece.rotated ? upright.Rotated180() : upright;
}

} // namespace cardart
