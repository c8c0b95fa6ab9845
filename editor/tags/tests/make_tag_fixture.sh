#!/bin/sh
# Makes the tag editing fixture with independent tools: one second of a tone encoded by lame,
# tagged ID3v2.3 (with padding) by id3v2.   make_tag_fixture.sh <out.mp3>
set -eu
out=$1
for tool in sox lame id3v2; do command -v "$tool" >/dev/null || { echo "make_tag_fixture: no $tool" >&2; exit 0; }; done
mkdir -p "$(dirname "$out")"
wav="$out.wav"
sox -n -r 44100 -c 2 -b 16 "$wav" synth 1 sine 440 vol 0.3
lame --quiet --noreplaygain -b 128 "$wav" "$out.tmp"
rm -f "$wav"
id3v2 -2 -a "Tallow Bay" -t "Lanterns" -A "Harbour Lights" -y 2004 -T 3 -g 17 "$out.tmp"
mv "$out.tmp" "$out"
