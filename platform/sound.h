// Playing a wave sound.
#pragma once

#include "platform/types.h"

inline constexpr DWORD SND_SYNC = 0x0000;
inline constexpr DWORD SND_ASYNC = 0x0001;
inline constexpr DWORD SND_NODEFAULT = 0x0002;
inline constexpr DWORD SND_MEMORY = 0x0004;
inline constexpr DWORD SND_LOOP = 0x0008;
inline constexpr DWORD SND_NOSTOP = 0x0010;
inline constexpr DWORD SND_PURGE = 0x0040;

// With SND_MEMORY, `sound` points at a whole RIFF wave image in memory. SND_SYNC plays it to
// the end before returning. Without an audio device nothing plays and the call returns at
// once. A null sound stops nothing and answers TRUE.
BOOL PlaySound(const void* sound, HMODULE module, DWORD flags);
