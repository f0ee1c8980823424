#!/usr/bin/env python3
"""Pellix's start against the floor it stands on: a bare SDL2 window (bench/startup_floor,
800x600, filled once, opened with the desktop driver's hints) and pellix run alternately
under one private Xvfb, each run a fresh process without stored settings. Measured: from the
process start to the window being mapped, to its first frame (a pixel column through the
window no longer black, as startup_time.py reads it: for pellix that is its menu bar) and to
the whole window drawn (its centre no longer black: the table), and the resident size 3 s
after the first frame; then pellix's resident memory while playing each game
(memory_per_game.py's player, PELLIX_SEED fixed).

Pellix runs twice a round: as on the very first start (empty HOME, XDG_CONFIG_HOME and
XDG_CACHE_HOME of its own), and as on a later start, with the home and cache folders kept
from the runs before and only the settings file removed. --before runs another build (an
older commit) the same two ways in the same rounds, so before and after share one floor.

Targets: the first frame at most 5 ms after the floor's (medians of the same run); at most
0.12 of a reference start of 295 ms measured the same way on this kind of machine, i.e.
35 ms (the reference is a figure kept from an earlier measurement, not run here); at most
13 MB resident while playing each game.

Usage: bench/scripts/startup_vs_floor.py [--build build] [--before OTHER/pellix]
                                         [--rounds 9] [--display N] [--moves 60] [--no-play]"""

import argparse
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import figures  # noqa: E402
import memory_per_game  # noqa: E402
from launch import launched, wait_for_first_frame  # noqa: E402
from xvfb_display import Xvfb  # noqa: E402

MARGIN_MS = 5.0
REFERENCE_MS = 295.0
REFERENCE_RATIO = 0.12
MEMORY_TARGET_MB = 13.0
SETTLE_S = 3.0
SEED = "23"


def resident_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


class Home:
    """HOME, XDG_CONFIG_HOME and XDG_CACHE_HOME for the runs of one program: new for every run
    (a first start), or kept from run to run with only the settings file removed."""

    def __init__(self, kept):
        self.folder = tempfile.mkdtemp(prefix="pellix-home-") if kept else None

    def environment(self, display):
        folder = self.folder or tempfile.mkdtemp(prefix="pellix-home-")
        env = figures.desktop_environment(display, os.path.join(folder, "config"))
        env["HOME"] = os.path.join(folder, "home")
        env["XDG_CACHE_HOME"] = os.path.join(folder, "cache")
        env["PELLIX_SEED"] = SEED
        for name in ("config", "home", "cache"):
            os.makedirs(os.path.join(folder, name), exist_ok=True)
        shutil.rmtree(os.path.join(folder, "config", "quorvel"), ignore_errors=True)
        return folder, env

    def done_with(self, folder):
        if folder != self.folder:
            shutil.rmtree(folder, ignore_errors=True)

    def close(self):
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)


