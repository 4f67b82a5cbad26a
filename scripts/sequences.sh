#!/usr/bin/env bash
# Plays random sequences of what a person does on the game's real windows, off screen, for the given
# seconds (default 60), checking the game's rules after every step. Each rule found broken is shrunk to
# the shortest row that still breaks it, printed with its seed, ready for tests/sequence/rows_test.cpp;
# the exit status is 1 then. Further options go to the tester, e.g. `scripts/sequences.sh 3600 --seed 7`;
# ZAPAMO_SEQUENCES_BUILD names another build folder, e.g. build-asan.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift $(( $# > 0 ? 1 : 0 ))
build=${ZAPAMO_SEQUENCES_BUILD:-build}

[ -f "$build/CMakeCache.txt" ] || bash scripts/build.sh
cmake --build "$build" -j2 --target zapamo_sequences
QT_QPA_PLATFORM=offscreen "$build/tests/sequence/zapamo_sequences" --seconds "$seconds" "$@"
