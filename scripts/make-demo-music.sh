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
)
titles=("Morning Ferry" "Salt and Cedar" "Lamplight" "Tidewater" "North Wind" "Last Light")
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
      3) cp "$wav" "$base.wav" ;;
    esac
    rm -f "$wav"
  done
done
echo "demo: $n tracks in $out"
