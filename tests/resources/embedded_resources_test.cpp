// The resources compiled into the program: every piece the card composer loads, at its size;
// the back pattern, the icon and the card sounds; the string table.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "platform/gdi.h"
#include "platform/gdi/bitmaps.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "resources/pellix_resources.h"
#include "tests/tools_art/expected_pieces.h"

namespace {

// Resources are looked up through HMODULE() by number or by name, so registration has to come
// before any lookup. Doing it in SetUp lets each test run alone, and means RegisterPellixResources
// is called again for every test of one process.
class EmbeddedResources : public ::testing::Test {
protected:
    void SetUp() override { RegisterPellixResources(); }
};

TEST_F(EmbeddedResources, EveryCardPieceLoadsAtItsSize) {
    for (const auto& [id, size] : ExpectedPieces()) {
        HBITMAP bitmap = LoadBitmap(HMODULE(), id);
        ASSERT_TRUE(bitmap) << id;
        BITMAP info;
        // GetObject returns the number of bytes it wrote, so a full count shows that info was
        // filled before its fields are read.
        ASSERT_EQ(GetObject(bitmap, sizeof info, &info), int(sizeof info)) << id;
        EXPECT_GE(info.bmWidth, size.minW) << id;
        EXPECT_LE(info.bmWidth, size.maxW) << id;
        // The expected height is coded: a positive value is exact, 0 accepts 8 or 9, and a
        // negative one leaves the height unchecked.
        if (size.h == 0) {
            EXPECT_TRUE(info.bmHeight == 8 || info.bmHeight == 9) << id;
        } else if (size.h > 0) {
            EXPECT_EQ(info.bmHeight, size.h) << id;
        }
        DeleteObject(bitmap);
    }
}

TEST_F(EmbeddedResources, BackPatternIsARedAndWhiteCheckerboard) {
    // The raw resource bytes are decoded here instead of calling LoadBitmap, which gives a surface
    // whose pixels can be read row by row.
    HRSRC found = FindResource(HMODULE(), "back_pattern", RT_BITMAP);
    ASSERT_TRUE(found);
    platform::Surface pattern;
    ASSERT_TRUE(platform::DecodeBmp(static_cast<const std::uint8_t*>(
                                        LockResource(LoadResource(HMODULE(), found))),
                                    SizeofResource(HMODULE(), found), pattern));
    // The loops below index eight rows of eight pixels, so both sizes must hold before they run.
    ASSERT_EQ(pattern.width, 8);
    ASSERT_EQ(pattern.height, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Pixels hold red in the high byte, the reverse of a COLORREF. An even x + y is red:
            // 0,0 is red and 1,0 is white.
            EXPECT_EQ(pattern.Row(y)[x], (x + y) % 2 == 0 ? 0xFF0000u : 0xFFFFFFu) << x << "," << y;
        }
    }
}

TEST_F(EmbeddedResources, ProgramIconIsThirtyTwoPixelsSquare) {
    HICON icon = LoadIcon(HMODULE(), 101);
    ASSERT_TRUE(icon);
    // IconSurface returns the colours and hands back the alpha values separately through this
    // pointer.
    const std::vector<std::uint8_t>* alpha = nullptr;
    const platform::Surface* pixels = platform::IconSurface(icon, &alpha);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->width, 32);
    EXPECT_EQ(pixels->height, 32);
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->front(), 0) << "the corners show what lies behind the icon";
    DestroyIcon(icon);
}

