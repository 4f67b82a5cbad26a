#!/usr/bin/env bash
# Builds Zapamo and runs every test: unit and widget tests headless, end-to-end tests under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j2
