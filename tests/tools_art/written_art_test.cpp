/*
 * Writes the whole artwork once into a scratch folder and reads the files back with a small bitmap
 * reader of its own. The suite shares that folder, and the tests only read from it. Bitmaps are
 * checked for format, size and pixels against ExpectedPieces() and a fresh drawing of the pieces;
 * icons and the contact sheet get lighter checks on header fields, alpha or file size.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "expected_pieces.h"
#include "tests/support/test_folders.h"
#include "tools/cardart/generate_art.h"

namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives an empty vector, which ReadBmpHeader turns into its default
// header, so the size checks then fail.
std::vector<std::uint8_t> ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::uint32_t U16(const std::vector<std::uint8_t>& d, std::size_t at) {
    return d[at] | (d[at + 1] << 8);
}
std::uint32_t U32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return U16(d, at) | (U16(d, at + 2) << 16);
}
// PNG stores numbers high byte first: 0, 0, 1, 0 is 256.
std::uint32_t Big32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return (d[at] << 24) | (d[at + 1] << 16) | (d[at + 2] << 8) | d[at + 3];
}

struct BmpHeader {
    int width = 0, height = 0, bits = 0;
    // The default of 99 is there so that an unreadable file can't pass the check for compression
    // 0.
    std::uint32_t compression = 99, pixelOffset = 0;
};

BmpHeader ReadBmpHeader(const std::vector<std::uint8_t>& d) {
    BmpHeader h;
    // 54 bytes are the 14-byte file header plus the 40-byte info header, and cover every field
    // read below.
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return h;
    h.pixelOffset = U32(d, 10);
    h.width = static_cast<int>(U32(d, 18));
    h.height = static_cast<int>(U32(d, 22));
    h.bits = static_cast<int>(U16(d, 28));
    h.compression = U32(d, 30);
    return h;
}

// Bytes in a stored row, rounded up to a multiple of 4. Five pixels take 16 bytes at 24 bits (15
// rounded up) and 4 bytes at 4 bits.
std::size_t Stride(const BmpHeader& h) {
    return ((static_cast<std::size_t>(h.width) * h.bits + 31) / 32) * 4;
}

// Reads the pixel at (x, y), counted from the top, of a bottom-up bitmap of 4, 8 or 24 bits
// per pixel (the first two through the colour table after the header).
std::uint32_t PixelAt(const std::vector<std::uint8_t>& d, const BmpHeader& h, int x, int y) {
    // Rows are stored bottom first, so in a piece 9 high the top row, y = 0, is stored row 8.
    const std::size_t row = h.pixelOffset + (h.height - 1 - y) * Stride(h);
    if (h.bits == 24) {
        const std::size_t at = row + 3 * static_cast<std::size_t>(x);
        // The bytes are stored blue, green, red; the result is 0xRRGGBB.
        return (d[at + 2] << 16) | (d[at + 1] << 8) | d[at];
    }
    const std::uint8_t byte = d[row + static_cast<std::size_t>(x) * h.bits / 8];
    // At 4 bits the left pixel of a pair sits in the high half: x = 5 reads byte 5 * 4 / 8 = 2 and
    // takes its low half.
    const int index = h.bits == 8 ? byte : (x % 2 == 0 ? byte >> 4 : byte & 0x0F);
    // The colour table follows the 54 header bytes with 4 bytes an entry; the mask drops the
    // fourth.
    return U32(d, 14 + 40 + 4 * static_cast<std::size_t>(index)) & 0xFFFFFFu;
}

class WrittenArt : public testing::Test {
protected:
    // Runs once for the suite, not once for each test, as writing all the artwork again would gain
    // nothing.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<testing_folders::ScratchFolder>("pellix-art");
        ASSERT_TRUE(folder_->Made());
        dir_ = folder_->Path();
        ASSERT_EQ(cardart::WriteArtwork(dir_.string()), "");
    }
    // Lets go of the folder when the suite ends instead of leaving it to the end of the program.
    static void TearDownTestSuite() { folder_.reset(); }
    static std::unique_ptr<testing_folders::ScratchFolder> folder_;
    static fs::path dir_;
};

std::unique_ptr<testing_folders::ScratchFolder> WrittenArt::folder_;
fs::path WrittenArt::dir_;

TEST_F(WrittenArt, EveryPieceIsAnUncompressedBitmapOfItsSize) {
    for (const auto& [id, want] : ExpectedPieces()) {
        const auto data = ReadAll(dir_ / ("bitmap_" + std::to_string(id) + ".bmp"));
        const BmpHeader h = ReadBmpHeader(data);
        EXPECT_TRUE(h.bits == 4 || h.bits == 8 || h.bits == 24) << id << ": " << h.bits;
        EXPECT_EQ(h.compression, 0u) << id;
        EXPECT_GE(h.width, want.minW) << id;
        EXPECT_LE(h.width, want.maxW) << id;
        // Pieces whose expected height is 0 or -1 get no height check here.
        if (want.h > 0) {
            EXPECT_EQ(h.height, want.h) << id;
        }
        // The pixels must run exactly to the end of the file, with nothing cut off or left over.
        EXPECT_EQ(data.size(), h.pixelOffset + Stride(h) * h.height) << id;
    }
}

TEST_F(WrittenArt, EveryPieceHoldsThePixelsDrawnForIt) {
    int indexed = 0;
    for (const cardart::DrawnPiece& piece : cardart::DrawAllPieces()) {
        const auto data = ReadAll(dir_ / ("bitmap_" + std::to_string(piece.entry.id) + ".bmp"));
        const BmpHeader h = ReadBmpHeader(data);
        // The sizes must agree before the loops, or PixelAt and At could be asked for pixels
        // outside the picture.
        ASSERT_EQ(h.width, piece.image.Width()) << piece.entry.id;
        ASSERT_EQ(h.height, piece.image.Height()) << piece.entry.id;
        // Counts the files read through a colour table, to prove that this path of PixelAt was
        // used at all.
        if (h.bits != 24) ++indexed;
        for (int y = 0; y < h.height; ++y) {
            for (int x = 0; x < h.width; ++x) {
                ASSERT_EQ(PixelAt(data, h, x, y), piece.image.At(x, y) & 0xFFFFFFu)
                    << piece.entry.id << " at " << x << "," << y << " (" << h.bits << " bits)";
            }
        }
    }
    // The pieces are written with colour tables, and those are what was read back above.
    EXPECT_GT(indexed, 0);
}

TEST_F(WrittenArt, BackPatternIsARedAndWhiteCheckerboardRedFirst) {
    const auto data = ReadAll(dir_ / "BACK_PATTERN.bmp");
    const BmpHeader h = ReadBmpHeader(data);
    ASSERT_EQ(h.width, 8);
    ASSERT_EQ(h.height, 8);
    ASSERT_EQ(h.bits, 24);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Even sums of x and y are red, so the top-left pixel at 0,0 is red.
            EXPECT_EQ(PixelAt(data, h, x, y), (x + y) % 2 == 0 ? 0xFF0000u : 0xFFFFFFu)
                << x << "," << y;
        }
    }
}

TEST_F(WrittenArt, IconsHaveAlphaAndTheirSizes) {
    struct Case {
        const char* name;
        int size;
    };
    for (const Case& c : {Case{"icon_101.bmp", 32}, Case{"icon_101_16.bmp", 16}}) {
        const auto data = ReadAll(dir_ / c.name);
        const BmpHeader h = ReadBmpHeader(data);
        EXPECT_EQ(h.width, c.size) << c.name;
        EXPECT_EQ(h.height, c.size) << c.name;
        EXPECT_EQ(h.bits, 32) << c.name;
        // The corners around the card are see-through, the middle is solid.
        EXPECT_EQ(data[h.pixelOffset + 3], 0) << c.name;
        // Each pixel has 4 bytes with alpha last. For size 32 the middle pixel starts 4 * (32 * 16
        // + 16) = 2112 bytes into the pixels.
        const std::size_t middle = h.pixelOffset + 4 * (c.size * (c.size / 2) + c.size / 2);
        EXPECT_EQ(data[middle + 3], 255) << c.name;
    }
    for (int size : {16, 32, 48, 256}) {
        const auto png = ReadAll(dir_ / "icons" / ("pellix_" + std::to_string(size) + ".png"));
        // The 8-byte signature and the 25-byte header chunk make 33 bytes; width and height are at
        // 16 and 20 inside them.
        ASSERT_GT(png.size(), 33u) << size;
        EXPECT_EQ(png[1], 'P');
        EXPECT_EQ(Big32(png, 16), static_cast<std::uint32_t>(size));
        EXPECT_EQ(Big32(png, 20), static_cast<std::uint32_t>(size));
    }
}

TEST_F(WrittenArt, ContactSheetIsWritten) {
    // file_size throws when the file is missing, which fails the test as well.
    EXPECT_GT(fs::file_size(dir_ / "contact_sheet.png"), 1000u);
}

} // namespace
