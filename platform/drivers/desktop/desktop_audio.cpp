#include "platform/drivers/desktop/desktop_audio.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <SDL.h>

#include "platform/drivers/desktop/sound_output_presence.h"

namespace platform {

namespace {

// Every sound the program carries is at 11025 or 22050 samples a second: a device at 22050
// (or the sound's own rate, if higher) takes them all without losing anything, the slower ones
// resampled up by SDL's band-limited converter.
constexpr int kLeastDeviceRate = 22050;
// A short period, so the end of a sound is known to within about 12 ms.
constexpr Uint16 kPeriodFrames = 256;

struct StreamDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};
using AudioStreamPtr = std::unique_ptr<SDL_AudioStream, StreamDeleter>;

template <class Format> int FrameBytes(const Format& f) {
    return SDL_AUDIO_BITSIZE(f.format) / 8 * std::max<int>(f.channels, 1);
}

// Converts our signed 16-bit samples to whatever the device took (rate, channels, format).
// SDL's resampler keeps back the last few hundred frames even when flushed, so the sound goes
// in with silence after it and comes out cut to its own converted length.
template <class Format>
bool ConvertForDevice(const PcmSound& sound, const Format& device, std::vector<std::uint8_t>& out) {
    AudioStreamPtr stream(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(sound.channels),
                                             sound.rate, device.format,
                                             static_cast<Uint8>(device.channels), device.rate));
    if (!stream) return false;
    const auto frames = static_cast<long long>(sound.samples.size()) / sound.channels;
    const long long wantedFrames = (frames * device.rate + sound.rate / 2) / sound.rate;
    const std::size_t padFrames = static_cast<std::size_t>(std::max(4096, sound.rate / 5));
    std::vector<std::int16_t> padded(sound.samples);
    padded.resize(padded.size() + padFrames * static_cast<std::size_t>(sound.channels), 0);
    const int bytes = static_cast<int>(padded.size() * sizeof(std::int16_t));
    if (SDL_AudioStreamPut(stream.get(), padded.data(), bytes) != 0) return false;
    if (SDL_AudioStreamFlush(stream.get()) != 0) return false;
    out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
    if (out.empty()) return true;
    const int got = SDL_AudioStreamGet(stream.get(), out.data(), static_cast<int>(out.size()));
    if (got < 0) return false;
    const auto wantedBytes = static_cast<std::size_t>(wantedFrames) * FrameBytes(device);
    out.resize(std::min(static_cast<std::size_t>(got), wantedBytes));
    return true;
}


DesktopAudio::Clock::duration FramesToTime(long long frames, int rate) {
    return std::chrono::duration_cast<DesktopAudio::Clock::duration>(
        std::chrono::microseconds(rate > 0 ? frames * 1'000'000 / rate : 0));
}

} // namespace

DesktopAudio::DesktopAudio() = default;

