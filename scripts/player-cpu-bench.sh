#!/usr/bin/env bash
# The player's CPU time under Wine while it plays a 192 kbit/s stereo MP3, through the decoder and
# wave-out (a null sound device, which takes sound faster than real time: an upper bound), beside
# the same track on the silent clock (no sound device), as a share of one core: median (min-max)
# of the runs. The goal is below 5%.
#   scripts/player-cpu-bench.sh [seconds [runs]]
# Not part of CI. Uses the "windows" preset's build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
runs=${2:-3}
launch=()
command -v ccache >/dev/null && launch=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake --preset windows "${launch[@]}" >/dev/null
cmake --build --preset windows --target installed_programs player_cpu_bench
cmake --install build/windows >/dev/null

out=$(mktemp -d /tmp/orvane-player-cpu.XXXXXX)
trap 'rm -rf "$out"' EXIT
sox -n -r 44100 -c 2 -b 16 "$out/track.wav" synth $((seconds + 30)) sine 200-6000 sine 300-9000 vol 0.5
lame --quiet -b 192 "$out/track.wav" "$out/track.mp3"

: >"$out/none.conf"

source scripts/wine-session.sh
orvane_wine_start >/dev/null
trap 'orvane_wine_stop; rm -rf "$out"' EXIT
track=$(winepath -w "$out/track.mp3" 2>/dev/null)
bench=build/windows/player/player_cpu_bench.exe
ALSA_CONFIG_PATH=/usr/share/alsa/alsa.conf:$PWD/testing/null_sound.asoundrc wine "$bench" "$track" "$seconds" "$runs" | tr -d '\r' >"$out/sound.txt"
ALSA_CONFIG_PATH=$out/none.conf wine "$bench" "$track" "$seconds" "$runs" | tr -d '\r' >"$out/clock.txt"
show() { awk -v what="$1" '$1 == "figure" { printf "%-34s %5.2f%% (%.2f-%.2f) of one core\n", what, $3, $4, $5 }' "$2"; }
echo "the player under Wine, ${seconds} s of a track, ${runs} runs: median (min-max)"
show "MP3 decoded, through wave-out:" "$out/sound.txt"
show "the same track on the silent clock:" "$out/clock.txt"