def centre_drawn(display, window, width, height):
    centre = display.pixels(window, width // 2, height // 2, 1, 1)
    return centre is not None and centre[0] & 0xFFFFFF != 0


def one_run(program, xvfb, home):
    """(ms to mapped, ms to first frame, kB resident 3 s after the first frame, ms to the
    whole window drawn)."""
    folder, env = home.environment(xvfb.display)
    try:
        with launched(program, xvfb.display, env) as (process, display, started):
            window, size, mapped, drawn = wait_for_first_frame(program, display, started)
            while not centre_drawn(display, window, *size):
                if time.monotonic() > mapped + 10:
                    raise RuntimeError(f"{program}: the window's centre stayed black for 10 s")
            whole = time.monotonic()
            time.sleep(max(0.0, drawn + SETTLE_S - time.monotonic()))
            if process.poll() is not None:
                raise RuntimeError(f"{program}: ended by itself")
            resident = resident_kb(process.pid)
    finally:
        home.done_with(folder)
    return ((mapped - started) * 1000, (drawn - started) * 1000, resident,
            (whole - started) * 1000)


def line(name, runs):
    mapped = statistics.median(r[0] for r in runs)
    drawn = statistics.median(r[1] for r in runs)
    resident = statistics.median(r[2] for r in runs) / 1024
    whole = statistics.median(r[3] for r in runs)
    spread = f"{min(r[1] for r in runs):5.1f} to {max(r[1] for r in runs):5.1f}"
    print(f"  {name:26s} mapped {mapped:5.1f}  first frame {drawn:5.1f} ({spread})  "
          f"all drawn {whole:5.1f}  resident {resident:4.1f} MB")
    return drawn, resident


def play_each_game(program, xvfb, moves):
    """Each game as on a later start: home, settings and cache folders kept from game to game
    (the first start among them warms them, unmeasured)."""
    played = []
    with tempfile.TemporaryDirectory() as kept:
        folders = figures.player_folders(kept)
        folders["PELLIX_SEED"] = SEED
        first_game, first_name = memory_per_game.GAMES[0]
        memory_per_game.measure_game(program, xvfb, first_game, first_name, 0, 15, None, folders)
        for game, name in memory_per_game.GAMES:
            _, hwm, rss, peak = memory_per_game.measure_game(program, xvfb, game, name, moves,
                                                             15, None, folders)
            played.append((name, hwm, rss, peak))
    return played


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(figures.REPO, "build"))
    parser.add_argument("--before", help="another build's pellix, run the same way beside")
    parser.add_argument("--rounds", type=int, default=9)
    parser.add_argument("--display", help="Xvfb display number (default: the first free one)")
    parser.add_argument("--moves", type=int, default=60)
    parser.add_argument("--no-play", action="store_true", help="leave out the games' memory")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    floor = os.path.join(build, "bench", "startup_floor", "bare_sdl_window")
    programs = [("pellix", os.path.join(build, "pellix"))]
    if args.before:
        programs.insert(0, ("before", os.path.abspath(args.before)))

    # The floor, then each build as on a later and on a first start.
    entries = [("bare SDL2 window (floor)", floor, Home(kept=False))]
    for label, program in programs:
        entries.append((f"{label}, later start", program, Home(kept=True)))
        entries.append((f"{label}, first start", program, Home(kept=False)))
    runs = {name: [] for name, _, _ in entries}
    played = {}
    try:
        with Xvfb(number=args.display) as xvfb:
            # Warms the file cache, and leaves in the kept folders what a first start leaves.
            for _, program, home in entries:
                one_run(program, xvfb, home)
            for round_number in range(args.rounds):
                order = entries if round_number % 2 == 0 else list(reversed(entries))
                for name, program, home in order:
                    runs[name].append(one_run(program, xvfb, home))
            if not args.no_play:
                for label, program in programs:
                    played[label] = play_each_game(program, xvfb, args.moves)
    finally:
        for _, _, home in entries:
            home.close()

    print(f"start to the main window's first frame, {args.rounds} alternating rounds under "
          f"one Xvfb, no stored settings (medians, ms; resident size {SETTLE_S:.0f} s after "
          f"the first frame)")
    medians = {name: line(name, runs[name]) for name, _, _ in entries}
    floor_ms, floor_mb = medians[entries[0][0]]
    target_ms = REFERENCE_MS * REFERENCE_RATIO
    for name, _, _ in entries[1:]:
        ms, mb = medians[name]
        print(f"  {name}: {ms - floor_ms:+5.1f} ms and {mb - floor_mb:+4.1f} MB over the floor, "
              f"{ms / floor_ms:4.2f} times its time; within {MARGIN_MS:.0f} ms: "
              f"{'yes' if ms - floor_ms <= MARGIN_MS else 'NO'}; {ms / REFERENCE_MS:.3f} of "
              f"{REFERENCE_MS:.0f} ms: {figures.verdict(ms, target_ms)}")
    print(f"  ({REFERENCE_MS:.0f} ms: the reference start, kept from an earlier measurement and "
          f"not run here; the target is {REFERENCE_RATIO} of it, {target_ms:.0f} ms)")
    for label, games in played.items():
        print()
        print(f"{label}: resident memory while playing, {args.moves} random clicks and drags "
              f"a game (MB; the floor holds {floor_mb:.1f})")
        worst = 0.0
        for name, hwm, rss, peak in games:
            worst = max(worst, hwm / 1024)
            print(f"  {name:10s} peak (VmHWM) {hwm / 1024:5.1f}  largest sample (VmRSS) "
                  f"{peak / 1024:5.1f}  at the end {rss / 1024:5.1f}")
        print(f"  target {MEMORY_TARGET_MB:.0f} MB: "
              f"{figures.verdict(worst, MEMORY_TARGET_MB)} (largest peak {worst:.1f} MB)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
