#!/usr/bin/env python3
"""The solver's speed per game, as the issue's table asks: one core, a 10 s and 1 GB budget a
deal, the median and mean time per deal and the share left undecided, from pellix-solve.

Usage: solver_figures.py [--solver build/pellix-solve] [--deals 200] [--first 1]
       [--budget-s 10] [--memory-mb 1024] [--games klondike,standard,singles,golf,pyramid,gaps]
A game the solver does not know yet is skipped with a note."""
import argparse
import os
import re
import subprocess
import sys

GAMES = {
    "golf": ["golf"],
    "pyramid": ["pyramid"],
    "klondike": ["klondike"],
    "standard": ["standard", "--variation", "0"],
    "singles": ["standard", "--variation", "1"],
    "gaps": ["gaps"],
}
NAMES = {"golf": "Golf", "pyramid": "Pyramid", "klondike": "Klondike", "standard": "Standard",
         "singles": "Deal Singles", "gaps": "Gaps, first deal"}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--solver", default=os.path.join(here, "..", "..", "build", "pellix-solve"))
    parser.add_argument("--deals", type=int, default=200)
    parser.add_argument("--first", type=int, default=1)
    parser.add_argument("--budget-s", default="10")
    parser.add_argument("--memory-mb", default="1024")
    parser.add_argument("--games", default="golf,pyramid,klondike,standard,singles,gaps")
    args = parser.parse_args()

    print(f"pellix-solve, one core of {os.cpu_count()}, {args.budget_s} s and {args.memory_mb} MB "
          f"a deal, {args.deals} deals from seed {args.first}; load average "
          f"{os.getloadavg()[0]:.1f} at the start")
    print("| game | median | mean | undecided | win rate (95% Wilson) |")
    print("|---|---|---|---|---|")
    for key in args.games.split(","):
        command = [args.solver] + GAMES[key] + [
            "--deals", str(args.deals), "--first", str(args.first), "--jobs", "1",
            "--budget-s", args.budget_s, "--memory-mb", args.memory_mb]
        run = subprocess.run(command, capture_output=True, text=True)
        if run.returncode == 2:
            print(f"| {NAMES[key]} | no solver yet | | | |")
            continue
        if run.returncode != 0:
            sys.exit(f"solver_figures: {' '.join(command)} failed:\n{run.stderr}")
        out = run.stdout
        time = re.search(r"time per deal: median ([\d.]+) ms, mean ([\d.]+) ms", out)
        counts = re.search(r"undecided (\d+) \(([\d.]+)%\)", out)
        rate = re.search(r"win rate ([\d.]+)% \+- ([\d.]+)", out)
        print(f"| {NAMES[key]} | {float(time.group(1)):.3f} ms | {float(time.group(2)):.3f} ms | "
              f"{counts.group(1)} ({counts.group(2)}%) | {rate.group(1)}% ± {rate.group(2)} |")


if __name__ == "__main__":
    main()
