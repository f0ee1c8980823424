// Seeding from the clock lives apart from the generator, so code that only draws numbers
// (the shuffle, its tests and benchmark) does not pull in the platform clock.
#include "cards/random.h"
#include "platform/kernel.h"

void Randomize() { SeedRandom(GetTickCount()); }
