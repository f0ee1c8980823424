/*
 * Plays wave resources from memory and waits for each to end. The flick stays loaded between
 * HoldFlickSound and ReleaseFlickSound, while other sounds are loaded and freed around each play.
 */
#include "presentation/card_sounds.h"

#include "framework/quick_dealing.h"
#include "platform/kernel.h"
#include "platform/sound.h"

bool SoundEffectsOn = true;

namespace {

constexpr const char* kWaveType = "WAVE";
constexpr DWORD kPlayFlags = SND_MEMORY | SND_SYNC | SND_NODEFAULT;

HGLOBAL heldFlick;

void PlayWaveResource(const char* name) {
    HMODULE module = GetModuleHandle(nullptr);
    HRSRC found = FindResource(module, name, kWaveType);
    if (!found) return;
    HGLOBAL loaded = LoadResource(module, found);
    if (!loaded) return;
    // Playing is synchronous, so the wave is no longer in use when the resource is freed below.
    if (const void* wave = LockResource(loaded)) PlaySound(wave, HMODULE(), kPlayFlags);
    FreeResource(loaded);
}

} // namespace

void HoldFlickSound() {
    if (heldFlick) return;
    HMODULE module = GetModuleHandle(nullptr);
    if (HRSRC found = FindResource(module, "Card_Flick", kWaveType)) {
        heldFlick = LoadResource(module, found);
    }
}

void ReleaseFlickSound() {
    if (heldFlick) FreeResource(heldFlick);
    // Clearing the handle silences later flicks and lets HoldFlickSound load again.
    heldFlick = HGLOBAL();
}

void PlayFlickSound() {
    if (!SoundEffectsOn || !heldFlick || DealingQuickly()) return;
    if (const void* wave = LockResource(heldFlick)) PlaySound(wave, HMODULE(), kPlayFlags);
}

void PlayShuffleSound(std::int16_t times) {
    if (!SoundEffectsOn || DealingQuickly()) return;
    // A count of zero or less plays nothing.
    for (int i = 0; i < times; ++i) PlayWaveResource("Deck_Shuffle");
}

void PlayNamedSound(const char* name) {
    // Unlike the flick and the shuffle, this also plays during quick dealing.
    if (SoundEffectsOn && name) PlayWaveResource(name);
}
