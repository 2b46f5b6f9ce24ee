#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each on its seed corpus for its share
# of SECONDS seconds (default 60 in all), with its dictionary where it has
# one. New inputs a target finds go to
# build-fuzz/corpus[-NAME], crashes to build-fuzz/artifacts. Exits non-zero on
# any finding. The update checks' seeds (version replies, the smallest zip
# archives) are written here, to build-fuzz/seeds-update.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
# target, its working corpus, its seed corpus[, its dictionary]
targets=(
  "vesmarq_fuzz build-fuzz/corpus tests/fuzz/corpus"
  "vesmarq_exact_fuzz build-fuzz/corpus-exact tests/fuzz/corpus-exact"
  "vesmarq_measured_fuzz build-fuzz/corpus-measured tests/fuzz/corpus-measured tests/fuzz/measured.dict"
  "vesmarq_update_fuzz build-fuzz/corpus-update build-fuzz/seeds-update"
  "vesmarq_parameterfile_fuzz build-fuzz/corpus-parameterfile tests/fuzz/parameterfile"
  "vesmarq_commandline_fuzz build-fuzz/corpus-commandline tests/fuzz/commandline tests/fuzz/commandline.dict"
)
share=$((seconds / ${#targets[@]}))
((share >= 1)) || share=1

cmake --preset fuzz >/dev/null
names=()
for t in "${targets[@]}"; do names+=("${t%% *}"); done
cmake --build build-fuzz --target "${names[@]}"
mkdir -p build-fuzz/artifacts

update_seeds=build-fuzz/seeds-update
mkdir -p "$update_seeds"
printf '2.02 September 7, 2025' >"$update_seeds/running"
printf '\xef\xbb\xbf2.03 Ao\xc3\xbbt 1, 2025\r\n' >"$update_seeds/newer"
printf '10.1.3 May 31, 2030\n' >"$update_seeds/three-parts"
printf '<html><body>Site maintenance</body></html>' >"$update_seeds/markup"
printf 'PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' >"$update_seeds/empty-zip"
printf 'PK\x01\x02%42s' '' >"$update_seeds/one-entry-zip"
printf 'PK\x05\x06\0\0\0\0\x01\0\x01\0\x2e\0\0\0\0\0\0\0\0\0' >>"$update_seeds/one-entry-zip"
printf 'PK\x06\x06%52sPK\x06\x07\0\0\0\0\0\0\0\0\0\0\0\0\x01\0\0\0PK\x05\x06%18s' '' '' >"$update_seeds/zip64"

status=0
for t in "${targets[@]}"; do
  read -r name corpus seeds dict <<<"$t"
  mkdir -p "$corpus"
  extra=()
  [ -z "$dict" ] || extra=(-dict="$dict")
  echo "== $name (${share} s)"
  set +e
  "./build-fuzz/$name" -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "${extra[@]}" -artifact_prefix="build-fuzz/artifacts/$name-" "$corpus" "$seeds" >"build-fuzz/$name.log" 2>&1
  result=$?
  set -e
  grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)|# Uses:|dictionary' "build-fuzz/$name.log" | tail -40
  ((result == 0)) || status=$result
done
if ls build-fuzz/artifacts/* >/dev/null 2>&1; then
  echo "fuzz: findings in build-fuzz/artifacts" >&2
  exit 1
fi
exit "$status"
