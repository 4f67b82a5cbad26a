#!/usr/bin/env bash
# Plays random sequences of what a person does on the game's real windows for the given seconds (default
# 60), checking the game's rules after every step: off screen, and beside it for as long on a private X
# server with a window manager, where keys and clicks go through the server. Each rule found broken is
# shrunk to the shortest row that still breaks it, printed with its seed, ready for
# tests/sequence/rows_test.cpp; the exit status is 1 when either search found one. Each line says which
# search it comes from. Further options go to the tester, e.g. `scripts/sequences.sh 3600 --seed 7`;
# ZAPAMO_SEQUENCES_MODES="offscreen" or "x11" plays one of them alone; ZAPAMO_SEQUENCES_BUILD names another
# build folder, e.g. build-asan.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift $(( $# > 0 ? 1 : 0 ))
build=${ZAPAMO_SEQUENCES_BUILD:-build}
modes=${ZAPAMO_SEQUENCES_MODES:-offscreen x11}

[ -f "$build/CMakeCache.txt" ] || bash scripts/build.sh
cmake --build "$build" -j2 --target zapamo_sequences
searches=()
for mode in $modes; do
  ( QT_QPA_PLATFORM=offscreen "$build/tests/sequence/zapamo_sequences" --mode "$mode" --seconds "$seconds" "$@" 2>&1 |
      sed -u "s/^/[$mode] /" ) &
  searches+=($!)
done
status=0
for search in "${searches[@]}"; do
  wait "$search" || status=1
done
exit $status
