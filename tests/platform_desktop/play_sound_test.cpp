// PlaySound through the driver in use: wave images from memory reach the desktop's audio
// output; damaged ones play nothing; without a device the call still succeeds at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "environment_override.h"
#include "platform/core/current_driver.h"
#include "platform/sound.h"
#include "wave_test.h"
#include "tests/support/test_folders.h"

namespace fs = std::filesystem;

namespace {

constexpr DWORD kFlags = SND_MEMORY | SND_SYNC | SND_NODEFAULT;

// The desktop driver for one test, the one chosen from the environment afterwards.
class WithDesktopDriver : public ::testing::Test {
protected:
    void TearDown() override { platform::InstallDriver(nullptr); }
    void Install() { platform::InstallDriver(platform::MakeDesktopDriver()); }
    EnvironmentOverride env_;
};

std::vector<std::int16_t> Pattern(int count) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < count; ++i) samples.push_back(static_cast<std::int16_t>(i * 613 - 20000));
    return samples;
}

TEST_F(WithDesktopDriver, WaveSamplesReachTheDiskOutput) {
    const testing_folders::ScratchFolder folder("pellix-playsound");
    ASSERT_TRUE(folder.Made());
    const fs::path output = folder / "out.raw";
    env_.Set("SDL_AUDIODRIVER", "disk");
    env_.Set("SDL_DISKAUDIOFILE", output.string());
    Install();
    const std::vector<std::int16_t> samples = Pattern(1102); // 50 ms at 22050 Hz
    const auto image = RiffImage({{"fmt ", FormatChunk({1, 1, 22050, 16})},
                                  {"data", Samples16(samples)}});
    EXPECT_TRUE(PlaySound(image.data(), HMODULE(), kFlags));
    platform::InstallDriver(nullptr); // closes the output, so everything written is in the file

    std::vector<char> written;
    {
        std::ifstream in(output, std::ios::binary);
        written.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto* bytes = reinterpret_cast<const char*>(samples.data());
    EXPECT_NE(std::search(written.begin(), written.end(), bytes, bytes + samples.size() * 2),
              written.end());
}

TEST_F(WithDesktopDriver, WithoutADeviceEverySoundSucceedsAndDamageFails) {
    env_.Set("SDL_AUDIODRIVER", "no-such-audio");
    Install();
    const auto eightBit = RiffImage({{"fmt ", FormatChunk({1, 2, 11025, 8})},
                                     {"data", {1, 2, 3, 4}}});
    EXPECT_TRUE(PlaySound(eightBit.data(), HMODULE(), kFlags));
    EXPECT_TRUE(PlaySound(nullptr, HMODULE(), kFlags)); // stopping nothing succeeds

    auto damaged = eightBit;
    damaged[20] = 0x55; // format tag: not PCM
    EXPECT_FALSE(PlaySound(damaged.data(), HMODULE(), kFlags));
    const char garbage[16] = "not a wave";
    EXPECT_FALSE(PlaySound(garbage, HMODULE(), kFlags));
    // Without SND_MEMORY the pointer would be a file name; we play no files.
    EXPECT_FALSE(PlaySound(eightBit.data(), HMODULE(), SND_SYNC));
}

} // namespace
