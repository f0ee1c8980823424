#!/usr/bin/env python3
"""Where the time to the first window goes: runs the start-up step timer
(bench/whole_program/startup_steps, the program's own start-up steps with the clock read
between them) under a private Xvfb with an empty settings folder, and prints the median of
each step over the runs, the time before main (loading the shared libraries) first.

Usage: bench/scripts/startup_steps.py [--timer build/bench/whole_program/startup_steps]
                                      [--runs 15]"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import figures  # noqa: E402
from xvfb_display import Xvfb  # noqa: E402

STEP = re.compile(r"^\s*([\d.]+) ms  (.*)$")
ENTERED = re.compile(r"main entered at monotonic ([\d.]+) ms")


def one_run(timer, display):
    with tempfile.TemporaryDirectory() as config:
        env = figures.desktop_environment(display, config)
        started = time.monotonic() * 1000
        out = subprocess.run([timer], env=env, capture_output=True, text=True, timeout=30).stdout
    steps = [("before main: shared libraries loaded", float(ENTERED.search(out).group(1)) - started)]
    for line in out.splitlines():
        found = STEP.match(line)
        if found:
            steps.append((found.group(2), float(found.group(1))))
    return steps


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--timer", default=os.path.join(figures.REPO, "build", "bench",
                                                        "whole_program", "startup_steps"))
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    timer = os.path.abspath(args.timer)
    runs = []
    with Xvfb() as xvfb:
        one_run(timer, xvfb.display)
        for _ in range(args.runs):
            runs.append(one_run(timer, xvfb.display))
    print(f"start-up steps, median of {args.runs} runs (ms)")
    for index, (name, _) in enumerate(runs[0]):
        values = [run[index][1] for run in runs]
        print(f"  {statistics.median(values):7.2f}  {name}")


if __name__ == "__main__":
    sys.exit(main())
