#!/usr/bin/env bash
# Makes a small demo music folder: short generated tracks in several formats and albums, with
# real tags, written by Debian's encoders.
#   scripts/make-demo-music.sh MUSIC_FOLDER
set -euo pipefail
out=${1:?music folder}
mkdir -p "$out"
albums=(
  "Tallow Bay|Lanterns at Low Tide|2019|Folk"
  "Copper Meridian|Signal Fires|2021|Electronic"
  "The Wayfarers|Slow Harbour|2016|Jazz"
  "Juniper Static|Night Transit|2023|Rock"
  "Mira Okafor|Glass Orchard|2018|Pop"
)
titles=("Morning Ferry" "Salt and Cedar" "Lamplight" "Tidewater" "North Wind" "Last Light" "Harbour Lights")

# WAV files carry their tags in a LIST/INFO chunk, which sox does not write.
tag_wav() {
  /usr/bin/python3 - "$@" <<'PY'
import struct, sys
path, title, artist, album, year, track, genre = sys.argv[1:8]
def sub(key, text):
    data = text.encode('cp1252', 'replace') + b'\0'
    if len(data) % 2: data += b'\0'
    return key + struct.pack('<I', len(data)) + data
info = b'INFO' + sub(b'INAM', title) + sub(b'IART', artist) + sub(b'IPRD', album) + \
       sub(b'ICRD', year) + sub(b'ITRK', track) + sub(b'IGNR', genre)
with open(path, 'r+b') as f:
    f.seek(0, 2)
    f.write(b'LIST' + struct.pack('<I', len(info)) + info)
    size = f.tell()
    f.seek(4)
    f.write(struct.pack('<I', size - 8))
PY
}
n=0
for entry in "${albums[@]}"; do
  IFS='|' read -r artist album year genre <<<"$entry"
  dir="$out/$artist/$album"
  mkdir -p "$dir"
  track=0
  for title in "${titles[@]}"; do
    track=$((track + 1)); n=$((n + 1))
    freq=$((220 + n * 37))
    wav=$(mktemp /tmp/orvane-demo.XXXXXX.wav)
    sox -n -r 44100 -c 2 -b 16 "$wav" synth 6 sine "$freq" sine "$((freq * 3 / 2))" fade 0.2 6 0.5 vol 0.4 2>/dev/null
    base="$dir/$(printf '%02d' "$track") - $title"
    case $((n % 4)) in
      0) lame --quiet -b 128 --tt "$title" --ta "$artist" --tl "$album" --ty "$year" --tn "$track" --tg "$genre" \
           "$wav" "$base.mp3" ;;
      1) flac --silent -f -T "TITLE=$title" -T "ARTIST=$artist" -T "ALBUM=$album" -T "DATE=$year" \
           -T "TRACKNUMBER=$track" -T "GENRE=$genre" -o "$base.flac" "$wav" ;;
      2) oggenc --quiet -t "$title" -a "$artist" -l "$album" -d "$year" -N "$track" -G "$genre" -o "$base.ogg" "$wav" ;;
      3) cp "$wav" "$base.wav"
         tag_wav "$base.wav" "$title" "$artist" "$album" "$year" "$track" "$genre" ;;
    esac
    rm -f "$wav"
  done
done
echo "demo: $n tracks in $out"
