// Small shared helpers: number texts, 16-bit arithmetic, centring, a byte sort, and the
// measurements of rectangles and windows. None of them keeps state.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/types.h"

// Decimal digits with a leading "-" for negative values and no padding: "0", "-32768".
std::string IntToText(std::int16_t value);
// The same text, zero-terminated, into a buffer of at least IntTextBufferSize characters.
inline constexpr int IntTextBufferSize = 7;
char* IntToPChar(std::int16_t value, char* buffer);

std::int16_t Min(std::int16_t a, std::int16_t b);
std::int16_t Max(std::int16_t a, std::int16_t b);

// The start that centres an extent within the inclusive range low..high. An extent wider
// than the range starts before low. Worked out in 32 bits, answered in 16.
std::int16_t Centre(std::int16_t extent, std::int16_t low, std::int16_t high);

std::int16_t Choose(bool flag, std::int16_t a, std::int16_t b);
void Toggle(bool& flag);

// 16-bit factors give a product that always fits 32 bits.
std::int32_t MulToLong(std::int16_t a, std::int16_t b);
// Truncates toward zero and keeps the low 16 bits; b is never 0.
std::int16_t DivToShort(std::int32_t a, std::int16_t b);
// n!, wrapping modulo 2^32 from 13 on; 1 for 0 and 1.
std::uint32_t Factorial(std::uint16_t n);

// A short text holds at most 255 characters (it was length-prefixed by a single byte).
// Its owned copy is a std::string, which frees itself, so no dispose function is needed;
// an empty text copies to an empty string.
inline constexpr std::size_t ShortTextMaxLength = 255;
std::string NewShortText(std::string_view text);

// n spaces; empty for 0.
std::string Spaces(std::uint16_t n);
// The last character of a text; '\0' for an empty one, which no caller passes.
char LastChar(std::string_view text);

// A byte comparison: negative when a sorts before b, 0 for a tie.
using ByteCompare = std::int16_t (*)(std::uint8_t a, std::uint8_t b);
// Ascending by the comparison; equal items may swap their relative order.
void SelectionSort(std::span<std::uint8_t> items, ByteCompare compare);

// Rectangles have right and bottom one past the last pixel. Sizes are 16-bit at every
// interface of the program.
std::int16_t RectangleWidth(const RECT& rect);
std::int16_t RectangleHeight(const RECT& rect);

// Outer rectangle of the window, in screen coordinates.
std::int16_t WindowLeft(HWND window);
std::int16_t WindowTop(HWND window);
std::int16_t WindowWidth(HWND window);
std::int16_t WindowHeight(HWND window);
// Client area of the window.
std::int16_t ClientWidth(HWND window);
std::int16_t ClientHeight(HWND window);
