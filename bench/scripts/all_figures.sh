#!/usr/bin/env bash
# Every whole-program figure in one go, from a built tree (default: build): start to the main
# window on screen, where that time goes and how it compares with a bare SDL2 window, resident
# memory while playing each game, and the headless speed figures, and with sound on each
# game's deal time and the idle wake-ups after it.
# Needs Xvfb, xdotool and python3. Usage: all_figures.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
"$here/startup_time.py" --program "$build/pellix"
echo
"$here/startup_steps.py" --timer "$build/bench/whole_program/startup_steps"
echo
"$here/startup_vs_floor.py" --build "$build" --no-play
echo
"$here/memory_per_game.py" --program "$build/pellix"
echo
"$here/speed_figures.py" --bench "$build/bench/whole_program/whole_program_bench"
echo
"$here/sound_figures.py" --program "$build/pellix"
