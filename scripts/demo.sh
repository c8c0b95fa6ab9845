#!/usr/bin/env bash
# Builds the suite's programs (not the tests), installs them into a throw-away Wine prefix with
# demo music, and starts the player and the Editor side by side.
#   scripts/demo.sh
# The windows open on the X display named by ORVANE_DEMO_DISPLAY or DISPLAY when one answers,
# otherwise on an Xvfb display of the demo's own.
# ORVANE_DEMO_SHOTS=DIR takes screenshots of the windows into DIR and ends instead of waiting
# (scripts/screenshots.sh makes the README's pictures that way).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target installed_programs make_collection
cmake --install build/windows >/dev/null

shots=${ORVANE_DEMO_SHOTS:-}
display=${ORVANE_DEMO_DISPLAY:-${DISPLAY:-}}
if [[ -z "$shots" && -n "$display" ]] && xdpyinfo -display "$display" >/dev/null 2>&1; then
  export ORVANE_WINE_DISPLAY="$display"
else
  unset ORVANE_WINE_DISPLAY
fi

source scripts/wine-session.sh
orvane_wine_start
trap orvane_wine_stop EXIT
if [[ -n "${ORVANE_WINE_DISPLAY:-}" ]]; then
  # A real desktop has a window manager: let it frame, move and focus the windows.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d Y /f >/dev/null 2>&1
fi

install_unix="$WINEPREFIX/drive_c/Orvane"
mkdir -p "$install_unix"
cp -r build/windows/install/. "$install_unix/"
settings='HKCU\Software\Kelmora\Orvane'
wine reg add "$settings" /v InstalledTo /t REG_SZ /d 'C:\Orvane\' /f >/dev/null 2>&1

# The Editor takes the screen's left part and the player's window stands to its right.
read -r screen_w screen_h < <(xdpyinfo -display "$DISPLAY" | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
editor_w=$(( screen_w - 460 ))
editor_h=$(( screen_h * 4 / 5 ))
for value in "MMC-X 0" "MMC-Y 0" "MMC-W $editor_w" "MMC-H $editor_h"; do
  set -- $value
  wine reg add "$settings" /v "$1" /t REG_DWORD /d "$2" /f >/dev/null 2>&1
done

scripts/make-demo-music.sh "$install_unix/Demo Music"
# Adding to a first collection starts the player, which must not inherit a pipe of this script.
wine build/windows/testing/make_collection.exe 'C:\Orvane\Demo Music' >"$WINEPREFIX/make_collection.log" 2>/dev/null
tr -d '\r' <"$WINEPREFIX/make_collection.log"

(cd "$install_unix" && wine amp.exe >/dev/null 2>&1 &)
sleep 1
(cd "$install_unix" && wine Editor.exe >/dev/null 2>&1 &)

window_id() {  # the X window whose title holds $1, once it is mapped
  local i id
  for i in $(seq 1 100); do
    id=$(xwininfo -display "$DISPLAY" -root -tree 2>/dev/null | awk -v t="$1" 'index($0, t) { print $1; exit }')
    if [[ -n "$id" ]] && xwininfo -display "$DISPLAY" -id "$id" 2>/dev/null | grep -q 'IsViewable'; then
      echo "$id"; return 0
    fi
    sleep 0.2
  done
  return 1
}

if [[ -n "$shots" ]]; then
  mkdir -p "$shots"
  editor=$(window_id "Music Collection")
  sleep 4  # random play has started and played a track or two
  import -display "$DISPLAY" -window root -trim +repage "$shots/editor-and-player.png"
  # A right click on Skip Back (at 101, 62 in the Editor's window with the Default skin) opens
  # Histview beside the Editor.
  xdotool mousemove --window "$editor" 101 62 click 3 >/dev/null 2>&1 || true
  if id=$(window_id "Previously Played"); then
    sleep 2  # until it has slid into place
    import -display "$DISPLAY" -window "$id" "$shots/histview.png"
  fi
  echo "demo: screenshots in $shots"
  exit 0
fi

cat <<EOF
demo: the suite is installed in $install_unix and runs on display $DISPLAY.
Things to try:
  - Double-click a track to play it; the play panel at the bottom shows it and its time.
  - Click a column header to sort by it; type in the search box to find a track.
  - RANDOM on the play panel plays the collection at random, one track after another.
  - Right-click Skip Back (the leftmost play button) to open Histview: Previously Played,
    Most Played and Newest. Click a track there to play it.
  - The padlock at the right of the play panel locks the collection against editing.
Press Enter here to end the demo (it closes every window and removes the Wine prefix).
EOF
read -r _ || sleep infinity
