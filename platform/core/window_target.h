// The window manager's side of drawing: a window's draw target for its contexts, and the
// dirty-area bookkeeping that makes drawn pixels reach the screen at once.
#pragma once

#include "platform/base/window_draw_target.h"
#include "platform/types.h"

namespace platform {

// clientArea: the client area only (GetDC, BeginPaint), else the whole window (menu bar and
// other non-client parts). For WS_CLIPCHILDREN windows the visible children are cut out.
// Answers false for a bad window only: a window that is not shown gets its surface and origin
// with no visible rectangles, so its contexts measure but draw nothing.
bool QueryDrawTarget(HWND window, bool clientArea, WindowDrawTarget& out);

// Marks surface pixels of a top-level window as changed.
void NoteDrawn(HWND topLevel, const IntRect& surfaceRect);
// Hands every changed area to the driver now (called on ReleaseDC, EndPaint, before waits
// and blocking sounds).
void PresentPending();
// Closes a context made over a window (ReleaseDC, EndPaint, the non-client painting), notes
// what it drew and presents it. False for a context that is not a window's.
bool ReleaseWindowDC(HDC dc);

} // namespace platform
