#!/usr/bin/env bash
# The Klondike family's solver figures: for Klondike, the Standard game and Deal Singles, won,
# lost and undecided deals, the rate with its 95% Wilson interval, the time per deal on one
# core within a 10 s and 1 GB budget (median, mean, p99, max) and the positions stored; then
# the reduced search against the every-move search on many seeds. Several deals run side by
# side, each on one core.
#     bench/scripts/klondike_solver_figures.sh [BUILD] [JOBS] [DEALS] [AGREEMENT_DEALS]
set -euo pipefail
build=${1:-build}
jobs=${2:-4}
deals=${3:-2000}
agreement=${4:-400}
solve=$build/pellix-solve
agree=$build/tests/klondike_solver/klondike_agreement
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $jobs deals at a time"
for game in "klondike" "standard --variation 0" "standard --variation 1"; do
    echo "== $game"
    # shellcheck disable=SC2086
    "$solve" $game --deals "$deals" --jobs "$jobs" --budget-s 10 --memory-mb 1024 2>/dev/null
done
for game in klondike standard singles; do
    "$agree" "$game" "$agreement" 1 "$jobs" 64
done
