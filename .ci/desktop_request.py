#!/usr/bin/env python3
"""Asks for what a desktop's window decorations do to one X window.

    desktop_request.py close WINDOW-ID      the close button: WM_DELETE_WINDOW to the window
    desktop_request.py maximize WINDOW-ID   the maximise button: _NET_WM_STATE to the window
    desktop_request.py restore WINDOW-ID    manager, adding or removing both maximised states

`xdotool windowclose` destroys the window instead, and the xdotool of Debian 12 has no
`windowstate`. Maximising and restoring need a window manager to carry them out. Only the
standard library: libX11 through ctypes (x11_library.py).
"""
import ctypes
import sys

import x11_library
from x11_library import XEvent

CLIENT_MESSAGE = 33
SUBSTRUCTURE_NOTIFY = 1 << 19
SUBSTRUCTURE_REDIRECT = 1 << 20


def main() -> int:
    if len(sys.argv) != 3 or sys.argv[1] not in ("close", "maximize", "restore"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    action, window = sys.argv[1], int(sys.argv[2], 0)
    x11 = x11_library.load()

    display = x11.XOpenDisplay(None)
    if not display:
        print("desktop_request: cannot open the display", file=sys.stderr)
        return 1

    def atom(text: str) -> int:
        return x11.XInternAtom(display, text.encode(), 0)

    event = XEvent()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.format = 32
    if action == "close":
        event.xclient.message_type = atom("WM_PROTOCOLS")
        event.xclient.data[0] = atom("WM_DELETE_WINDOW")
        event.xclient.data[1] = 0  # CurrentTime
        sent = x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    else:
        event.xclient.message_type = atom("_NET_WM_STATE")
        event.xclient.data[0] = 1 if action == "maximize" else 0  # add, remove
        event.xclient.data[1] = atom("_NET_WM_STATE_MAXIMIZED_VERT")
        event.xclient.data[2] = atom("_NET_WM_STATE_MAXIMIZED_HORZ")
        event.xclient.data[3] = 2  # asked by the user, as a button does
        sent = x11.XSendEvent(display, x11.XDefaultRootWindow(display), 0,
                              SUBSTRUCTURE_NOTIFY | SUBSTRUCTURE_REDIRECT, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)
    return 0 if sent else 1


if __name__ == "__main__":
    sys.exit(main())
