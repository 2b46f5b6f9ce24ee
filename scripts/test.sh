#!/usr/bin/env bash
# Sets everything up, builds everything (the benchmarks too) and runs every
# test through ctest. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --build build
cd build
ctest --output-on-failure "$@"
