#!/usr/bin/env bash
# Builds the optimised native preset and runs every benchmark program; each prints its ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench
find build/bench -type f -name '*_bench' -perm -u+x | sort | while read -r bench; do
  echo "== $bench"
  "$bench" "$@"
done
