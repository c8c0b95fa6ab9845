#!/usr/bin/env bash
# Builds the optimised native preset and runs every benchmark program; each prints its figures
# beside a plain baseline measured in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench
while read -r bench; do
  [[ -n "$bench" ]] || continue
  echo "== $(basename "$bench")"
  "$bench" "$@"
done <build/bench/benchmarks.txt
