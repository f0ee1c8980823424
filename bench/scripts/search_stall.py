#!/usr/bin/env python3
"""The window while a hard Hint search runs: pellix starts (desktop driver, private Xvfb, no
window manager, sound off) on a Standard deal the solver cannot decide within the hint's
budget (the search runs until its memory or its time is used up), H starts the search, and
while it runs the window is probed as a player and a desktop would touch it:
  expose: a plain window put over part of the table and taken away again; the time until
          the uncovered part shows the table's picture again (the X server puts it back from
          the window's picture it holds, so this one shows nothing of ours gets in the way);
  resize: the window made wider; the time until the new strip shows the table's felt;
  menu:   a click on "Game" in the menu bar; the time until its menu is mapped and drawn;
  click:  at the end of each round, a click on the hand (a move, which stops the search);
          the time until the hand and waste show the turned cards.
Each round then takes the move back with Ctrl+Z and starts the next search. A round with no
search gives the same probes for comparison, and a last search is left to run out, to show
how long the searches probed would have lasted. The program's processor use during each
round's probes shows the search was running; a round where any other window showed (the
search ended) is reported and not counted.

Target: every probe answered within 50 ms. Needs Xvfb with its XTEST extension (the default).
Usage: bench/scripts/search_stall.py [--program build/pellix] [--seed 69] [--rounds 5]
                                     [--probe-seconds 4] [--shots DIR] [--check]"""

import argparse
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import figures  # noqa: E402
from launch import launched, wait_for_main_and_about  # noqa: E402
from png_writer import save_png  # noqa: E402
from xvfb_display import Xvfb  # noqa: E402

