#!/usr/bin/env python3
"""Asks for what a desktop's window decorations do to one X window.

    desktop_request.py close WINDOW-ID      the close button: WM_DELETE_WINDOW to the window
    desktop_request.py maximize WINDOW-ID   the maximise button: _NET_WM_STATE to the window
    desktop_request.py restore WINDOW-ID    manager, adding or removing both maximised states

`xdotool windowclose` destroys the window instead, and the xdotool of Debian 12 has no
`windowstate`. Maximising and restoring need a window manager to carry them out. Only the
standard library: libX11 through ctypes.
"""
import ctypes
import ctypes.util
import sys

CLIENT_MESSAGE = 33
SUBSTRUCTURE_NOTIFY = 1 << 19
SUBSTRUCTURE_REDIRECT = 1 << 20


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def main() -> int:
    if len(sys.argv) != 3 or sys.argv[1] not in ("close", "maximize", "restore"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    action, window = sys.argv[1], int(sys.argv[2], 0)
    name = ctypes.util.find_library("X11") or "libX11.so.6"
    x11 = ctypes.CDLL(name)
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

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
