#!/usr/bin/env bash
# Makes the audio seeds of the decoder fuzz targets with Debian's encoders, so no audio is kept in
# the tree: two short tones (mono 8 kHz, stereo 11 kHz) as FLAC, MP3 and Ogg Vorbis, and a WAV
# with an "id3 " chunk. Each goes into OUT/<fuzz target>/.
#   scripts/make-fuzz-seeds.sh OUT
# Without the encoders it makes nothing; the targets then start from their other seeds.
set -euo pipefail
out=${1:?usage: make-fuzz-seeds.sh OUT}
for tool in sox flac lame oggenc /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "make-fuzz-seeds: $tool is missing, no audio seeds made" >&2; exit 0; }
done
tmp=$(mktemp -d /tmp/orvane-seeds.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out/codec_flac_decode_fuzzer" "$out/codec_mp3_decode_fuzzer" "$out/codec_vorbis_decode_fuzzer" \
  "$out/codec_wav_fuzzer"

sox -n -r 8000 -c 1 -b 16 "$tmp/mono-8k.wav" synth 0.3 sine 440
sox -n -r 11025 -c 2 -b 16 "$tmp/stereo-11k.wav" synth 0.3 sine 440 sine 660
for tone in mono-8k stereo-11k; do
  flac -s -f -o "$out/codec_flac_decode_fuzzer/$tone.flac" "$tmp/$tone.wav"
  lame --quiet -b 8 "$tmp/$tone.wav" "$out/codec_mp3_decode_fuzzer/$tone.mp3"
  oggenc -Q -o "$out/codec_vorbis_decode_fuzzer/$tone.ogg" "$tmp/$tone.wav"
done

sox -n -r 8000 -c 1 -b 8 -e unsigned-integer "$out/codec_wav_fuzzer/id3-chunk.wav" synth 0.02 sine 440
/usr/bin/python3 - "$out/codec_wav_fuzzer/id3-chunk.wav" <<'PY' || rm -f "$out/codec_wav_fuzzer/id3-chunk.wav"
import sys
from mutagen.wave import WAVE
from mutagen.id3 import TIT2, TPE1
f = WAVE(sys.argv[1])
f.add_tags()
f.tags.add(TIT2(encoding=3, text="Seed"))
f.tags.add(TPE1(encoding=3, text="Orvane"))
f.save()
PY
