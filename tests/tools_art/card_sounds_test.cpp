/*
 * Synthesises the two card sounds and checks both the encoded wave bytes and the raw samples. The
 * table kSounds gives the rate and length each sound must have, and most checks loop over it.
 * Header fields are read by byte offset with the small helpers, apart from the encoder's own code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tools/soundgen/card_sounds.h"

namespace {

using soundgen::MonoSound;

// Reads the low byte first: 0x22 0x56 gives 0x5622, which is 22050. Nothing checks the range, so
// the caller must know that the bytes exist.
std::uint32_t U16(const std::vector<std::uint8_t>& d, std::size_t at) {
    return d[at] | (d[at + 1] << 8);
}
std::uint32_t U32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return U16(d, at) | (U16(d, at + 2) << 16);
}
std::string Tag(const std::vector<std::uint8_t>& d, std::size_t at) {
    return std::string(d.begin() + static_cast<long>(at), d.begin() + static_cast<long>(at) + 4);
}

struct SoundCase {
    const char* name;
    MonoSound (*synthesise)();
    std::uint32_t rate;
    // Counted in samples, without header or padding.
    std::uint32_t length;
};

const SoundCase kSounds[] = {
    {"Card_Flick", soundgen::SynthesiseCardFlick, 22050, 2245},
    {"Deck_Shuffle", soundgen::SynthesiseDeckShuffle, 11025, 10017},
};

TEST(CardSounds, WavesArePcmMono8BitWithTheirRatesAndLengths) {
    for (const SoundCase& c : kSounds) {
        const auto wave = soundgen::EncodeWave(c.synthesise());
        // The header reads below reach byte 43, so a shorter wave must stop the test here.
        ASSERT_GE(wave.size(), 44u) << c.name;
        EXPECT_EQ(Tag(wave, 0), "RIFF") << c.name;
        // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
        EXPECT_EQ(U32(wave, 4), wave.size() - 8) << c.name;
        EXPECT_EQ(Tag(wave, 8), "WAVE") << c.name;
        EXPECT_EQ(Tag(wave, 12), "fmt ") << c.name;
        EXPECT_EQ(U32(wave, 16), 16u) << c.name;
        EXPECT_EQ(U16(wave, 20), 1u) << c.name; // PCM
        EXPECT_EQ(U16(wave, 22), 1u) << c.name; // mono
        EXPECT_EQ(U32(wave, 24), c.rate) << c.name;
        // Bytes per second equal samples per second, as each sample is one byte.
        EXPECT_EQ(U32(wave, 28), c.rate) << c.name;
        EXPECT_EQ(U16(wave, 32), 1u) << c.name;
        EXPECT_EQ(U16(wave, 34), 8u) << c.name;
        EXPECT_EQ(Tag(wave, 36), "data") << c.name;
        EXPECT_EQ(U32(wave, 40), c.length) << c.name;
        // An odd data chunk gets one pad byte that its length field doesn't count: 2245 samples
        // make 44 + 2245 + 1 = 2290 bytes.
        EXPECT_EQ(wave.size(), 44u + c.length + (c.length & 1)) << c.name;
    }
}

TEST(CardSounds, AreTheSameOnEveryRun) {
    for (const SoundCase& c : kSounds) {
        EXPECT_EQ(c.synthesise().samples, c.synthesise().samples) << c.name;
    }
}

// Mean distance from 128, the silent level of unsigned 8-bit sound. The range must not be empty,
// or the division is by zero. Samples 128, 138 and 118 give 20 / 3.
double MeanLoudness(const std::vector<std::uint8_t>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += std::abs(static_cast<int>(s[i]) - 128);
    return sum / static_cast<double>(to - from);
}

TEST(CardSounds, AreAudibleAndEndInSilence) {
    for (const SoundCase& c : kSounds) {
        const auto samples = c.synthesise().samples;
        const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
        EXPECT_GT(*high - *low, 150) << c.name;
        EXPECT_LE(std::abs(static_cast<int>(samples.back()) - 128), 2) << c.name;
    }
}

TEST(CardSounds, FlickStartsLoudAndDiesAway) {
    const auto s = soundgen::SynthesiseCardFlick().samples;
    // The tail runs from sample 1800 to the end, 445 samples at the expected length of 2245.
    EXPECT_GT(MeanLoudness(s, 0, 200), 4 * MeanLoudness(s, 1800, s.size()));
}

} // namespace
