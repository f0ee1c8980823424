#!/usr/bin/env python3
"""Pings an X window as a window manager does (_NET_WM_PING) and says how long the answer took.

    ping_probe.py WINDOW-ID [TIMEOUT_MS]

Prints the milliseconds until the program's answer reached the root window, or "none" when
none came within the timeout (default 3000 ms). Only the standard library: libX11 through
ctypes.
"""
import ctypes
import ctypes.util
import sys
import time

CLIENT_MESSAGE = 33
SUBSTRUCTURE_NOTIFY = 1 << 19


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
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def main() -> int:
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    window = int(sys.argv[1], 0)
    timeout = int(sys.argv[2]) if len(sys.argv) == 3 else 3000
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(XEvent)]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    display = x11.XOpenDisplay(None)
    if not display:
        print("ping_probe: cannot open the display", file=sys.stderr)
        return 1
    root = x11.XDefaultRootWindow(display)
    protocols = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    ping = x11.XInternAtom(display, b"_NET_WM_PING", 0)
    # The answer goes to the root window for whoever watches its children.
    x11.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY)
    x11.XSync(display, 0)

    stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
    event = XEvent()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.message_type = protocols
    event.xclient.format = 32
    event.xclient.data[0] = ping
    event.xclient.data[1] = stamp
    event.xclient.data[2] = window
    start = time.monotonic()
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)

    answered = None
    received = XEvent()
    while answered is None and (time.monotonic() - start) * 1000 < timeout:
        while x11.XPending(display):
            x11.XNextEvent(display, ctypes.byref(received))
            c = received.xclient
            if (received.type == CLIENT_MESSAGE and c.message_type == protocols and
                    c.data[0] == ping and (c.data[1] & 0xFFFFFFFF) == stamp):
                answered = (time.monotonic() - start) * 1000
                break
        else:
            time.sleep(0.001)
    x11.XCloseDisplay(display)
    print("none" if answered is None else int(round(answered)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
