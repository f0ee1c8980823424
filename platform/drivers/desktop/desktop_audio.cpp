#include "platform/drivers/desktop/desktop_audio.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace platform {

namespace {

struct StreamDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};
using AudioStreamPtr = std::unique_ptr<SDL_AudioStream, StreamDeleter>;

// Converts our signed 16-bit samples to whatever the device took (rate, channels, format).
bool ConvertForDevice(const PcmSound& sound, const SDL_AudioSpec& device,
                      std::vector<std::uint8_t>& out) {
    AudioStreamPtr stream(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(sound.channels),
                                             sound.rate, device.format, device.channels,
                                             device.freq));
    if (!stream) return false;
    const int bytes = static_cast<int>(sound.samples.size() * sizeof(std::int16_t));
    if (SDL_AudioStreamPut(stream.get(), sound.samples.data(), bytes) != 0) return false;
    if (SDL_AudioStreamFlush(stream.get()) != 0) return false;
    out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
    if (out.empty()) return true;
    const int got = SDL_AudioStreamGet(stream.get(), out.data(), static_cast<int>(out.size()));
    if (got < 0) return false;
    out.resize(static_cast<std::size_t>(got));
    return true;
}

} // namespace

DesktopAudio::~DesktopAudio() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool DesktopAudio::Open(const PcmSound& first) {
    if (tried_) return device_ != 0;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystemUp_ = true;
    // Ask for the first sound's own format; the device may pick another and every sound is
    // converted to what it took.
    SDL_AudioSpec want{};
    want.freq = first.rate;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(first.channels);
    want.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have_, SDL_AUDIO_ALLOW_ANY_CHANGE);
    return device_ != 0;
}

void DesktopAudio::Play(const PcmSound& sound) {
    if (sound.samples.empty() || sound.rate <= 0 || sound.channels < 1 || sound.channels > 2)
        return;
    if (!Open(sound)) return;
    std::vector<std::uint8_t> converted;
    if (!ConvertForDevice(sound, have_, converted) || converted.empty()) return;
    if (SDL_QueueAudio(device_, converted.data(), static_cast<Uint32>(converted.size())) != 0)
        return;
    SDL_PauseAudioDevice(device_, 0);
    WaitUntilPlayed();
    // Paused between sounds so an idle program costs the audio thread nothing but silence.
    SDL_PauseAudioDevice(device_, 1);
}

void DesktopAudio::WaitUntilPlayed() {
    const int frameBytes = SDL_AUDIO_BITSIZE(have_.format) / 8 * have_.channels;
    if (frameBytes <= 0 || have_.freq <= 0) return;
    // Sleep for as long as the queued audio lasts, then check again: the device may run a
    // little slower than its nominal rate.
    for (;;) {
        const Uint32 queued = SDL_GetQueuedAudioSize(device_);
        if (queued == 0) break;
        const auto ms = std::max<long long>(1, 1000LL * (queued / frameBytes) / have_.freq);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    // The last buffer has been taken by the device but is still sounding.
    const auto tailMs = 1000LL * have_.samples / have_.freq + 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(tailMs));
}

} // namespace platform