TARGET_MS = 50.0
# A probe not answered in this time counts as a stall of this length.
PROBE_LIMIT_S = 3.0
# Standard (draw three) deal 69: the search runs until its 256 MB are full (7.6 s on a quiet
# machine) without a decision; found with pellix-solve standard --budget-s 10 --memory-mb 256.
HARD_SEED = 69
MAGENTA = 0xFF00FF
KEYSYM = {"Escape": 0xFF1B, "h": 0x68, "z": 0x7A, "Control_L": 0xFFE3}
# Places on the Standard table of an 800 x 600 window (window coordinates).
GAME_MENU = (22, 10)
HAND = (162, 76)
HAND_AND_WASTE = (120, 22, 165, 110)  # x, y, width, height
COVERED = (240, 120, 200, 160)
FELT_SPOT = (760, 400)
MENU_AREA = (0, 20, 170, 320)
SAMPLE_ROWS = (10, 76, 200, 584)
WIDER_BY = 60


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Probe:
    def __init__(self, display, window, process):
        self.d = display
        self.window = window
        self.process = process
        self.keys = {name: display.keycode(sym) for name, sym in KEYSYM.items()}
        self.origin = display.root_position(window)
        self.size = display.geometry(window)
        self.own_windows = set()
        self.unexpected = []  # windows mapped outside a probe's own
        self.cover = None

    def at(self, x, y):
        return self.origin[0] + x, self.origin[1] + y

    def region(self, rect):
        return self.d.pixels(self.window, *rect)

    def wait_until(self, done, limit=PROBE_LIMIT_S):
        """Milliseconds from now until done() holds (polled as fast as the display answers),
        or the limit as a stall."""
        start = time.monotonic()
        while not done():
            if time.monotonic() - start > limit:
                return limit * 1000
        return (time.monotonic() - start) * 1000

    def settle(self, quiet_s=0.4, limit_s=10):
        """Waits until the whole window's picture stays the same for quiet_s."""
        w, h = self.size
        last = self.d.pixels(self.window, 0, 0, w, h)
        steady_since = time.monotonic()
        deadline = steady_since + limit_s
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.d.pixels(self.window, 0, 0, w, h)
            if now != last:
                last, steady_since = now, time.monotonic()
            elif time.monotonic() - steady_since >= quiet_s:
                return last
        raise RuntimeError("the window's picture never came to rest")

    def pointer_on_table(self):
        # Keys go to the window under the pointer on a display without a window manager.
        self.d.move_pointer(*self.at(*FELT_SPOT))

    def expose(self):
        before = self.region(COVERED)
        x, y = self.at(*COVERED[:2])
        if self.cover is None:
            self.cover = self.d.cover(x, y, COVERED[2], COVERED[3], MAGENTA)
            self.own_windows.add(self.cover)
        else:
            self.d.map(self.cover)
        self.d.unmap(self.cover)
        return self.wait_until(lambda: self.region(COVERED) == before)

    def lines(self, width):
        """Rows across the window: the menu bar, the top piles, the columns, the status bar."""
        return [self.d.pixels(self.window, 0, y, width, 1) for y in SAMPLE_ROWS]

    def learn_sizes(self):
        """The window's rows at its own size and made wider, each once at rest."""
        w, h = self.size
        self.narrow = self.lines(w)
        self.d.resize(self.window, w + WIDER_BY, h)
        self.settle_at(w + WIDER_BY, h)
        self.wide = self.lines(w + WIDER_BY)
        self.d.resize(self.window, w, h)
        self.settle_at(w, h)

    def settle_at(self, w, h):
        self.wait_until(lambda: self.d.geometry(self.window) == (w, h))
        self.size = (w, h)
        self.settle()
        self.size = self.d.geometry(self.window)

    def resize(self):
        """Made wider and back; the time until the wider window shows its table."""
        w, h = self.size
        self.d.resize(self.window, w + WIDER_BY, h)
        ms = self.wait_until(lambda: self.lines(w + WIDER_BY) == self.wide)
        self.d.resize(self.window, w, h)
        self.wait_until(lambda: self.lines(w) == self.narrow)
        return ms

    def menu(self):
        """A click on "Game"; the time until the menu shows, then Escape closes it."""
        self.unexpected += self.d.mapped_since(self.own_windows)
        before = self.region(MENU_AREA)
        self.d.move_pointer(*self.at(*GAME_MENU))
        self.d.click()
        ms = self.wait_until(lambda: self.region(MENU_AREA) != before)
        # The first Escape closes the menu, the second leaves the menu bar.
        self.d.key(self.keys["Escape"])
        self.wait_until(lambda: self.region(MENU_AREA) == before)
        self.d.key(self.keys["Escape"])
        self.wait_until(lambda: self.lines(self.size[0]) == self.narrow)
        # The menu's own window, if it has one, is ours from now on.
        self.own_windows.update(self.d.mapped_since(self.own_windows))
        self.pointer_on_table()
        return ms

    def click_hand(self):
        before = self.region(HAND_AND_WASTE)
        self.d.move_pointer(*self.at(*HAND))
        self.d.click()
        ms = self.wait_until(lambda: self.region(HAND_AND_WASTE) != before)
        self.pointer_on_table()
        return ms

    def undo(self):
        self.d.key(self.keys["z"], control=self.keys["Control_L"])


def run_round(probe, search, probe_seconds, figures_by_kind):
    """One round of probes, with or without a search under way; False when another window
    showed meanwhile (the search ended early) and the round was not counted."""
    table = probe.settle()
    probe.d.mapped_since(probe.own_windows)
    probe.unexpected = []
    started = time.monotonic()
    if search:
        probe.d.key(probe.keys["h"])
        time.sleep(0.3)
    cpu_start, wall_start = cpu_seconds(probe.process.pid), time.monotonic()
    found = {"expose": [], "resize": [], "menu": []}
    while time.monotonic() - started < probe_seconds:
        for kind, act in (("expose", probe.expose), ("resize", probe.resize),
                          ("menu", probe.menu)):
            if time.monotonic() - started < probe_seconds:
                found[kind].append(act())
                time.sleep(0.05)
    cores = (cpu_seconds(probe.process.pid) - cpu_start) / (time.monotonic() - wall_start)
    others = probe.unexpected + probe.d.mapped_since(probe.own_windows)
    found["click"] = [probe.click_hand()]
    time.sleep(0.3)
    probe.undo()
    if probe.settle() != table:
        raise RuntimeError("Ctrl+Z did not take the hand's turn back")
    if others:
        print("  a window showed during the round (the search ended?): not counted")
        return False, cores
    for kind, values in found.items():
        figures_by_kind.setdefault(kind, []).extend(values)
    return True, cores


