// BMP images of every depth the resources use, damaged images, and PNG output.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/gdi/bitmaps.h"
#include "tests/support/test_folders.h"

namespace {

using platform::Surface;

// Lowest byte first, as BMP files store numbers; bits above the low 16 are dropped.
void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// Laid out as 0xRRGGBB. For a palette index above 6 the red part outgrows its byte: Colour(7, 0)
// is 0x1180009, which is why Expected masks its result.
std::uint32_t Colour(int x, int y) { return (x * 40 << 16) | (y * 50 << 8) | 9; }

// Builds an image whose pixel (x, y) is Colour(x, y) (through a palette for the small depths,
// where palette entry i is Colour(i, 0)).
std::vector<std::uint8_t> MakeBmp(int bpp, int width, int height, bool topDown, bool fileHeader) {
    // 2, 16 or 256 palette entries for 1, 4 and 8 bits; deeper images have no palette.
    const int colours = bpp <= 8 ? 1 << bpp : 0;
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) /
    // 32 * 4 gives 16 bytes.
    const int stride = ((width * bpp + 31) / 32) * 4;
    std::vector<std::uint8_t> info;
    // The header opens with its own length: nine 4-byte and two 2-byte fields make 40.
    Put32(info, 40);
    Put32(info, width);
    // A negative height marks an image whose top row is stored first.
    Put32(info, static_cast<std::uint32_t>(topDown ? -height : height));
    Put16(info, 1);
    Put16(info, bpp);
    Put32(info, 0);
    Put32(info, stride * height);
    Put32(info, 2835);
    Put32(info, 2835);
    Put32(info, colours);
    Put32(info, 0);
    for (int i = 0; i < colours; ++i) Put32(info, Colour(i, 0));
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(stride) * height);
    for (int row = 0; row < height; ++row) {
        // In a bottom-up image of height 3, stored row 0 holds y = 2.
        const int y = topDown ? row : height - 1 - row;
        std::uint8_t* p = bits.data() + row * stride;
        for (int x = 0; x < width; ++x) {
            // The divisor of 1 avoids a division by zero for depths without a palette, where index
            // is not used.
            const int index = (x + y) % (colours ? colours : 1);
            const std::uint32_t c = Colour(x, y);
            switch (bpp) {
            // The leftmost pixel takes the highest bit, so x = 2 shifts by 5. The bits start as
            // zero, which lets pixels sharing a byte be combined with OR.
            case 1: p[x / 8] |= index << (7 - x % 8); break;
            // Even x goes in the high half of the byte.
            case 4: p[x / 2] |= index << (x % 2 ? 0 : 4); break;
            case 8: p[x] = index; break;
            // The bytes are stored in the order blue, green, red.
            case 24: p[3 * x] = c & 0xFF; p[3 * x + 1] = (c >> 8) & 0xFF; p[3 * x + 2] = c >> 16; break;
            case 32:
                p[4 * x] = c & 0xFF; p[4 * x + 1] = (c >> 8) & 0xFF; p[4 * x + 2] = c >> 16;
                p[4 * x + 3] = static_cast<std::uint8_t>(x * 60);
                break;
            }
        }
    }
    std::vector<std::uint8_t> file;
    if (fileHeader) {
        file.push_back('B');
        file.push_back('M');
        Put32(file, 14 + info.size() + bits.size());
        Put32(file, 0);
        // Where the pixels start: after the 14 bytes of this header, the info header and the
        // palette.
        Put32(file, 14 + info.size());
    }
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), bits.begin(), bits.end());
    return file;
}

std::uint32_t Expected(int bpp, int x, int y) {
    if (bpp > 8) return Colour(x, y);
    const int index = (x + y) % (1 << bpp);
    return Colour(index, 0) & 0xFFFFFF;
}

TEST(DecodeBmp, ReadsEveryDepthBothWaysUp) {
    for (int bpp : {1, 4, 8, 24, 32})
        for (bool topDown : {false, true})
            for (bool fileHeader : {false, true}) {
                // Five pixels leave a row short of 4-byte alignment at every depth below 32, so
                // the padding is tested too.
                const auto file = MakeBmp(bpp, 5, 3, topDown, fileHeader);
                Surface out;
                std::vector<std::uint8_t> alpha;
                ASSERT_TRUE(platform::DecodeBmp(file.data(), file.size(), out, &alpha))
                    << bpp << " " << topDown << " " << fileHeader;
                ASSERT_EQ(out.width, 5);
                ASSERT_EQ(out.height, 3);
                for (int y = 0; y < 3; ++y)
                    for (int x = 0; x < 5; ++x) {
                        EXPECT_EQ(out.Row(y)[x], Expected(bpp, x, y)) << bpp << " at " << x << "," << y;
                        // Only 32-bit images carry alpha, here x * 60 and at most 240; the other
                        // depths must come out opaque.
                        EXPECT_EQ(alpha[y * 5 + x], bpp == 32 ? x * 60 : 255);
                    }
            }
}

TEST(DecodeBmp, RefusesDamagedImagesWithoutCrashing) {
    const auto good = MakeBmp(8, 7, 5, false, true);
    Surface out;
    // Every shorter length, 0 included, must be refused, so a cut anywhere in the headers, palette
    // or pixels counts as damage.
    for (std::size_t length = 0; length < good.size(); ++length)
        EXPECT_FALSE(platform::DecodeBmp(good.data(), length, out)) << length;
    EXPECT_FALSE(platform::DecodeBmp(nullptr, 100, out));
    // Deterministic scrambles of header and palette bytes: any answer, but never a crash.
    std::uint32_t seed = 12345;
    for (int round = 0; round < 3000; ++round) {
        auto bad = good;
        for (int k = 0; k < 4; ++k) {
            seed = seed * 1103515245u + 12345u;
            // The first 80 bytes are the 14-byte file header, the 40-byte info header and 26 bytes
            // of palette.
            const std::size_t at = (seed >> 8) % 80;
            seed = seed * 1103515245u + 12345u;
            bad[at] = static_cast<std::uint8_t>(seed >> 16);
        }
        Surface decoded;
        if (platform::DecodeBmp(bad.data(), bad.size(), decoded)) {
            EXPECT_GT(decoded.width, 0);
            // An image that is still accepted must have exactly as many pixels as its size says,
            // or Row would lead outside them.
            EXPECT_EQ(decoded.pixels.size(), std::size_t(decoded.width) * decoded.height);
        }
    }
}

TEST(WritePng, WritesAPngFile) {
    Surface surface(3, 2, 0x336699);
    const testing_folders::ScratchFolder folder("pellix-png");
    ASSERT_TRUE(folder.Made());
    const std::string path = (folder / "written.png").string();
    ASSERT_TRUE(platform::WritePng(path, surface));
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    // Stops the test here if the file is too short for the bytes read next.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    EXPECT_EQ(bytes[2], 'N');
    EXPECT_EQ(bytes[3], 'G');
    // A folder that does not exist and a surface without pixels must both be answered with false.
    EXPECT_FALSE(platform::WritePng((folder / "no-such-folder" / "x.png").string(), surface));
    EXPECT_FALSE(platform::WritePng(path, Surface()));
}

} // namespace
