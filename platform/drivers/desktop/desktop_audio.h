// The desktop's audio output, opened when the first sound plays so that start-up never
// waits for the sound system.
#pragma once

#include <SDL.h>

#include "platform/drivers/driver.h"

namespace platform {

class DesktopAudio {
public:
    DesktopAudio() = default;
    DesktopAudio(const DesktopAudio&) = delete;
    DesktopAudio& operator=(const DesktopAudio&) = delete;
    ~DesktopAudio();

    // Plays the sound to its end. Without a device nothing plays and it returns at once.
    void Play(const PcmSound& sound);

private:
    bool Open(const PcmSound& first);
    void WaitUntilPlayed();

    bool tried_ = false;
    bool subsystemUp_ = false;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec have_{};
};

} // namespace platform
