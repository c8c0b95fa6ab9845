#!/usr/bin/env bash
# The speed of adding a folder through the Editor's own adding code under Wine, beside a plain
# open + 16 KB read + close loop over the same files: once over WAV files, once over a mix of MP3,
# FLAC and Ogg Vorbis files copied from tagged seeds that lame, flac and oggenc make here (none is
# kept in the tree).
#   scripts/adding-bench.sh [count]
# Not part of CI; takes a minute or two.
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-5000}

cmake --preset windows >/dev/null
# The install step copies every program, so all of them are built.
cmake --build --preset windows --target installed_programs adding_bench >/dev/null
cmake --install build/windows >/dev/null

seeds=$(mktemp -d /tmp/orvane-adding-bench.XXXXXX)
trap 'rm -rf "$seeds"' EXIT
for tool in sox lame flac oggenc; do
  command -v "$tool" >/dev/null || { echo "adding-bench: $tool is needed for the seed files" >&2; exit 1; }
done
# Three seconds of a tone, tagged as a user's files are (artist, title, album, genre).
sox -n -r 44100 -c 2 -b 16 "$seeds/tone.wav" synth 3 sine 440 vol 0.3
lame --quiet -b 128 --ta "Seed Artist" --tt "Seed Title" --tl "Seed Album" --tg "Rock" "$seeds/tone.wav" "$seeds/seed.mp3"
flac --silent -f -T ARTIST="Seed Artist" -T TITLE="Seed Title" -T ALBUM="Seed Album" -T GENRE="Rock" \
  -o "$seeds/seed.flac" "$seeds/tone.wav"
oggenc --quiet -a "Seed Artist" -t "Seed Title" -l "Seed Album" -G "Rock" -o "$seeds/seed.ogg" "$seeds/tone.wav"

source scripts/wine-session.sh
orvane_wine_start >/dev/null
status=0
echo "== WAV files"
wine build/windows/editor/adding/adding_bench.exe "$count" | tr -d '\r' || status=$?
echo "== MP3, FLAC and Ogg Vorbis files"
wine build/windows/editor/adding/adding_bench.exe "$count" --mix "$(winepath -w "$seeds")" | tr -d '\r' || status=$?
orvane_wine_stop
exit "$status"
