/*
 * Checks the card pieces in memory, as the generator draws them, before any file is written. The
 * pieces are drawn once and shared through Drawn(), and their ids and sizes are held against the
 * separate table in ExpectedPieces(). Further tests compare turned pieces with upright ones and
 * look at colours, blank places and differences between pictures. Ids are a series base (8500,
 * 8100 or 8300) plus an offset for the kind of piece, and the loops are built on that.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "expected_pieces.h"
#include "tools/cardart/generate_art.h"

namespace {

using cardart::DrawnPiece;
using cardart::Image;

// The first call draws everything and later calls return the same map, so tests must treat it as
// read-only.
const std::map<int, Image>& Drawn() {
    static const std::map<int, Image> drawn = [] {
        std::map<int, Image> byId;
        for (const DrawnPiece& piece : cardart::DrawAllPieces()) {
            // emplace keeps the first image and reports false for a repeated id. EXPECT is needed
            // because ASSERT can't be used in a function that returns a value.
            EXPECT_TRUE(byId.emplace(piece.entry.id, piece.image).second)
                << "id drawn twice: " << piece.entry.id;
        }
        return byId;
    }();
    return drawn;
}

bool HasInk(const Image& image) {
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // The top byte is masked off, so white counts as blank whatever that byte holds.
            if ((image.At(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
        }
    }
    return false;
}

TEST(PieceSet, DrawsExactlyTheIdsTheComposerLoads) {
    std::set<int> drawnIds, expectedIds;
    for (const auto& [id, image] : Drawn()) drawnIds.insert(id);
    for (const auto& [id, size] : ExpectedPieces()) expectedIds.insert(id);
    // Comparing whole sets catches both a missing piece and an extra one.
    EXPECT_EQ(drawnIds, expectedIds);
}

TEST(PieceSet, EveryPieceHasItsSize) {
    for (const auto& [id, want] : ExpectedPieces()) {
        auto found = Drawn().find(id);
        // Stops before found is dereferenced when the piece is missing.
        ASSERT_NE(found, Drawn().end()) << id;
        const Image& image = found->second;
        EXPECT_GE(image.Width(), want.minW) << id;
        EXPECT_LE(image.Width(), want.maxW) << id;
        // The height has three meanings: above 0 it is exact, 0 allows 8 or 9 (pips 8555 to 8558),
        // and a negative one accepts any height above 0 (such as 8590).
        if (want.h > 0) {
            EXPECT_EQ(image.Height(), want.h) << id;
        } else if (want.h == 0) {
            EXPECT_TRUE(image.Height() == 8 || image.Height() == 9) << id;
        } else {
            EXPECT_GT(image.Height(), 0) << id;
        }
    }
}

// The card metrics are worked out from the black Ace glyph, so its size is fixed exactly.
TEST(PieceSet, BlackAceGlyphsHaveTheMetricSizes) {
    struct Case {
        int id, w, h;
    };
    for (const Case& c : {Case{8501, 5, 9}, Case{8101, 5, 11}, Case{8301, 7, 15}}) {
        const Image& ace = Drawn().at(c.id);
        EXPECT_EQ(ace.Width(), c.w) << c.id;
        EXPECT_EQ(ace.Height(), c.h) << c.id;
    }
}

TEST(PieceSet, RotatedPiecesAreTheUprightOnesTurnedRound) {
    struct Pair {
        int upright, rotated;
    };
    std::vector<Pair> pairs;
    for (int b : {8500, 8100, 8300}) {
        for (int p = 0; p < 13; ++p) {
            // Glyphs turn into the id 100 higher, in the group at offset 1 and the one at offset
            // 21: 8501 pairs with 8601, 8521 with 8621.
            pairs.push_back({b + 1 + p, b + 101 + p});
            pairs.push_back({b + 21 + p, b + 121 + p});
        }
        pairs.push_back({b + 55, b + 155});
        pairs.push_back({b + 58, b + 158});
        // The turned piece of 8357 is 8805, outside the usual + 100 rule. Offset 56 has no turned
        // partner in the expected set, so it is left out here.
        pairs.push_back({b + 57, b == 8300 ? 8805 : b + 157});
        pairs.push_back({b + 59, b + 159});
    }
    // Corner pieces exist for the 8100 and 8300 series, and the second of the four has no turned
    // partner. For s = 1 the pairs are 8151 with 8251 and 8351 with 8451.
    for (int s : {1, 3, 4}) {
        pairs.push_back({8150 + s, 8250 + s});
        pairs.push_back({8350 + s, 8450 + s});
    }
    for (const Pair& pair : pairs) {
        EXPECT_EQ(Drawn().at(pair.upright).Rotated180(), Drawn().at(pair.rotated))
            << pair.upright << " / " << pair.rotated;
    }
}

// Pieces are printed with AND onto the white card: a black piece may only hold greys and a red
// one only reds and pinks, or the card would be stained where the piece should be blank.
TEST(PieceSet, SuitSymbolsInkStaysInItsColourFamily) {
    for (int b : {8500, 8100, 8300}) {
        for (int suit = 0; suit < 4; ++suit) {
            // Suits 1 and 2 are the red ones, in the order of the pip ids from b + 55.
            const bool red = suit == 1 || suit == 2;
            const Image& pip = Drawn().at(b + 55 + suit);
            EXPECT_TRUE(HasInk(pip)) << b + 55 + suit;
            for (int y = 0; y < pip.Height(); ++y) {
                for (int x = 0; x < pip.Width(); ++x) {
                    const std::uint32_t c = pip.At(x, y);
                    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, bl = c & 0xFF;
                    if (red) {
                        // Full red with equal green and blue covers red, every pink and white:
                        // 0xFF8080 passes, 0xFF8000 does not.
                        EXPECT_TRUE(r == 255 && g == bl) << b + 55 + suit;
                    } else {
                        EXPECT_TRUE(r == g && g == bl) << b + 55 + suit;
                    }
                }
            }
        }
    }
}

TEST(PieceSet, EveryPieceCarriesInk) {
    for (const auto& [id, image] : Drawn()) EXPECT_TRUE(HasInk(image)) << id;
}

TEST(PieceSet, IndexGlyphsPrintInTheirColour) {
    for (int b : {8500, 8100, 8300}) {
        for (int p = 0; p < 13; ++p) {
            // Offset 1 starts the black glyphs and offset 21 the red ones. Unlike the pips, glyphs
            // may hold no in-between shades, just white and the pure ink.
            for (const auto& [offset, ink] : {std::pair{1, 0x000000u}, std::pair{21, 0xFF0000u}}) {
                const Image& glyph = Drawn().at(b + offset + p);
                for (int y = 0; y < glyph.Height(); ++y) {
                    for (int x = 0; x < glyph.Width(); ++x) {
                        const auto c = glyph.At(x, y) & 0xFFFFFF;
                        EXPECT_TRUE(c == 0xFFFFFF || c == ink) << b + offset + p;
                    }
                }
            }
        }
    }
}

// The composer prints the suit pip 2 pixels inside the court picture's top-left corner and
// its turned pip inside the bottom-right one; the picture must leave those places blank.
TEST(PieceSet, CourtPicturesLeaveRoomForTheirPips) {
    for (int b : {8500, 8100, 8300}) {
        // The first court picture's size stands for all twelve, which the expected sizes give as
        // equal within a series.
        const int wc = Drawn().at(b + 78).Width(), hc = Drawn().at(b + 78).Height();
        for (int r = 0; r < 12; ++r) {
            const Image& court = Drawn().at(b + 78 + r);
            // Court pictures come in groups of four suits, so r = 5 takes the pip of suit 1.
            const Image& pip = Drawn().at(b + 55 + r % 4);
            // For the 8100 series, a 29 by 53 picture and a 9 by 11 pip give 29 - 9 - 2 = 18 and
            // 53 - 11 - 2 = 40. The upright pip's size will do, since a half turn keeps it.
            const int rightX = wc - pip.Width() - 2, bottomY = hc - pip.Height() - 2;
            for (int y = 0; y < pip.Height(); ++y) {
                for (int x = 0; x < pip.Width(); ++x) {
                    EXPECT_EQ(court.At(2 + x, 2 + y) & 0xFFFFFF, 0xFFFFFFu) << b + 78 + r;
                    EXPECT_EQ(court.At(rightX + x, bottomY + y) & 0xFFFFFF, 0xFFFFFFu)
                        << b + 78 + r;
                }
            }
        }
    }
}

TEST(PieceSet, CourtPicturesDifferByRankAndSuit) {
    for (int b : {8500, 8100, 8300}) {
        std::set<std::vector<std::uint32_t>> distinct;
        for (int r = 0; r < 12; ++r) {
            const Image& court = Drawn().at(b + 78 + r);
            std::vector<std::uint32_t> pixels;
            for (int y = 0; y < court.Height(); ++y) {
                for (int x = 0; x < court.Width(); ++x) pixels.push_back(court.At(x, y));
            }
            distinct.insert(pixels);
        }
        // A set drops equal pictures, so two alike would leave fewer than twelve.
        EXPECT_EQ(distinct.size(), 12u) << b;
    }
}

} // namespace
