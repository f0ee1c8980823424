#include "tools/soundgen/card_sounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundgen {

namespace {

// A small generator of our own: the standard distributions may differ between libraries.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    // Uniform in [-1, 1).
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

// One-pole low-pass: takes the hiss off white noise so the snap sounds like paper.
class LowPass {
public:
    explicit LowPass(double amount) : amount_(amount) {}
    double operator()(double input) {
        value_ += amount_ * (input - value_);
        return value_;
    }

private:
    double amount_;
    double value_ = 0;
};

std::vector<std::uint8_t> ToUnsigned8(const std::vector<double>& signal) {
    double peak = 1e-9;
    for (double s : signal) peak = std::max(peak, std::abs(s));
    const double gain = 0.92 / peak;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(signal.size());
    for (double s : signal) {
        const long value = std::lround(128.0 + 127.0 * gain * s);
        bytes.push_back(static_cast<std::uint8_t>(std::clamp(value, 0L, 255L)));
    }
    return bytes;
}

} // namespace

MonoSound SynthesiseCardFlick() {
    Noise noise(0x5EED0001u);
    LowPass body(0.35);
    std::vector<double> signal(kFlickLength);
    const double attack = 0.0008 * kFlickRate;
    const double decay = 0.011 * kFlickRate;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = static_cast<double>(i);
        const double envelope = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        // A faint knock under the noise gives the snap its weight.
        const double knock = 0.35 * std::sin(2 * 3.14159265358979 * 900 * t / kFlickRate) *
                             std::exp(-t / (0.004 * kFlickRate));
        signal[i] = envelope * body(noise.Next()) + knock * (t < attack ? t / attack : 1.0);
    }
    return MonoSound{kFlickRate, ToUnsigned8(signal)};
}

MonoSound SynthesiseDeckShuffle() {
    Noise noise(0x5EED0002u);
    LowPass hiss(0.25);
    LowPass clickTone(0.6);
    std::vector<double> signal(kShuffleLength, 0.0);
    const double rate = kShuffleRate;

    // The background rustle swells and dies away over the whole riffle.
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double phase = static_cast<double>(i) / signal.size();
        const double swell = std::sin(3.14159265358979 * std::min(1.0, phase * 1.1));
        signal[i] = 0.12 * swell * hiss(noise.Next());
    }

    // Clicks start about 45 ms apart and close up to about 7 ms as the thumbs speed up.
    const double riffleEnd = 0.86 * rate;
    double at = 0.02 * rate;
    while (at < riffleEnd) {
        const double progress = at / riffleEnd;
        const double gap = (0.045 - 0.038 * progress) * rate;
        const double loudness = 0.55 + 0.45 * std::sin(3.14159265358979 * progress);
        const int clickLength = static_cast<int>(0.004 * rate);
        for (int k = 0; k < clickLength; ++k) {
            const auto index = static_cast<std::size_t>(at) + static_cast<std::size_t>(k);
            if (index >= signal.size()) break;
            const double envelope = std::exp(-k / (0.0009 * rate));
            signal[index] += loudness * envelope * clickTone(noise.Next());
        }
        at += gap * (0.85 + 0.3 * (noise.Next() * 0.5 + 0.5));
    }

    // A softer fade over the last samples so the sound ends on silence.
    const std::size_t fade = static_cast<std::size_t>(0.03 * rate);
    for (std::size_t k = 0; k < fade; ++k) {
        signal[signal.size() - 1 - k] *= static_cast<double>(k) / fade;
    }
    return MonoSound{kShuffleRate, ToUnsigned8(signal)};
}

} // namespace soundgen
