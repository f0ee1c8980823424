// The table-top colour and its brush, shared by the view, the piles, the drag and the frame.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The colour the program starts with before the stored one is loaded.
inline constexpr COLORREF DefaultTableColor = RGB(63, 127, 63);

extern COLORREF TableColor;
// A solid brush of TableColor, or none until first needed.
extern HBRUSH TableBrush;

// Creates TableBrush when there is none, and answers it.
HBRUSH EnsureTableBrush();
// Replaces TableBrush by a new brush of TableColor.
void RecreateTableBrush();
// Deletes TableBrush (the application's end).
void DeleteTableBrush();

// A stored colour component as a byte: the low byte of the stored number, so a negative or
// oversized value still gives a component in 0..255.
std::uint8_t ColourComponent(std::int32_t stored);
