// The small window and drawing functions many parts of the program use: the main window and
// its drawing bounds, waiting, bitmaps, centring, menu checks and a few measurements.
#pragma once

#include <cstdint>

#include "framework/window_object.h"
#include "platform/types.h"

// The Handle of the application's main window; 0 when there is none.
HWND MainWindowHandle();
// MaxX and MaxY of the application's main frame: the drawing bounds of the games' layouts.
std::int16_t GetMaxX();
std::int16_t GetMaxY();
// Blocks for at least `milliseconds` on the tick clock without handling any message, so
// nothing repaints and no input is taken meanwhile. It sleeps rather than spins. Zero and
// negative values return at once, and so does every wait while a deal is laid out quickly.
void Delay(std::int16_t milliseconds);
// Copies the whole bitmap to (x, y) with the raster operation.
void DrawBitmap(HDC dc, HBITMAP bitmap, std::int16_t x, std::int16_t y, DWORD rop);
// Loads the named bitmap of the program, copies it centred in the rectangle, frees it.
void DrawBitmapCentered(const char* bitmapName, HDC dc, const RECT& rect);
// Moves the window, keeping its size and z-order, so its outer rectangle is centred on the
// reference window's.
void CentreWindow(HWND window, HWND reference);
void CentreWindow(const OWindow& window, HWND reference);
void CheckMenuCommand(HMENU menu, std::uint16_t commandId, bool checked);
// The character height of the context's current font.
std::int16_t TextHeight(HDC dc);
HBRUSH LightGrayBrush();
// Mid grey, for shadow lines.
COLORREF GrayColor();
// Answers whether a and b overlap; `out` gets their intersection.
bool IntersectRects(RECT& out, const RECT& a, const RECT& b);
