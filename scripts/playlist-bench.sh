#!/usr/bin/env bash
# The Playlist program's speed over a 20,000-entry playlist: the real window under Wine (load until
# painted, "By Artist" until painted, save beside a plain write) and the portable core natively,
# printed side by side with each figure's median, min and max in milliseconds.
#   scripts/playlist-bench.sh [entries [runs]]
# Not part of CI. Uses the "windows" and "bench" presets' build folders.
set -euo pipefail
cd "$(dirname "$0")/.."
launch=()
command -v ccache >/dev/null && launch=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

cmake --preset windows "${launch[@]}" >/dev/null
cmake --build --preset windows  # the whole install: the skins the window is drawn from
cmake --install build/windows >/dev/null
cmake --preset bench "${launch[@]}" >/dev/null
cmake --build --preset bench --target playlist_speed_native
win=build/windows
native=build/bench

out=$(mktemp -d /tmp/orvane-playlist-bench.XXXXXX)
trap 'rm -rf "$out"' EXIT

source scripts/wine-session.sh
orvane_wine_start >/dev/null
status=0
wine "$win/playlist/bench/playlist_speed_bench.exe" "$@" | tr -d '\r' >"$out/wine.txt" || status=$?
orvane_wine_stop
[[ $status == 0 ]] || { echo "playlist-bench: the Windows run failed ($status)" >&2; exit "$status"; }
"$native/playlist/bench/playlist_speed_native" "$@" >"$out/native.txt"

printf '%-22s %28s %28s\n' "" "Wine: median (min-max) ms" "native: median (min-max) ms"
join <(awk '$1 == "figure" { printf "%s %s(%s-%s)\n", $2, $3, $4, $5 }' "$out/wine.txt" | sort) \
     <(awk '$1 == "figure" { printf "%s %s(%s-%s)\n", $2, $3, $4, $5 }' "$out/native.txt" | sort) |
  awk '{ printf "%-22s %28s %28s\n", $1, $2, $3 }'
