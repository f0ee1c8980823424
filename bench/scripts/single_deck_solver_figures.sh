#!/usr/bin/env bash
# The Golf, Pyramid and Gaps solvers' figures: the rate of won deals with its 95% Wilson
# interval, the time per deal on one core within a 10 s and 1 GB budget (median, mean, p99,
# max), the undecided share, and the answers of Golf and Pyramid against the plain searches
# of the tests. Several deals run side by side, each on one core.
#     bench/scripts/single_deck_solver_figures.sh [BUILD] [JOBS] [GOLF_DEALS] [PYRAMID_DEALS] [GAPS_DEALS] [AGREEMENT_DEALS]
set -euo pipefail
build=${1:-build}
jobs=${2:-6}
golf=${3:-1000000}
pyramid=${4:-20000}
gaps=${5:-20000}
agreement=${6:-10000}
batch=$build/bench/solver/solver_batch
agree=$build/tests/solver/solver_agreement
echo "machine: $(nproc) cores, $jobs deals at a time"
"$batch" golf "$golf" 1 "$jobs"
"$batch" pyramid "$pyramid" 1 "$jobs"
"$batch" gaps "$gaps" 1 "$jobs"
"$agree" golf "$agreement" 1 "$jobs"
"$agree" pyramid "$agreement" 1 "$jobs"
