#!/usr/bin/env bash
# Builds everything and runs every test. Usage: tools/test.sh [preset]  (default: ci)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
preset="${1:-ci}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset"
