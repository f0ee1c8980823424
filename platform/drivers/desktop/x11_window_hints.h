// What the desktop's window manager is told about our windows, through the window properties
// of the X conventions (ICCCM, EWMH, Motif hints), which SDL does not set the way we need:
// dialogs typed and kept modal, size limits, and the frame's thickness known before mapping.
// All calls are made on the thread that runs SDL, on SDL's own display connection.
#pragma once

#include <SDL.h>

#include "platform/drivers/driver.h"

namespace platform {

// The X display and window behind an SDL window; false where SDL does not run on X.
struct X11Target {
    void* display = nullptr;   // Display*
    unsigned long window = 0;  // Window
};
bool X11TargetOf(SDL_Window* window, X11Target& out);

// A modal dialog: the dialog window type, no minimise or maximise, moved and closed only;
// with a title bar and border when decorated.
void MarkAsDialog(const X11Target& target, bool decorated);
// Before each mapping (the window manager drops the state of a withdrawn window): the modal
// state of a dialog.
void SetModalStateBeforeMapping(const X11Target& target);

// Size hints in real pixels; a maximum of 0 sets none. A fixed window has min = max = size.
void SetSizeHints(const X11Target& target, int minWidth, int minHeight, int maxWidth,
                  int maxHeight);

// Asks the window manager for the frame it will put around the (unmapped) window and waits
// a little for the answer; nothing where no window manager offers it.
FrameExtents RequestFrameExtents(const X11Target& target);
// The frame the window manager says the window has now (none when it says nothing).
FrameExtents ReadFrameExtents(const X11Target& target);
// Moves the window so its inside's top-left lands on (x, y) in real pixels, given its frame.
void MoveInside(const X11Target& target, int x, int y, const FrameExtents& frame);
// Asks the window manager to give the window the keyboard and bring it up (a dialog opening).
void RequestActivation(const X11Target& target);
// Whether a window manager runs that maximises windows (one that follows EWMH).
bool WindowManagerMaximizes(const X11Target& target);
// Whether the window manager keeps the window maximised (both ways) at this moment.
bool ReadMaximizedState(const X11Target& target);
// The X window that one of SDL's raw X events says lost the keyboard to a grab (the window
// manager taking a key combination of its own, such as Alt+Tab), 0 for any other event.
unsigned long KeyboardGrabbedFrom(const SDL_Event& event);

} // namespace platform
