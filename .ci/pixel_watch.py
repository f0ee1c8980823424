#!/usr/bin/env python3
"""Watches screen pixels of the X display in $DISPLAY while a command runs, and says how long
after the command started each pixel first changed colour.

    pixel_watch.py [--until R,G,B] TIMEOUT_MS X,Y [X,Y ...] -- COMMAND [ARG ...]

Prints one line per point: "X,Y MS R G B" with the time in milliseconds (or "none" when the
pixel kept its colour until the timeout) and the colour it changed to; with --until, the time
it first showed that colour (a window manager may show something else for a moment first).
Reads single pixels through libX11 (ctypes, x11_library.py), a fraction of a millisecond
each, so short delays can be measured.
"""
import subprocess
import sys
import time

import x11_library


def main():
    args = sys.argv[1:]
    until = None
    if args[:1] == ["--until"] and len(args) > 1:
        r, g, b = (int(v) for v in args[1].split(","))
        until = r << 16 | g << 8 | b
        args = args[2:]
    if "--" not in args or len(args) < 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    split = args.index("--")
    timeout_ms = int(args[0])
    points = [tuple(int(v) for v in p.split(",")) for p in args[1:split]]
    command = args[split + 1:]

    x11 = x11_library.load()
    display = x11.XOpenDisplay(None)
    if not display:
        print("cannot open the display", file=sys.stderr)
        return 1
    root = x11.XDefaultRootWindow(display)
    all_planes = (1 << 32) - 1
    z_pixmap = 2

    def pixel(x, y):
        image = x11.XGetImage(display, root, x, y, 1, 1, all_planes, z_pixmap)
        if not image:
            return None
        value = x11.XGetPixel(image, 0, 0)
        # The image leaks a few bytes per read; a watch lasts seconds.
        return value & 0xFFFFFF

    before = [pixel(x, y) for x, y in points]
    changed = [None] * len(points)
    start = time.monotonic()
    process = subprocess.Popen(command)
    while time.monotonic() - start < timeout_ms / 1000.0 and None in changed:
        now_ms = (time.monotonic() - start) * 1000.0
        for i, (x, y) in enumerate(points):
            if changed[i] is None:
                value = pixel(x, y)
                if value is not None and (value == until if until is not None else value != before[i]):
                    changed[i] = (now_ms, value)
    process.wait()
    for (x, y), result in zip(points, changed):
        if result is None:
            print(f"{x},{y} none")
        else:
            ms, value = result
            print(f"{x},{y} {ms:.0f} {value >> 16 & 255} {value >> 8 & 255} {value & 255}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