def search_length(probe):
    """Seconds from H until the hint's answer shows (a message box), left to run out."""
    probe.settle()
    probe.d.mapped_since(probe.own_windows)
    probe.d.key(probe.keys["h"])
    started = time.monotonic()
    while time.monotonic() - started < 60:
        box = probe.d.mapped_since(probe.own_windows)
        if box:
            seconds = time.monotonic() - started
            time.sleep(0.3)
            x, y = probe.d.root_position(box[0])
            probe.d.move_pointer(x + 5, y + 5)
            probe.d.key(probe.keys["Escape"])
            time.sleep(0.3)
            probe.pointer_on_table()
            return seconds
        time.sleep(0.01)
    return None


def close_about(probe, about):
    x, y = probe.d.root_position(about)
    deadline = time.monotonic() + 10
    while probe.d.geometry(about) is not None:
        if time.monotonic() > deadline:
            raise RuntimeError("the About box did not close")
        probe.d.move_pointer(x + 5, y + 5)
        probe.d.key(probe.keys["Escape"])
        time.sleep(0.2)


def line(kind, values):
    return (f"  {kind:7s} {len(values):3d} probes  median {statistics.median(values):6.1f}  "
            f"max {max(values):6.1f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", default=figures.default_program())
    parser.add_argument("--seed", type=int, default=HARD_SEED)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--probe-seconds", type=float, default=4.0,
                        help="how long into each search the probes go on")
    parser.add_argument("--shots", help="save the table before the rounds into this folder")
    parser.add_argument("--check", action="store_true", help="fail when over the target")
    args = parser.parse_args()
    program = os.path.abspath(args.program)

    during, quiet = {}, {}
    with Xvfb() as xvfb, tempfile.TemporaryDirectory() as config:
        env = figures.desktop_environment(xvfb.display, config)
        env["PELLIX_SEED"] = str(args.seed)
        figures.store_settings(config, 0, sound=False)
        with launched(program, xvfb.display, env) as (process, display, _):
            main_window, about = wait_for_main_and_about(display)
            probe = Probe(display, main_window, process)
            if probe.size != (800, 600):
                raise RuntimeError(f"the window is {probe.size}, the places are for 800 x 600")
            close_about(probe, about)
            probe.pointer_on_table()
            picture = probe.settle()
            probe.learn_sizes()
            if args.shots:
                os.makedirs(args.shots, exist_ok=True)
                save_png(os.path.join(args.shots, "search_stall_table.png"), *probe.size, picture)
            run_round(probe, False, args.probe_seconds, quiet)
            counted, busy = 0, []
            for _ in range(args.rounds):
                kept, cores = run_round(probe, True, args.probe_seconds, during)
                counted += kept
                busy.append(cores)
            length = search_length(probe)
            if process.poll() is not None:
                raise RuntimeError("the program ended while being probed")

    print(f"the window during a Hint search of Standard deal {args.seed}, {os.cpu_count()} "
          f"cores, load {os.getloadavg()[0]:.1f} (ms until the picture answers)")
    print(f"  rounds counted {counted} of {args.rounds}; the program used "
          f"{min(busy):.2f} to {max(busy):.2f} cores during the probes; a search left to run "
          f"out took {length:.1f} s" if length else "  the search never ended")
    worst = 0.0
    for kind in ("expose", "resize", "menu", "click"):
        if kind in during:
            print(line(kind, during[kind]))
            worst = max(worst, max(during[kind]))
    print("with no search under way:")
    for kind in ("expose", "resize", "menu", "click"):
        print(line(kind, quiet[kind]))
    print(f"  target {TARGET_MS:.0f} ms for every probe during a search: "
          f"{figures.verdict(worst, TARGET_MS) if during else 'NOTHING MEASURED'}")
    return 1 if args.check and (not during or worst > TARGET_MS) else 0


if __name__ == "__main__":
    sys.exit(main())
