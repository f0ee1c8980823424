#!/usr/bin/env python3
"""Resident memory while playing each game: for each of the five games, pellix starts
(desktop driver, private Xvfb) with a settings file that names the game, the About box is
closed with the keyboard, the title is checked to name the game, and then the table is
played on with random clicks and drags (a fixed seed) while the resident size is sampled.
Printed per game: the peak resident size (VmHWM) and the resident size at the end (VmRSS).
The games are started as a player starts the program again: one home, settings folder and
cache folder for the whole run, warmed by one start first; --first-start gives every game
empty ones instead, as on the very first start. Sound is on, as a new player has it, unless
--sound-off.

Target: at most 30 MB. Needs xdotool. --breakdown prints, per game, the mappings that hold
the most resident memory at the end (from /proc/PID/smaps).
Usage: bench/scripts/memory_per_game.py [--program build/pellix] [--moves 60] [--shots DIR]
                                        [--check] [--breakdown N] [--first-start]
                                        [--sound-off]"""

import argparse
import os
import random
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import figures  # noqa: E402
from png_writer import save_png  # noqa: E402
from launch import launched, wait_for_main_and_about  # noqa: E402
from xvfb_display import Xvfb  # noqa: E402

TARGET_MB = 30.0
GAMES = figures.GAMES


def memory_kb(pid):
    values = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            name, _, rest = line.partition(":")
            if name in ("VmHWM", "VmRSS"):
                values[name] = int(rest.split()[0])
    return values


def resident_by_mapping(pid):
    """(kB resident, of which anonymous kB, mapping name) per mapped file or kind, largest
    first."""
    resident, anonymous = {}, {}
    name = None
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            fields = line.split()
            if fields and "-" in fields[0] and not fields[0].endswith(":"):
                name = fields[5] if len(fields) > 5 else "[anonymous]"
            elif fields and fields[0] == "Rss:":
                resident[name] = resident.get(name, 0) + int(fields[1])
            elif fields and fields[0] == "Anonymous:":
                anonymous[name] = anonymous.get(name, 0) + int(fields[1])
    return sorted(((kb, anonymous.get(n, 0), n) for n, kb in resident.items()), reverse=True)


def xdotool(env, *args):
    return subprocess.run(["xdotool", *map(str, args)], env=env, capture_output=True,
                          text=True, timeout=10).stdout.strip()


def window_name(env, window):
    return xdotool(env, "getwindowname", window)


def play(env, window, width, height, moves, rng):
    """Clicks and drags at random places below the menu bar, as a restless player would."""
    for _ in range(moves):
        x, y = rng.randrange(10, width - 10), rng.randrange(40, height - 40)
        if rng.random() < 0.5:
            xdotool(env, "mousemove", "--window", window, x, y, "click", 1)
        else:
            tx, ty = rng.randrange(10, width - 10), rng.randrange(40, height - 40)
            xdotool(env, "mousemove", "--window", window, x, y, "mousedown", 1,
                    "mousemove", "--window", window, (x + tx) // 2, (y + ty) // 2,
                    "mousemove", "--window", window, tx, ty, "mouseup", 1)
        time.sleep(0.05)


def measure_game(program, xvfb, game, name, moves, seed, shots, extra_env=None, breakdown=0,
                 sound=None):
    """Plays one game; extra_env may name the HOME, XDG_CONFIG_HOME and XDG_CACHE_HOME to
    keep (the settings file in that XDG_CONFIG_HOME is written anew), else they are new."""
    with tempfile.TemporaryDirectory() as fresh:
        folders = figures.player_folders(fresh)
        env = figures.desktop_environment(xvfb.display, folders["XDG_CONFIG_HOME"])
        env.update(folders)
        env.update(extra_env or {})
        figures.store_settings(env["XDG_CONFIG_HOME"], game, sound)
        with launched(program, xvfb.display, env) as (process, display, _):
            main, about = wait_for_main_and_about(display)
            width, height = display.geometry(main)
            # Keys go to the window under the pointer on a display without a window manager;
            # Escape closes the About box (again, if the box was not listening yet).
            deadline = time.monotonic() + 10
            while name not in window_name(env, main):
                if time.monotonic() > deadline:
                    raise RuntimeError(f"the title never named {name}: {window_name(env, main)!r}")
                xdotool(env, "mousemove", "--window", about, 5, 5, "key", "Escape")
                time.sleep(0.2)
            title = window_name(env, main)
            rng = random.Random(seed + game)
            peak_rss = 0
            for _ in range(moves // 10):
                play(env, main, width, height, 10, rng)
                peak_rss = max(peak_rss, memory_kb(process.pid)["VmRSS"])
            if process.poll() is not None:
                raise RuntimeError("the program ended while being played")
            memory = memory_kb(process.pid)
            for kb, anonymous, mapping in resident_by_mapping(process.pid)[:breakdown]:
                print(f"    {kb:6d} kB  ({anonymous:6d} kB anonymous)  {mapping}")
            if shots:
                save_png(os.path.join(shots, f"played_{name.lower()}.png"), width, height,
                         display.pixels(main, 0, 0, width, height))
    return title, memory["VmHWM"], memory["VmRSS"], peak_rss


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", default=figures.default_program())
    parser.add_argument("--moves", type=int, default=60)
    parser.add_argument("--seed", type=int, default=15)
    parser.add_argument("--shots", help="save a picture of each game as played into this folder")
    parser.add_argument("--check", action="store_true", help="fail when over the target")
    parser.add_argument("--breakdown", type=int, default=0, metavar="N",
                        help="print the N mappings holding the most memory at each game's end")
    parser.add_argument("--first-start", action="store_true",
                        help="start every game with an empty home, settings and cache folder")
    parser.add_argument("--sound-off", action="store_true", help="play with the sound off")
    args = parser.parse_args()
    program = os.path.abspath(args.program)

    worst = 0.0
    start = "a first start each" if args.first_start else "started again"
    sound = False if args.sound_off else None
    print(f"resident memory while playing, {args.moves} random clicks and drags a game, "
          f"{start}, sound {'off' if args.sound_off else 'on'} (MB)")
    with Xvfb() as xvfb, tempfile.TemporaryDirectory() as kept:
        folders = figures.player_folders(kept)
        if not args.first_start:
            # What a first start leaves for the later ones.
            measure_game(program, xvfb, GAMES[0][0], GAMES[0][1], 0, args.seed, None, folders,
                         sound=sound)
        for game, name in GAMES:
            title, hwm, rss, _ = measure_game(program, xvfb, game, name, args.moves, args.seed,
                                              args.shots, None if args.first_start else folders,
                                              args.breakdown, sound)
            worst = max(worst, hwm / 1024)
            print(f"  {name:10s} peak (VmHWM) {hwm / 1024:5.1f}  at the end (VmRSS) "
                  f"{rss / 1024:5.1f}   title {title!r}")
    print(f"  target {TARGET_MB:.0f} MB: {figures.verdict(worst, TARGET_MB)} "
          f"(largest peak {worst:.1f} MB)")
    return 1 if args.check and worst > TARGET_MB else 0


if __name__ == "__main__":
    sys.exit(main())
