#!/usr/bin/env bash
# The collection tools' speed under Wine over the Editor's 200,000-track speed collection: the
# Random Selector (500 tracks; 2,000 minutes), Export to HTML beside a plain writing loop, and the
# "Selective Play" dialog on 20,000 artists. Three runs of each.
#   scripts/selection-export-bench.sh
# Not part of CI. Needs the Windows build with its install (cmake --install build/windows).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build/windows --target selection_export_bench
source scripts/wine-session.sh
orvane_wine_start
trap orvane_wine_stop EXIT
wine build/windows/editor/bench/selection_export_bench.exe | tr -d '\r'
