// Wave images read into samples: the kinds the program plays and damage of every sort.
#include <gtest/gtest.h>

#include "platform/services/sound_wave.h"
#include "wave_test.h"

using platform::DecodeWave;
using platform::PcmSound;
using platform::WaveImageSize;

namespace {

// The size comes from the image's own header, as it does for a caller with only a pointer, and
// must equal the length that was built. A refusal by DecodeWave shows up in the callers'
// comparisons.
PcmSound Decode(const std::vector<std::uint8_t>& image) {
    PcmSound pcm;
    const std::size_t size = WaveImageSize(image.data());
    EXPECT_EQ(size, image.size());
    DecodeWave(image.data(), size, pcm);
    return pcm;
}

TEST(WaveDecode, SixteenBitStereoKeepsSamplesRateAndChannels) {
    // Three stereo frames, left and right alternating, with both 16-bit extremes so that a lost
    // sign or a clamp would show.
    const std::vector<std::int16_t> samples = {0, -1, 32767, -32768, 1234, -4321};
    const auto image = RiffImage({{"fmt ", FormatChunk({1, 2, 44100, 16})},
                                  {"data", Samples16(samples)}});
    const PcmSound pcm = Decode(image);
    EXPECT_EQ(pcm.rate, 44100);
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.samples, samples);
}

TEST(WaveDecode, EightBitIsCentredOnZero) {
    // Eight-bit samples are unsigned with 128 as silence, so each becomes (v - 128) * 256: 0 gives
    // -32768, 128 gives 0 and 255 gives 127 * 256 = 32512.
    const auto image = RiffImage({{"fmt ", FormatChunk({1, 1, 11025, 8})},
                                  {"data", {0, 128, 255}}});
    const PcmSound pcm = Decode(image);
    EXPECT_EQ(pcm.rate, 11025);
    EXPECT_EQ(pcm.channels, 1);
    EXPECT_EQ(pcm.samples, (std::vector<std::int16_t>{-32768, 0, 32512}));
}

TEST(WaveDecode, SkipsOtherChunksIncludingOddSizedOnes) {
    // An odd-sized chunk is padded; missing the pad byte would misread "data".
    const auto image = RiffImage({{"fmt ", FormatChunk({1, 1, 8000, 16})},
                                  {"LIST", {'a', 'b', 'c'}},
                                  {"data", Samples16({7, 8})}});
    // LIST takes 8 + 3 + 1 = 12 bytes, which puts the data chunk at offset 12 + 24 + 12 = 48.
    EXPECT_EQ(Decode(image).samples, (std::vector<std::int16_t>{7, 8}));
}

TEST(WaveDecode, RefusesDamagedOrUnsupportedImages) {
    const auto good16 = FormatChunk({1, 1, 22050, 16});
    const auto data = Samples16({1, 2, 3, 4});
    // Ten of the 16 bytes end the chunk inside the byte rate, before the block size and bit depth.
    std::vector<std::uint8_t> shortFormat(good16.begin(), good16.begin() + 10);
    std::vector<std::uint8_t> badAlign = good16;
    // Bytes 12 and 13 hold the block size, which is 2 for 16-bit mono; 3 contradicts the other
    // fields.
    badAlign[12] = 3;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> image;
    };
    const Case cases[] = {
        {"compressed", RiffImage({{"fmt ", FormatChunk({2, 1, 22050, 16})}, {"data", data}})},
        {"24 bits", RiffImage({{"fmt ", FormatChunk({1, 1, 22050, 24})}, {"data", data}})},
        {"six channels", RiffImage({{"fmt ", FormatChunk({1, 6, 22050, 16})}, {"data", data}})},
        {"zero rate", RiffImage({{"fmt ", FormatChunk({1, 1, 0, 16})}, {"data", data}})},
        {"short format", RiffImage({{"fmt ", shortFormat}, {"data", data}})},
        {"block align", RiffImage({{"fmt ", badAlign}, {"data", data}})},
        {"data before format", RiffImage({{"data", data}, {"fmt ", good16}})},
        {"no data", RiffImage({{"fmt ", good16}})},
        {"empty data", RiffImage({{"fmt ", good16}, {"data", {}}})},
        {"header only", RiffImage({})},
    };
    for (const Case& c : cases) {
        PcmSound pcm;
        const std::size_t size = WaveImageSize(c.image.data());
        // A size of 0 is a refusal too, and then DecodeWave is not called. Either way pcm must
        // stay without samples.
        EXPECT_FALSE(size && DecodeWave(c.image.data(), size, pcm)) << c.what;
        EXPECT_TRUE(pcm.samples.empty()) << c.what;
    }
}

TEST(WaveDecode, ChunkSizesBeyondTheImageNeverReadPastIt) {
    auto image = RiffImage({{"fmt ", FormatChunk({1, 1, 22050, 16})}, {"data", Samples16({5, 6})}});
    // The data chunk claims far more than there is: only what is there plays.
    image[image.size() - 8] = 0xFF;
    // The image ends with the chunk's 4 size bytes and 4 bytes of samples, so the size sits at -8
    // to -5. Lowest byte first it now reads 0x0FFFFFFF instead of 4.
    image[image.size() - 7] = 0xFF;
    image[image.size() - 6] = 0xFF;
    image[image.size() - 5] = 0x0F;
    PcmSound pcm;
    ASSERT_TRUE(DecodeWave(image.data(), image.size(), pcm));
    EXPECT_EQ(pcm.samples, (std::vector<std::int16_t>{5, 6}));

    // A format chunk that claims more than the image is damage.
    auto lying = RiffImage({{"fmt ", FormatChunk({1, 1, 22050, 16})}});
    // The first chunk's size follows the 12-byte header and the 4-byte id, so it starts at 16; its
    // value goes from 16 to 65535.
    lying[16] = 0xFF;
    lying[17] = 0xFF;
    EXPECT_FALSE(DecodeWave(lying.data(), lying.size(), pcm));
}

TEST(WaveDecode, SizeComesFromTheHeaderOnlyForWaveImages) {
    auto image = RiffImage({{"fmt ", FormatChunk({1, 1, 22050, 16})}, {"data", Samples16({1})}});
    EXPECT_EQ(WaveImageSize(image.data()), image.size());
    image[8] = 'X'; // "XAVE"
    EXPECT_EQ(WaveImageSize(image.data()), 0u);
    const std::uint8_t notRiff[12] = {'R', 'I', 'F', 'X'};
    EXPECT_EQ(WaveImageSize(notRiff), 0u);
    EXPECT_EQ(WaveImageSize(nullptr), 0u);
    // A claimed size of gigabytes is damage, not a sound.
    auto huge = image;
    // The copy still carries the 'X' from above; with "WAVE" restored, only the size can be the
    // reason for refusal.
    huge[8] = 'W';
    // Byte 7 is the highest byte of the RIFF size, so the claim becomes 0x7F000026, about 2 GB.
    huge[7] = 0x7F;
    EXPECT_EQ(WaveImageSize(huge.data()), 0u);
}

} // namespace
