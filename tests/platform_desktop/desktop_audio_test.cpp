// The desktop driver's sound: samples reach SDL's disk output; without a device nothing
// plays and nothing fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "environment_override.h"
#include "platform/drivers/driver.h"
#include "tests/support/test_folders.h"

namespace fs = std::filesystem;

namespace {

platform::PcmSound Pattern(int rate, int channels, int count) {
    platform::PcmSound sound;
    sound.rate = rate;
    sound.channels = channels;
    for (int i = 0; i < count; ++i) {
        sound.samples.push_back(static_cast<std::int16_t>((i * 7919) % 60000 - 30000));
    }
    return sound;
}

std::vector<char> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DesktopAudio, SamplesReachTheDiskOutputBeforePlayReturns) {
    const testing_folders::ScratchFolder folder("pellix-audio");
    ASSERT_TRUE(folder.Made());
    const fs::path output = folder / "out.raw";
    EnvironmentOverride env;
    env.Set("SDL_AUDIODRIVER", "disk");
    env.Set("SDL_DISKAUDIOFILE", output.string());
    const platform::PcmSound sound = Pattern(22050, 2, 2 * 2205); // 0.1 s
    {
        auto driver = platform::MakeDesktopDriver();
        const auto started = std::chrono::steady_clock::now();
        driver->PlayPcm(sound);
        // Synchronous: it lasted at least as long as the sound.
        EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(100));
    }
    // The whole sound was handed to the output before the call returned; SDL's disk writer
    // buffers it, so the file shows all of it once the driver has closed the device.
    const std::vector<char> written = ReadAll(output);
    const auto* bytes = reinterpret_cast<const char*>(sound.samples.data());
    const std::size_t size = sound.samples.size() * sizeof(std::int16_t);
    EXPECT_NE(std::search(written.begin(), written.end(), bytes, bytes + size), written.end())
        << "the " << size << " bytes of the sound are not among the " << written.size()
        << " written";
}

TEST(DesktopAudio, NoDeviceReturnsQuietly) {
    // A driver name that does not exist leaves no device: a five-second sound, played twice,
    // must not hold the program for its length.
    EnvironmentOverride env;
    env.Set("SDL_AUDIODRIVER", "no-such-audio");
    auto driver = platform::MakeDesktopDriver();
    const platform::PcmSound longSound = Pattern(8000, 1, 5 * 8000);
    const auto started = std::chrono::steady_clock::now();
    driver->PlayPcm(longSound);
    driver->PlayPcm(longSound); // a second sound after the first failed attempt
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2500));
}

TEST(DesktopAudio, MeaninglessSoundsPlayNothing) {
    // The disk output file appears only when a device is opened: a sound with no samples, no
    // rate or a channel count we cannot play must not open one.
    const testing_folders::ScratchFolder folder("pellix-audio");
    ASSERT_TRUE(folder.Made());
    const fs::path output = folder / "out.raw";
    EnvironmentOverride env;
    env.Set("SDL_AUDIODRIVER", "disk");
    env.Set("SDL_DISKAUDIOFILE", output.string());
    {
        auto driver = platform::MakeDesktopDriver();
        const auto started = std::chrono::steady_clock::now();
        driver->PlayPcm(platform::PcmSound{});
        driver->PlayPcm(Pattern(0, 1, 8000));
        driver->PlayPcm(Pattern(8000, 5, 5 * 8000));
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
    }
    EXPECT_FALSE(fs::exists(output));
}

} // namespace
