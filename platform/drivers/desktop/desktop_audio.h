// The desktop's audio output, opened when a sound plays so that start-up never waits for the
// sound system, and closed again once nothing has played for a moment, so that an idle
// program keeps no audio thread awake.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/drivers/driver.h"

namespace platform {

class DesktopAudio {
public:
    using Clock = std::chrono::steady_clock;

    // How long the device stays open after a sound, for the next one of a run of sounds.
    static constexpr std::chrono::milliseconds kLinger{500};

    DesktopAudio();
    DesktopAudio(const DesktopAudio&) = delete;
    DesktopAudio& operator=(const DesktopAudio&) = delete;
    ~DesktopAudio();

    // Plays the sound to its end: returns when its last sample has been played. Without a
    // device nothing plays and it returns at once. `whileWaiting`, when given, is called at
    // least every kWaitSlice while the sound plays.
    static constexpr std::chrono::milliseconds kWaitSlice{20};
    void Play(const PcmSound& sound, const std::function<void()>& whileWaiting = {});

    // Closes the device (and the audio subsystem) now if no sound is playing; the next sound
    // opens it again. The closer thread calls this once the device has lingered.
    void CloseIfIdle();
    bool DeviceOpen();

private:
    bool OpenFor(const PcmSound& sound); // with life_ held
    void CloseDevice();                  // with life_ held
    void Feed(std::uint8_t* stream, int length);
    void CloserThread();

    // What the device took.
    struct DeviceFormat {
        int rate = 0;
        std::uint16_t format = 0; // SDL's sample format
        int channels = 0;
        std::uint8_t silence = 0;
        int periodFrames = 0;
    };

    // Device lifetime, held through each sound and by the closer.
    std::mutex life_;
    bool failed_ = false; // the sound system could not be opened: stay silent from then on
    std::uint32_t device_ = 0;
    DeviceFormat have_{};

    // What the device's callback plays, and when it handed out the last sample.
    std::mutex feed_;
    std::condition_variable delivered_;
    std::vector<std::uint8_t> pending_;
    std::size_t at_ = 0;
    bool lastDelivered_ = false;
    Clock::time_point lastAt_{};
    int lastFrames_ = 0; // of the sound in the buffer that carried its end

    // The closer waits (on life_) until the linger after the last sound is over.
    std::condition_variable wake_;
    bool stopping_ = false;
    bool closeArmed_ = false;
    Clock::time_point closeAt_{};
    std::thread closer_;
};

} // namespace platform
