#!/usr/bin/env bash
# Builds Zapamo and runs every test: unit and widget tests headless, end-to-end tests under Xvfb,
# a short fuzzing run, and the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh
ctest --test-dir build --output-on-failure -j2

echo "== fuzzing"
bash scripts/fuzz.sh "${ZAPAMO_FUZZ_SECONDS:-60}"

echo "== random sequences of play"
bash scripts/sequences.sh "${ZAPAMO_SEQUENCES_SECONDS:-60}"

echo "== the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DZAPAMO_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-asan -j2
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  ctest --test-dir build-asan --output-on-failure -j2
