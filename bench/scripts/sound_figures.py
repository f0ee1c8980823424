#!/usr/bin/env python3
"""Sound on the desktop: how long each game's first deal takes with sound on, and how often
the program's threads wake while it sits idle afterwards.

For each of the five games, pellix starts (desktop driver, private Xvfb, SDL's "disk" audio
output into a temporary folder, so the sounds play in real time without a sound card) with
a settings file that names the game. Escape closes the About box, which starts the deal;
Alt+O is typed at once behind it, and the deal has ended when the Options drop-down, which
waits in the queue until then, shows its lit first item. The time between the two is the deal time: the
system's own waits (the 300 ms before the shuffle, three shuffle sounds, the card flights)
and every synchronous sound. The drop-down is closed again, and after a second more (for
the audio device to be let go), the voluntary context switches of all the program's threads
(/proc/PID/task/*/status) are counted over 10 s: an idle program should wake no one.

Targets: 0 wake-ups over the 10 s. Needs Xvfb and xdotool.
Usage: bench/scripts/sound_figures.py [--program build/pellix] [--idle 10] [--check]"""

import argparse
import glob
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import figures  # noqa: E402
from launch import launched, wait_for_main_and_about  # noqa: E402
from xvfb_display import Xvfb  # noqa: E402

GAMES = figures.GAMES


def switches_by_thread(pid):
    """Voluntary context switches of each thread of the process, by thread id."""
    counts = {}
    for status_path in glob.glob(f"/proc/{pid}/task/*/status"):
        tid = int(status_path.split("/")[-2])
        name, count = "?", None
        try:
            with open(status_path) as status:
                for line in status:
                    key, _, value = line.partition(":")
                    if key == "Name":
                        name = value.strip()
                    elif key == "voluntary_ctxt_switches":
                        count = int(value)
        except FileNotFoundError:  # the thread ended meanwhile
            continue
        if count is not None:
            counts[tid] = (name, count)
    return counts


def wakeups(before, after):
    """Switches over the interval, by thread name; a thread that came or went counts whole."""
    by_name = {}
    for tid, (name, count) in after.items():
        start = before.get(tid, (name, 0))[1]
        by_name[name] = by_name.get(name, 0) + count - start
    return by_name


# The drop-down's lit first item ("Sound effects"), in the main window's coordinates, and the
# highlight colour (the drop-down is drawn into the main window, not a window of its own).
LIT_ITEM = (50, 25, 100, 12)
HIGHLIGHT = 0x000080


def wait_for_lit_item(display, window, deadline):
    while time.monotonic() < deadline:
        pixels = display.pixels(window, *LIT_ITEM)
        if pixels and any(p & 0xFFFFFF == HIGHLIGHT for p in pixels):
            return True
        time.sleep(0.002)
    return False


def xdotool(env, *args):
    return subprocess.run(["xdotool", *map(str, args)], env=env, capture_output=True,
                          text=True, timeout=30).stdout.strip()


def measure_game(program, xvfb, game, name, idle_seconds):
    with tempfile.TemporaryDirectory() as config:
        figures.store_settings(config, game, sound=True)
        env = figures.desktop_environment(xvfb.display, config)
        env["SDL_AUDIODRIVER"] = "disk"
        env["SDL_DISKAUDIOFILE"] = os.path.join(config, "sound.raw")
        with launched(program, xvfb.display, env) as (process, display, _):
            main, about = wait_for_main_and_about(display)
            time.sleep(0.5)  # the About box is listening
            # Keys go to the window under the pointer on a display without a window manager.
            xdotool(env, "mousemove", "--window", about, 5, 5, "key", "Escape")
            started = time.monotonic()
            xdotool(env, "mousemove", "--window", main, 400, 300, "key", "alt+o")
            menu = wait_for_lit_item(display, main, time.monotonic() + 60)
            dealt = time.monotonic() - started
            if not menu:
                raise RuntimeError("the Options drop-down never appeared")
            xdotool(env, "key", "Escape")
            time.sleep(1.0)
            sounds = os.path.getsize(env["SDL_DISKAUDIOFILE"]) if os.path.exists(
                env["SDL_DISKAUDIOFILE"]) else 0
            before = switches_by_thread(process.pid)
            time.sleep(idle_seconds)
            after = switches_by_thread(process.pid)
            if process.poll() is not None:
                raise RuntimeError("the program ended while idle")
    return dealt, wakeups(before, after), len(after), sounds


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", default=figures.default_program())
    parser.add_argument("--idle", type=float, default=10.0, help="seconds of idleness counted")
    parser.add_argument("--check", action="store_true", help="fail when an idle program wakes")
    args = parser.parse_args()
    program = os.path.abspath(args.program)

    woke = 0
    print(f"deal with sound on (disk audio output), then idle wake-ups over {args.idle:.0f} s")
    with Xvfb() as xvfb:
        for game, name in GAMES:
            dealt, by_thread, threads, sounds = measure_game(program, xvfb, game, name, args.idle)
            total = sum(by_thread.values())
            woke = max(woke, total)
            detail = ", ".join(f"{n} {c}" for n, c in sorted(by_thread.items()) if c)
            print(f"  {name:10s} deal {dealt:6.2f} s   idle wake-ups {total:4d}"
                  f"   ({threads} threads{': ' + detail if detail else ''})"
                  f"   audio written {sounds / 1024:.0f} KiB")
    print(f"  target 0 idle wake-ups: {figures.verdict(woke, 0)}")
    return 1 if args.check and woke > 0 else 0


if __name__ == "__main__":
    sys.exit(main())