// Reads a little-endian number of up to four bytes, starting from its highest byte, whatever the
// byte order of the machine. The bytes 0x22 0x56 give 0x56, then 0x5622, which is 22050.
std::uint32_t Le(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

TEST_F(EmbeddedResources, CardSoundsAreEightBitMonoWavesOfTheirLengths) {
    struct Case {
        const char* name;
        std::uint32_t rate;
        std::uint32_t sampleBytes;
    };
    for (Case c : {Case{"Card_Flick", 22050, 2245}, Case{"DECK_SHUFFLE", 11025, 10017}}) {
        HRSRC found = FindResource(HMODULE(), c.name, "Wave");
        ASSERT_TRUE(found) << c.name;
        const auto* wave =
            static_cast<const unsigned char*>(LockResource(LoadResource(HMODULE(), found)));
        DWORD size = SizeofResource(HMODULE(), found);
        // 44 bytes is the smallest header: 12 for RIFF and WAVE, 24 for a 16-byte format chunk
        // with its head, 8 for the head of the data chunk. The fixed offsets read below stay
        // inside it.
        ASSERT_GE(size, 44u);
        EXPECT_EQ(std::memcmp(wave, "RIFF", 4), 0);
        // The RIFF length leaves out its own 8-byte head.
        EXPECT_EQ(Le(wave + 4, 4) + 8, size);
        EXPECT_EQ(std::memcmp(wave + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(Le(wave + 20, 2), 1u) << "PCM";
        EXPECT_EQ(Le(wave + 22, 2), 1u) << "mono";
        EXPECT_EQ(Le(wave + 24, 4), c.rate);
        EXPECT_EQ(Le(wave + 34, 2), 8u);
        // The data chunk follows the format chunk.
        std::uint32_t at = 20 + Le(wave + 16, 4);
        // The format chunk gives its own length, so the place of the next head is checked before
        // it is read. A length of 16 puts it at 36, and 36 + 8 is 44.
        ASSERT_LE(at + 8, size);
        EXPECT_EQ(std::memcmp(wave + at, "data", 4), 0);
        // With one byte per sample and one channel, the byte count is also the sample count: 2245
        // at 22050 a second lasts about a tenth of a second.
        EXPECT_EQ(Le(wave + at + 4, 4), c.sampleBytes) << c.name;
    }
    EXPECT_FALSE(FindResource(HMODULE(), "Winner_1", "WAVE"));
}

TEST_F(EmbeddedResources, StringTableHoldsTheGameNamesAndMenuTexts) {
    struct Case {
        UINT id;
        const char* text;
    };
    const Case cases[] = {{601, "Solitaire"}, {605, "Gaps"},     {606, "Golf"},
                          {607, "Pyramid"},   {613, "Klondike"}, {19100, "&Game"},
                          {19101, "&New"},    {19105, "E&xit"},  {19900, "&Help"},
                          {19909, "&About"}};
    for (const Case& c : cases) {
        char buffer[80];
        // LoadString returns the length without the terminating null, and 0 for a missing id.
        EXPECT_EQ(LoadString(HMODULE(), c.id, buffer, 80),
                  int(std::strlen(c.text)));
        EXPECT_STREQ(buffer, c.text);
    }
}

TEST_F(EmbeddedResources, ShortcutTableGivesEachCommandItsKeys) {
    const HACCEL table = LoadAccelerators(HMODULE(), "SHORTCUTS");
    ASSERT_TRUE(table);
    // With a null buffer the call only returns the number of entries, which sizes the vector for
    // the second call.
    std::vector<ACCEL> entries(std::size_t(CopyAcceleratorTable(table, nullptr, 0)));
    CopyAcceleratorTable(table, entries.data(), int(entries.size()));
    std::vector<std::array<int, 3>> got;
    // ACCEL has no comparison of its own, so each entry becomes three ints that can be compared
    // and printed.
    for (const ACCEL& e : entries) got.push_back({e.fVirt, e.key, e.cmd});
    // The order of entries is compared too. Two commands have two shortcuts each: 247 has F2 and
    // Ctrl+N, 131 has Ctrl+Y and Ctrl+Shift+Z.
    EXPECT_EQ(got, (std::vector<std::array<int, 3>>{{FVIRTKEY, VK_F2, 247},
                                                   {FVIRTKEY | FCONTROL, 'N', 247},
                                                   {FVIRTKEY | FCONTROL, 'Q', 246},
                                                   {FVIRTKEY, VK_F1, 909},
                                                   {FVIRTKEY | FCONTROL, 'Z', 130},
                                                   {FVIRTKEY | FCONTROL, 'Y', 131},
                                                   {FVIRTKEY | FSHIFT | FCONTROL, 'Z', 131},
                                                   {FVIRTKEY | FCONTROL, 'R', 132},
                                                   {FVIRTKEY, 'H', 134},
                                                   {FVIRTKEY | FCONTROL, 'F', 135}}));
}

} // namespace
