#!/usr/bin/env python3
"""Pings an X window as a window manager does (_NET_WM_PING) and says how long the answer took.

    ping_probe.py WINDOW-ID [TIMEOUT_MS]

Prints the milliseconds until the program's answer reached the root window, or "none" when
none came within the timeout (default 3000 ms). Only the standard library: libX11 through
ctypes (x11_library.py).
"""
import ctypes
import sys
import time

import x11_library
from x11_library import XEvent

CLIENT_MESSAGE = 33
SUBSTRUCTURE_NOTIFY = 1 << 19


def main() -> int:
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    window = int(sys.argv[1], 0)
    timeout = int(sys.argv[2]) if len(sys.argv) == 3 else 3000
    x11 = x11_library.load()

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
