#!/usr/bin/env bash
# Builds Zapamo and starts it from build/game, the program folder with the bundled picture sets beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh game
exec build/game/zapamo
