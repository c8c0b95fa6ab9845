#!/bin/sh
# Makes the tag editor's fixtures with independent tools: one second of a tone encoded by lame,
# tagged ID3v2 by id3v2, as two files of one artist with different titles.
#   make_tag_fixtures.sh <folder>      writes one.mp3 and two.mp3 (nothing when a tool is missing)
set -eu
out=$1
for tool in sox lame id3v2; do command -v "$tool" >/dev/null || { echo "make_tag_fixtures: no $tool" >&2; exit 0; }; done
mkdir -p "$out"
sox -n -r 44100 -c 2 -b 16 "$out/tone.wav" synth 1 sine 440 vol 0.3
lame --quiet --noreplaygain -b 128 "$out/tone.wav" "$out/tone.mp3"
rm -f "$out/tone.wav"
cp "$out/tone.mp3" "$out/one.tmp"
id3v2 -2 -a "Tallow Bay" -t "Lanterns" -A "Harbour Lights" -c "first comment" "$out/one.tmp"
mv "$out/tone.mp3" "$out/two.tmp"
id3v2 -2 -a "Tallow Bay" -t "Cove" -A "Harbour Lights" "$out/two.tmp"
mv "$out/one.tmp" "$out/one.mp3"
mv "$out/two.tmp" "$out/two.mp3"
