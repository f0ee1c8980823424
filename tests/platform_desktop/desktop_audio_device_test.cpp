// The desktop's audio device: a rate that keeps every sound the program carries, and a device
// that closes when idle and opens again for the next sound. SDL's disk output stands in for
// a sound card.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "environment_override.h"
#include "platform/drivers/desktop/desktop_audio.h"

namespace fs = std::filesystem;

namespace {

platform::PcmSound Mono(int rate, int count, int seed) {
    platform::PcmSound sound;
    sound.rate = rate;
    sound.channels = 1;
    for (int i = 0; i < count; ++i) {
        sound.samples.push_back(static_cast<std::int16_t>(((i + seed) * 7919) % 60000 - 30000));
    }
    return sound;
}

bool Holds(const std::vector<char>& written, const platform::PcmSound& sound) {
    const auto* bytes = reinterpret_cast<const char*>(sound.samples.data());
    const std::size_t size = sound.samples.size() * sizeof(std::int16_t);
    return std::search(written.begin(), written.end(), bytes, bytes + size) != written.end();
}

class DiskAudio : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pellix-audio-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        output_ = folder_ / "out.raw";
        env_.Set("SDL_AUDIODRIVER", "disk");
        env_.Set("SDL_DISKAUDIOFILE", output_.string());
    }
    void TearDown() override { fs::remove_all(folder_); }
    // What the device wrote; read once the device is closed, when all of it is in the file.
    std::vector<char> Written() const {
        std::ifstream in(output_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    EnvironmentOverride env_;
    fs::path folder_, output_;
};

// The shuffle (11025 a second) opens the device; the flick after it (22050) still plays at its
// own rate, sample for sample, and the whole shuffle is played, at twice as many samples.
TEST_F(DiskAudio, ASlowSoundFirstDoesNotSlowTheDeviceForTheNextOne) {
    const platform::PcmSound shuffle = Mono(11025, 1102, 1), flick = Mono(22050, 2205, 2);
    {
        platform::DesktopAudio audio;
        audio.Play(shuffle);
        audio.Play(flick);
    }
    const std::vector<char> written = Written();
    EXPECT_TRUE(Holds(written, flick));
    EXPECT_GE(written.size(), (2 * shuffle.samples.size() + flick.samples.size()) * 2);
}

TEST_F(DiskAudio, AnIdleDeviceClosesAndTheNextSoundOpensItAgain) {
    const platform::PcmSound first = Mono(22050, 1000, 3), second = Mono(22050, 1000, 4);
    platform::DesktopAudio audio;
    EXPECT_FALSE(audio.DeviceOpen());
    audio.Play(first);
    EXPECT_TRUE(audio.DeviceOpen());
    audio.CloseIfIdle();
    EXPECT_FALSE(audio.DeviceOpen());
    audio.Play(second);
    EXPECT_TRUE(audio.DeviceOpen());
    audio.CloseIfIdle();
    // Opening the disk output again started a new file, which holds the second sound.
    EXPECT_TRUE(Holds(Written(), second));
}

} // namespace
