#!/usr/bin/env bash
# Sets everything up, builds Vesmarq and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --build build --target vesmarq
exec ./build/vesmarq "$@"
