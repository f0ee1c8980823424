// The accelerator table resource (RT_ACCELERATOR) as the resource compiler writes it and
// LoadAccelerators reads it: one entry of four little-endian 16-bit words a shortcut, its
// flags, its virtual key, its command and a zero; the last entry's flags carry
// AcceleratorLastEntry. Said once here for both.
#pragma once

#include <cstddef>
#include <cstdint>

// An entry's flags: FVIRTKEY names a virtual key, and the modifiers that must hold with it.
inline constexpr std::uint8_t FVIRTKEY = 0x01;
inline constexpr std::uint8_t FNOINVERT = 0x02;
inline constexpr std::uint8_t FSHIFT = 0x04;
inline constexpr std::uint8_t FCONTROL = 0x08;
inline constexpr std::uint8_t FALT = 0x10;

inline constexpr std::size_t AcceleratorEntryBytes = 8;
inline constexpr std::size_t AcceleratorFlagsAt = 0;
inline constexpr std::size_t AcceleratorKeyAt = 2;
inline constexpr std::size_t AcceleratorCommandAt = 4;
inline constexpr std::uint16_t AcceleratorLastEntry = 0x80;
