#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game
# (for example: tools/play.sh --scene GamePlay --mode 2).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target runway
exec ./build/release/runway "$@"
