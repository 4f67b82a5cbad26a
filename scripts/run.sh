#!/usr/bin/env bash
# Builds Zapamo and starts it from the build folder, where the bundled picture sets sit beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/zapamo
