#!/usr/bin/env bash
# clang-tidy (bugprone-*, performance-*, see .clang-tidy) and cppcheck over the
# program's own code. Exits non-zero on any finding. Needs the release build's
# compile_commands.json (scripts/setup.sh configures it).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/compile_commands.json ] || bash scripts/setup.sh
cmake --build build --target vesmarq >/dev/null  # generates the moc and resource sources

sources=$(git ls-files 'simulation/*.cpp' 'document/*.cpp' 'measured/*.cpp' 'plot/*.cpp' 'fit/*.cpp' 'files/*.cpp' 'cli/*.cpp' 'ui/*.cpp' 'update/*.cpp' main.cpp)
status=0
echo "== clang-tidy"
for f in $sources; do
  clang-tidy -quiet -p build "$f" 2>/dev/null || status=1
done
echo "== cppcheck"
cppcheck --quiet --error-exitcode=1 --enable=warning,performance,portability --inline-suppr \
  --std=c++20 --language=c++ -I . --suppress=missingIncludeSystem --suppress=unknownMacro \
  $sources || status=1
exit $status
