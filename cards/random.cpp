#include "cards/random.h"

namespace {

// PCG32 as published by its author: a 64-bit LCG whose output is a rotated xorshift of the
// state. Seeded like pcg32_srandom with a fixed stream.
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;

// The multiplier's inverse modulo 2^64 by Newton's iteration (the multiplier is odd); each
// step doubles the bits that are right, from 3 to well past 64.
constexpr std::uint64_t InverseOf(std::uint64_t odd) {
    std::uint64_t inverse = odd;
    for (int i = 0; i < 5; ++i) inverse *= 2 - odd * inverse;
    return inverse;
}
constexpr std::uint64_t kMultiplierInverse = InverseOf(kMultiplier);
static_assert(kMultiplier * kMultiplierInverse == 1);

class Pcg32 {
public:
    constexpr Pcg32(std::uint64_t seed, std::uint64_t stream) { Seed(seed, stream); }

    constexpr void Seed(std::uint64_t seed, std::uint64_t stream) {
        state_ = 0;
        increment_ = (stream << 1u) | 1u;
        Next();
        state_ += seed;
        Next();
    }

    // Seed(s) leaves the state at (increment + s) * multiplier + increment; undone here.
    constexpr std::uint64_t SeedOfState() const {
        return (state_ - increment_) * kMultiplierInverse - increment_;
    }

    constexpr std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * kMultiplier + increment_;
        const auto xorshifted = std::uint32_t(((old >> 18u) ^ old) >> 27u);
        const auto rotation = std::uint32_t(old >> 59u);
        return (xorshifted >> rotation) | (xorshifted << ((0u - rotation) & 31u));
    }

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
};

constexpr std::uint64_t kStream = 54;

// Seeded at compile time, so drawing before the module starts is still well defined and a
// draw costs no initialisation check.
constinit Pcg32 generator(0, kStream);

} // namespace

void SeedRandom(std::uint64_t seed) { generator.Seed(seed, kStream); }

std::uint64_t SeedOfNow() { return generator.SeedOfState(); }

std::uint32_t RandomWord() { return generator.Next(); }

// Lemire's multiply-and-shift with rejection of the few low products that would bias the
// result; the division runs only when a draw lands in the biased zone.
std::uint32_t RandomBelow(std::uint32_t n) {
    if (n == 0) return 0;
    std::uint64_t product = std::uint64_t(RandomWord()) * n;
    auto low = std::uint32_t(product);
    if (low < n) {
        const std::uint32_t threshold = (0u - n) % n;
        while (low < threshold) {
            product = std::uint64_t(RandomWord()) * n;
            low = std::uint32_t(product);
        }
    }
    return std::uint32_t(product >> 32);
}
