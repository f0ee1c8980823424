// The table's sound effects: the card flick, the deck shuffle, and wave sounds asked for by
// name. All play from the program's resources, synchronously, never a default system sound.
#pragma once

#include <cstdint>

// The sound switch: on at start; the application loads it from the settings and the Options
// menu toggles it.
extern bool SoundEffectsOn;

// The card flick is held in memory from start-up to the end, so turning a card over never
// waits for a resource lookup.
void HoldFlickSound();
void ReleaseFlickSound();

void PlayFlickSound();
// The deck shuffle, `times` times in a row; looked up and released again for each play.
void PlayShuffleSound(std::int16_t times);
// Plays the wave resource of that name to its end, if the switch is on and it exists.
void PlayNamedSound(const char* name);
