"""Starts a private Xvfb for a figure script and stops it again."""

import os
import subprocess
import tempfile
import time


class Xvfb:
    """A virtual screen on a free display number, black behind the windows (so a window not
    yet drawn reads as black), without a window manager. It does not reset when its last
    client leaves, so the next run never meets a server in the middle of a reset.

    The display number is the first free one, or the one given (or PELLIX_XVFB_DISPLAY, for a
    machine whose users share out the numbers)."""

    def __init__(self, width=1024, height=768, number=None):
        self.log = tempfile.TemporaryFile()
        if number is None and os.environ.get("PELLIX_XVFB_DISPLAY"):
            number = os.environ["PELLIX_XVFB_DISPLAY"].lstrip(":")
        read_end, write_end = os.pipe()
        where = [f":{number}"] if number is not None else []
        self.process = subprocess.Popen(
            ["Xvfb", *where, "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-br", "-noreset"],
            pass_fds=(write_end,), stdout=self.log, stderr=self.log)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            self.stop()
            raise RuntimeError("Xvfb did not start")
        self.display = f":{number}"
        deadline = time.monotonic() + 5
        while not os.path.exists(f"/tmp/.X11-unix/X{number}") and time.monotonic() < deadline:
            time.sleep(0.01)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=5)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
