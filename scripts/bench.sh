#!/usr/bin/env bash
# Builds the benchmark into build-bench/ (Release) and runs it; arguments go to zapamo_bench.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
cmake --build build-bench -j2 --target zapamo_bench
exec build-bench/bench/zapamo_bench "$@"
