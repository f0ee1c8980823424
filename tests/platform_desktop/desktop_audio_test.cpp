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
    const fs::path output = fs::temp_directory_path() / "pellix-disk-audio.raw";
    fs::remove(output);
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
    fs::remove(output);
}

TEST(DesktopAudio, NoDeviceReturnsQuietly) {
    // "dummy" throws the samples away; a driver name that does not exist leaves no device.
    for (const char* name : {"dummy", "no-such-audio"}) {
        EnvironmentOverride env;
        env.Set("SDL_AUDIODRIVER", name);
        auto driver = platform::MakeDesktopDriver();
        driver->PlayPcm(Pattern(44100, 1, 441));
        driver->PlayPcm(Pattern(44100, 2, 100)); // a second sound after the first attempt
        SUCCEED() << name;
    }
}

TEST(DesktopAudio, MeaninglessSoundsPlayNothing) {
    EnvironmentOverride env;
    env.Set("SDL_AUDIODRIVER", "dummy");
    auto driver = platform::MakeDesktopDriver();
    platform::PcmSound empty;
    driver->PlayPcm(empty);
    platform::PcmSound noRate = Pattern(0, 1, 10);
    driver->PlayPcm(noRate);
    platform::PcmSound fiveChannels = Pattern(8000, 5, 10);
    driver->PlayPcm(fiveChannels);
}

} // namespace
