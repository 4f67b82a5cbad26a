#!/usr/bin/env bash
# Installs what is missing, then configures and builds Zapamo into build/.
# `build.sh game` builds only the playable folder build/game, with only the packages the game needs;
# `build.sh` (or `build.sh all`) builds everything, the tests, the sequence tester and the benchmark too.
set -euo pipefail
cd "$(dirname "$0")/.."
scope=${1:-all}

case "$scope" in
  game)
    bash scripts/deps.sh game
    # A folder the tests were already configured in keeps them; a fresh one looks for no test library.
    tests=()
    [ -f build/CMakeCache.txt ] || tests=(-DZAPAMO_TESTS=OFF)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${tests[@]}"
    cmake --build build -j2 --target zapamo picture_sets
    ;;
  all)
    bash scripts/deps.sh all
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAPAMO_TESTS=ON
    cmake --build build -j2
    ;;
  *) echo "usage: $0 [game|all]" >&2; exit 2 ;;
esac
