"""Starting the program on a display and waiting for its windows: what each figure script that
runs the program does first, and how it ends it."""

import contextlib
import subprocess
import time

from x11_client import Display

# How long a start may take before a script gives up on it.
START_LIMIT_S = 10


@contextlib.contextmanager
def launched(program, display_name, env):
    """Yields (process, display, started): the program started with env, a connection to the
    display that listens for new windows from before the start, and the monotonic time just
    before it. When the block ends the program is ended and waited for, and the connection
    closed."""
    display = Display(display_name)
    display.listen_for_new_windows()
    try:
        started = time.monotonic()
        process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            yield process, display, started
        finally:
            process.terminate()
            process.wait(timeout=10)
    finally:
        display.close()


def wait_for_main_and_about(display):
    """The main window and the About box over it, as they map."""
    main = display.wait_for_map(time.monotonic() + START_LIMIT_S)
    about = display.wait_for_map(time.monotonic() + START_LIMIT_S)
    if main is None or about is None:
        raise RuntimeError("the main window and the About box did not both appear")
    return main, about


def first_frame_drawn(display, window, width, height):
    """Whether anything but black shows down the window's middle column."""
    column = display.pixels(window, width // 2, 0, 1, height)
    return column is not None and any(p & 0xFFFFFF for p in column)


def wait_for_first_frame(program, display, started):
    """(window, (width, height), mapped, drawn): the first window to map, its size, and the
    monotonic times it mapped and first showed a frame."""
    window = display.wait_for_map(started + START_LIMIT_S)
    if window is None:
        raise RuntimeError(f"{program}: no window was mapped within {START_LIMIT_S} s")
    mapped = time.monotonic()
    size = display.geometry(window)
    if size is None:
        raise RuntimeError(f"{program}: the mapped window went away")
    while not first_frame_drawn(display, window, *size):
        if time.monotonic() > mapped + START_LIMIT_S:
            raise RuntimeError(f"{program}: the window stayed black for {START_LIMIT_S} s")
    return window, size, mapped, time.monotonic()
