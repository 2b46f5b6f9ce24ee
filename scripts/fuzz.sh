#!/usr/bin/env bash
# Builds the libFuzzer target with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for SECONDS seconds (default 60) on
# the seed corpus. New inputs it finds go to build-fuzz/corpus, crashes to
# build-fuzz/artifacts. Exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset fuzz >/dev/null
cmake --build build-fuzz --target vesmarq_fuzz
mkdir -p build-fuzz/corpus build-fuzz/artifacts
set +e
./build-fuzz/vesmarq_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/artifacts/ build-fuzz/corpus tests/fuzz/corpus >build-fuzz/fuzz.log 2>&1
status=$?
set -e
grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)|# Uses:|dictionary' build-fuzz/fuzz.log | tail -40
if ls build-fuzz/artifacts/* >/dev/null 2>&1; then
  echo "fuzz: findings in build-fuzz/artifacts" >&2
  exit 1
fi
exit "$status"
