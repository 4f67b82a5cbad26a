#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for the given seconds (default 60).
# Inputs found to crash, hang or blow up memory are written to build-fuzz/findings/; add them to
# tests/fuzz/regressions/ once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

bash scripts/deps.sh
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DZAPAMO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j2 --target jpeg_fuzzer settings_fuzzer

mkdir -p build-fuzz/findings
for target in jpeg settings; do
  fuzzer=build-fuzz/tests/fuzz/${target}_fuzzer
  echo "== $target: known regressions"
  regressions=(tests/fuzz/regressions/$target/*)
  if [ -e "${regressions[0]}" ]; then
    "$fuzzer" -runs=1 "${regressions[@]}" >build-fuzz/findings/$target-regressions.log 2>&1 \
      || { echo "a known regression fails again: build-fuzz/findings/$target-regressions.log"; exit 1; }
  fi
  echo "== $target: fuzzing for ${seconds}s"
  work=$(mktemp -d)
  seeds=(tests/fuzz/corpus/$target)
  [ "$target" = jpeg ] && seeds+=(tests/data/jpeg)
  log=build-fuzz/findings/$target.log
  status=0
  "$fuzzer" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/findings/${target}- "$work" "${seeds[@]}" >"$log" 2>&1 || status=$?
  rm -rf "$work"
  grep -E '^(Done|stat::number_of_executed_units)' "$log" || true
  if [ "$status" -ne 0 ]; then
    grep -E '^(==|SUMMARY|artifact)' "$log" | head -n 20
    echo "fuzzing $target found a problem (exit $status); the log is $log"
    exit 1
  fi
done
