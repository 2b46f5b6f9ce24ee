#!/usr/bin/env bash
# Sets everything up, builds everything (the benchmarks too) and runs every
# test through ctest: the release build, then the whole suite again built with
# AddressSanitizer and UndefinedBehaviorSanitizer, the static checks, then a
# bounded fuzz run.
# Exits non-zero on any failure.
#   --quick   the release build's tests only
set -euo pipefail
cd "$(dirname "$0")/.."
quick=no
[ "${1:-}" = "--quick" ] && quick=yes

bash scripts/setup.sh
cmake --build build
ctest --test-dir build --output-on-failure

if [ "$quick" = no ]; then
  echo "== sanitizer build"
  cmake --preset sanitize >/dev/null
  cmake --build build-sanitize
  ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure
  echo "== static checks"
  bash scripts/static-checks.sh
  echo "== fuzzing"
  bash scripts/fuzz.sh "${VESMARQ_FUZZ_SECONDS:-180}"
  echo "== release tests again"
  ctest --test-dir build --output-on-failure
fi
