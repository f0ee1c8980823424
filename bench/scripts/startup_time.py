#!/usr/bin/env python3
"""Start to the main window on screen: the time from starting pellix (desktop driver, under
a private Xvfb, empty settings folder) until its first window is mapped and until that
window's first frame has been drawn (a pixel column through the window no longer black).
Each run is a fresh process; the first run only warms the file cache and is not counted.

Target: at most 60 ms to the first frame, median of the runs. With --settings the settings
folder starts with that file as its user.reg instead (a start with a large store against an
empty one).
Usage: bench/scripts/startup_time.py [--program build/pellix] [--runs 20] [--settings FILE]
                                     [--check]"""

import argparse
import statistics
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import figures  # noqa: E402
from launch import launched, wait_for_first_frame  # noqa: E402
from xvfb_display import Xvfb  # noqa: E402

TARGET_MS = 60.0


def one_run(program, xvfb, settings=None):
    with tempfile.TemporaryDirectory() as config:
        if settings:
            os.makedirs(os.path.join(config, "quorvel"))
            shutil.copyfile(settings, os.path.join(config, "quorvel", "user.reg"))
        env = figures.desktop_environment(xvfb.display, config)
        with launched(program, xvfb.display, env) as (_, display, started):
            _, _, mapped, drawn = wait_for_first_frame(program, display, started)
    return (mapped - started) * 1000, (drawn - started) * 1000


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", default=figures.default_program())
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--settings", help="a settings file to start with")
    parser.add_argument("--check", action="store_true", help="fail when over the target")
    args = parser.parse_args()
    program = os.path.abspath(args.program)

    mapped, drawn = [], []
    with Xvfb() as xvfb:
        one_run(program, xvfb, args.settings)
        for _ in range(args.runs):
            m, d = one_run(program, xvfb, args.settings)
            mapped.append(m)
            drawn.append(d)
    print(f"start to the main window on screen, {args.runs} runs of {program} (ms)"
          + (f", settings {args.settings}" if args.settings else ""))
    print(f"  window mapped:      {figures.summary(mapped)}")
    print(f"  first frame drawn:  {figures.summary(drawn)}")
    median = statistics.median(drawn)
    print(f"  target {TARGET_MS:.0f} ms: {figures.verdict(median, TARGET_MS)}")
    return 1 if args.check and median > TARGET_MS else 0


if __name__ == "__main__":
    sys.exit(main())
