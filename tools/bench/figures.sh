#!/usr/bin/env bash
# Prints the figures of docs/performance.md, in about three minutes. Keep the machine otherwise idle.
#   tools/bench/figures.sh [FOLDER_OF_OPTIMIZED_PROGRAMS]
set -euo pipefail
bin="${1:-build/release/bin}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

echo "== From the start of the process to the drawn title and back out, three times"
TIMEFORMAT='%R s (CPU %U + %S)'
for _ in 1 2 3; do
    time printf 'until TitleView\nshot %s\n' "$scratch/title.png" | "$bin/playtest" run -
done

echo "== Benchmarks"
"$bin/bench" --benchmark_filter='-Canvas|DrawTerrain|BattleStepAndDraw/300' 2>"$scratch/log" || { cat "$scratch/log"; exit 1; }

echo "== The bot's first hour, undrawn (speed) and drawn every two seconds (rss_mb)"
"$bin/playtest" bot --hours 1 --draw-every 2 >"$scratch/drawn" &
"$bin/playtest" bot --hours 1
wait $!
cat "$scratch/drawn"
