#!/usr/bin/env bash
# Runs every libFuzzer target of a native build for a while each, from its seed corpus.
#   scripts/fuzz.sh BUILD_DIR SECONDS_EACH
set -euo pipefail
build=${1:-build/native}
seconds=${2:-10}
list="$build/fuzzers.txt"
[[ -f "$list" ]] || { echo "fuzz: no fuzz targets listed in $list"; exit 0; }
work=$(mktemp -d /tmp/orvane-fuzz.XXXXXX)
trap 'rm -rf "$work"' EXIT
ran=0 failed=0
while IFS='|' read -r name exe seeds; do
  [[ -n "$name" ]] || continue
  corpus="$work/$name"; mkdir -p "$corpus"
  [[ -d "$seeds" ]] && cp -r "$seeds"/. "$corpus"/ 2>/dev/null || true
  echo "fuzz: $name for ${seconds}s"
  if "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$work/$name-" "$corpus" >"$work/$name.log" 2>&1; then
    grep -E '^stat::number_of_executed_units' "$work/$name.log" | sed "s/^/fuzz: $name /" || true
  else
    failed=$((failed + 1))
    echo "fuzz: $name FOUND A FAULT"; tail -n 60 "$work/$name.log"
    ls "$work/$name-"* 2>/dev/null | while read -r a; do echo "fuzz: artifact $a"; xxd "$a" | head -20; done
  fi
  ran=$((ran + 1))
done <"$list"
echo "fuzz: $ran targets, $failed with faults"
[[ $failed -eq 0 ]]
