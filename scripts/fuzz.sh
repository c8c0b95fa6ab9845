#!/usr/bin/env bash
# Runs every libFuzzer target of a native build for a while each, from its seed corpus, several at
# once (one per core).
#   scripts/fuzz.sh BUILD_DIR SECONDS_EACH
set -euo pipefail
build=${1:-build/native}
seconds=${2:-10}
list="$build/fuzzers.txt"
[[ -f "$list" ]] || { echo "fuzz: no fuzz targets listed in $list"; exit 0; }
work=$(mktemp -d /tmp/orvane-fuzz.XXXXXX)
trap 'rm -rf "$work"' EXIT
jobs=$(nproc)
# The decoders' audio seeds are made here rather than kept in the tree.
"$(dirname "$0")/make-fuzz-seeds.sh" "$work/made" >/dev/null

run_one() {
  local name=$1 exe=$2 seeds=$3
  local corpus="$work/$name"
  mkdir -p "$corpus"
  [[ -d "$seeds" ]] && cp -r "$seeds"/. "$corpus"/ 2>/dev/null || true
  [[ -d "$work/made/$name" ]] && cp -r "$work/made/$name"/. "$corpus"/ 2>/dev/null || true
  if "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$work/$name-" "$corpus" >"$work/$name.log" 2>&1; then
    echo "ok" >"$work/$name.result"
  else
    echo "fault" >"$work/$name.result"
  fi
}

# A seed folder that no target names (left behind when a target was renamed) would never run.
root=$(cd "$(dirname "$0")/.." && pwd)
orphans=0
while IFS= read -r folder; do
  if ! cut -d'|' -f3 "$list" | grep -qxF "$folder"; then
    echo "fuzz: ${folder#"$root"/} is the seed corpus of no fuzz target"
    orphans=$((orphans + 1))
  fi
done < <(find "$root" -path "$root/build" -prune -o -type d -path '*/fuzz/corpus/*' -prune -print)

names=()
while IFS='|' read -r name exe seeds; do
  [[ -n "$name" ]] || continue
  names+=("$name")
  while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do wait -n || true; done
  run_one "$name" "$exe" "$seeds" &
done <"$list"
wait

failed=0
for name in "${names[@]}"; do
  runs=$(grep -E '^stat::number_of_executed_units' "$work/$name.log" | awk '{print $2}' || true)
  if [[ "$(cat "$work/$name.result" 2>/dev/null)" == ok ]]; then
    echo "fuzz: $name ${seconds}s, ${runs:-?} runs, no fault"
  else
    failed=$((failed + 1))
    echo "fuzz: $name FOUND A FAULT"
    tail -n 60 "$work/$name.log"
    for a in "$work/$name-"*; do [[ -e "$a" ]] && { echo "fuzz: artifact $(basename "$a")"; xxd "$a" | head -20; }; done
  fi
done
echo "fuzz: ${#names[@]} targets, $failed with faults"
[[ $failed -eq 0 && $orphans -eq 0 ]]
