#!/usr/bin/env python3
"""The whole program's speed figures against their targets: runs the headless benchmark
program (bench/whole_program/whole_program_bench) and prints, per game, a full-table repaint
and a new deal (its waits on the virtual clock, so not counted), and one animation step (a
carried card following the pointer, and a flying card, per step).

Targets: repaint at most 1 ms, deal at most 5 ms, animation step at most 30 microseconds.
Usage: bench/scripts/speed_figures.py [--bench build/bench/whole_program/whole_program_bench]
                                      [--check]"""

import argparse
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import figures  # noqa: E402

# Benchmark name prefix, what it is, the target in microseconds.
TARGETS = [("RepaintWholeTable", "full-table repaint", 1000.0),
           ("NewDeal", "new deal", 5000.0),
           ("DragStep", "animation step: carried card follows the pointer", 30.0),
           ("FlightStep", "animation step: flying card, per step", 30.0)]
TO_MICROSECONDS = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def microseconds(result):
    if "per_step" in result:
        return result["per_step"] * 1e6
    return result["real_time"] * TO_MICROSECONDS[result["time_unit"]]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--bench", default=os.path.join(figures.REPO, "build", "bench",
                                                        "whole_program", "whole_program_bench"))
    parser.add_argument("--check", action="store_true", help="fail when over a target")
    args = parser.parse_args()
    run = subprocess.run([os.path.abspath(args.bench), "--benchmark_format=json"],
                         capture_output=True, text=True, check=True)
    results = json.loads(run.stdout)["benchmarks"]
    over = False
    print("whole-program speed, headless, virtual clock (microseconds)")
    for prefix, what, target in TARGETS:
        for result in results:
            if result["name"].split("/")[0] != prefix:
                continue
            value = microseconds(result)
            over = over or value > target
            label = result.get("label", "")
            print(f"  {what:50s} {label:10s} {value:9.1f}   target {target:6.0f}: "
                  f"{figures.verdict(value, target)}")
    return 1 if args.check and over else 0


if __name__ == "__main__":
    sys.exit(main())
