// The program's one random generator. Its sequence is fixed by its own definition (PCG32,
// the XSH RR variant), so a seeded deal is the same on every machine and every compiler.
#pragma once

#include <cstdint>

// Restarts the sequence; tests seed explicitly.
void SeedRandom(std::uint64_t seed);
// The seed that puts the generator where it stands now: SeedRandom with it continues the
// sequence exactly from here. Every state has one, since the seeding only adds the seed to a
// fixed value before an invertible step.
std::uint64_t SeedOfNow();
// Seeds from the millisecond tick count, so every run deals differently. Called when the
// card module starts and again when the application starts.
void Randomize();
// The next raw 32-bit output.
std::uint32_t RandomWord();
// A uniform integer in 0..n-1 without modulo bias; 0 when n is 0 (and then nothing is drawn).
std::uint32_t RandomBelow(std::uint32_t n);
