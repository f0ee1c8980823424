#!/usr/bin/env bash
# Winnable deals only, many deals of each game through the whole program run headless: each
# deal drawn with the option on (F2), and each one given as winnable searched again from its
# table with the real solver. Prints, a line per game, the deals, how many were proved
# winnable when drawn, how many of those the solver won from the table, and the draw's time.
#     bench/scripts/winnable_deals.sh [BUILD] [DEALS] [GAMES]
# GAMES is a gtest pattern of the rows: Standard, DealSingles, Klondike, Pyramid, Golf, Gaps
# (default all, e.g. "Golf:Pyramid" for two). The games run side by side, one core each.
set -euo pipefail
build=${1:-build}
deals=${2:-1000}
games=${3:-Standard:DealSingles:Klondike:Pyramid:Golf:Gaps}
program=$build/tests/solitaire/solitaire_test
IFS=: read -r -a rows <<< "$games"
for row in "${rows[@]}"; do
    PELLIX_DRIVER=headless PELLIX_WINNABLE_DEALS=$deals "$program" \
        --gtest_filter="Games/WinnableDealsBySolver.*/$row" --gtest_brief=1 &
done
wait
