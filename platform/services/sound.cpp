// PlaySound: synchronous wave sounds from memory, played through the current driver.
#include "platform/sound.h"

#include "platform/core/current_driver.h"
#include "platform/core/window_target.h"
#include "platform/services/sound_wave.h"

BOOL PlaySound(const void* sound, HMODULE, DWORD flags) {
    // Nothing plays in the background, so there is nothing to stop.
    if (!sound) return TRUE;
    // Only sounds held in memory: the program names no files or system sounds.
    if (!(flags & SND_MEMORY)) return FALSE;
    const auto* image = static_cast<const std::uint8_t*>(sound);
    const std::size_t size = platform::WaveImageSize(image);
    platform::PcmSound pcm;
    if (size == 0 || !platform::DecodeWave(image, size, pcm)) return FALSE;
    // The sound blocks the thread: what has been drawn must be on the screen first.
    platform::PresentPending();
    platform::CurrentDriver().PlayPcm(pcm);
    return TRUE;
}
