// The moving-image engine: a card image that flies in a straight line across the table window
// or follows the mouse during a drag, always leaving the window whole behind it.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The window every move draws on (the table window), given once the application has made it.
void SetAnimationWindow(HWND window);
HWND AnimationWindow();

// Moves an image of the background's size from (x0, y0) to (x1, y1). Before the call the
// window shows the image at the start and `background` holds what lies under it; afterwards
// the window shows the image at the end, the start shows the background again, and
// `background` holds what lies under the image at its end. `mask` is optional.
void AnimateMove(int x0, int y0, int x1, int y1, HBITMAP image, HBITMAP background,
                 HBITMAP mask = HBITMAP());

// The same moving image driven by the mouse.
void BeginDrag(int x, int y, HBITMAP image, HBITMAP background);
void DragTo(int x, int y);
void EndDrag();

// The outline of outline mode: white, unfilled, inverting, so drawing it twice restores.
void DrawOutline(HDC dc, const RECT& rect);

// The number of steps a move of (dx, dy) takes under the animation setting.
int AnimationSteps(int dx, int dy);