DesktopAudio::~DesktopAudio() {
    {
        std::lock_guard lock(life_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (closer_.joinable()) closer_.join();
    std::lock_guard lock(life_);
    CloseDevice();
}

bool DesktopAudio::OpenFor(const PcmSound& sound) {
    if (device_) return true;
    if (failed_) return false;
    // Not a failure: a server started or a device plugged in later is tried then.
    if (!SoundOutputMayExist()) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failed_ = true;
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = std::max(kLeastDeviceRate, sound.rate);
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(sound.channels);
    want.samples = kPeriodFrames;
    want.callback = [](void* self, Uint8* stream, int length) {
        static_cast<DesktopAudio*>(self)->Feed(stream, length);
    };
    want.userdata = this;
    // The device may take another rate, channel count or format; every sound is converted to
    // what it took.
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
    have_ = DeviceFormat{have.freq, have.format, have.channels, have.silence, have.samples};
    if (!device_ || FrameBytes(have_) <= 0 || have_.rate <= 0) {
        if (device_) SDL_CloseAudioDevice(device_);
        device_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        failed_ = true;
        return false;
    }
    if (!closer_.joinable()) closer_ = std::thread([this] { CloserThread(); });
    return true;
}

void DesktopAudio::CloseDevice() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    // Some audio back ends keep a thread of their own that polls for new devices.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// On SDL's audio thread: the next piece of the sound, silence after it.
void DesktopAudio::Feed(std::uint8_t* stream, int length) {
    std::lock_guard lock(feed_);
    const std::size_t room = static_cast<std::size_t>(std::max(length, 0));
    const std::size_t count = std::min(room, pending_.size() - at_);
    if (count > 0) std::memcpy(stream, pending_.data() + at_, count);
    std::memset(stream + count, have_.silence, room - count);
    if (count == 0) return;
    at_ += count;
    if (at_ == pending_.size()) {
        lastDelivered_ = true;
        lastAt_ = Clock::now();
        lastFrames_ = static_cast<int>(count) / FrameBytes(have_);
        delivered_.notify_all();
    }
}

void DesktopAudio::Play(const PcmSound& sound, const std::function<void()>& whileWaiting) {
    if (sound.samples.empty() || sound.rate <= 0 || sound.channels < 1 || sound.channels > 2)
        return;
    std::unique_lock life(life_);
    if (!OpenFor(sound)) return;
    std::vector<std::uint8_t> converted;
    if (!ConvertForDevice(sound, have_, converted) || converted.empty()) return;
    const int frameBytes = FrameBytes(have_);
    converted.resize(converted.size() / frameBytes * frameBytes);
    if (converted.empty()) return;
    const auto length = FramesToTime(static_cast<long long>(converted.size() / frameBytes), have_.rate);
    {
        std::lock_guard lock(feed_);
        pending_ = std::move(converted);
        at_ = 0;
        lastDelivered_ = false;
    }
    SDL_PauseAudioDevice(device_, 0);
    Clock::time_point end;
    // A device that stops taking samples must not hang the program.
    const Clock::time_point giveUp = Clock::now() + length + std::chrono::seconds(2);
    for (;;) {
        {
            std::unique_lock lock(feed_);
            const auto slice = whileWaiting ? std::min<Clock::duration>(kWaitSlice, giveUp - Clock::now())
                                            : giveUp - Clock::now();
            const bool done = delivered_.wait_for(lock, slice, [this] { return lastDelivered_; });
            if (done || Clock::now() >= giveUp) {
                // The buffer that carried the end starts sounding about one period after it
                // was handed over (the one before it is playing then), and the end is its
                // last frame.
                end = done ? lastAt_ + FramesToTime(have_.periodFrames + lastFrames_, have_.rate)
                           : Clock::now();
                pending_.clear();
                at_ = 0;
                break;
            }
        }
        if (whileWaiting) whileWaiting();
    }
    while (whileWaiting && Clock::now() + kWaitSlice < end) {
        std::this_thread::sleep_for(kWaitSlice);
        whileWaiting();
    }
    std::this_thread::sleep_until(end);
    // Paused between sounds; closed once nothing has played for a while.
    SDL_PauseAudioDevice(device_, 1);
    closeArmed_ = true;
    closeAt_ = Clock::now() + kLinger;
    life.unlock();
    wake_.notify_all();
}

void DesktopAudio::CloseIfIdle() {
    std::lock_guard lock(life_);
    closeArmed_ = false;
    CloseDevice();
}

bool DesktopAudio::DeviceOpen() {
    std::lock_guard lock(life_);
    return device_ != 0;
}

// Sleeps until a sound has been played and its linger is over, closes the device, and sleeps
// again without any timeout: an idle program's closer never wakes.
void DesktopAudio::CloserThread() {
    std::unique_lock lock(life_);
    while (!stopping_) {
        if (!closeArmed_) {
            wake_.wait(lock);
            continue;
        }
        const Clock::time_point at = closeAt_;
        if (wake_.wait_until(lock, at) == std::cv_status::timeout && closeArmed_ &&
            closeAt_ <= Clock::now()) {
            closeArmed_ = false;
            CloseDevice();
        }
    }
}

} // namespace platform
