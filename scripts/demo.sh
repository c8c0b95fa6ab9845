#!/usr/bin/env bash
# Builds the suite, installs it into a throw-away Wine prefix with demo music, and starts it.
# The window opens on the Xvfb display this script starts, or on your own display when
# ORVANE_DEMO_DISPLAY is set (for example ORVANE_DEMO_DISPLAY=:0).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows
cmake --install build/windows >/dev/null

source scripts/wine-session.sh
orvane_wine_start
[[ -n "${ORVANE_DEMO_DISPLAY:-}" ]] && export DISPLAY="$ORVANE_DEMO_DISPLAY"
trap orvane_wine_stop EXIT

install_unix="$WINEPREFIX/drive_c/Orvane"
mkdir -p "$install_unix"
cp -r build/windows/install/. "$install_unix/"
install_win='C:\Orvane\'
wine reg add 'HKCU\Software\Kelmora\Orvane' /v InstalledTo /t REG_SZ /d "$install_win" /f >/dev/null 2>&1

scripts/make-demo-music.sh "$install_unix/Demo Music"
# Adding to a first collection starts the player, which must not inherit a pipe of this script.
wine build/windows/testing/make_collection.exe 'C:\Orvane\Demo Music' >"$WINEPREFIX/make_collection.log" 2>/dev/null
tr -d '\r' <"$WINEPREFIX/make_collection.log"

started=()
for program in amp.exe Editor.exe; do
  if [[ -f "$install_unix/$program" ]]; then
    (cd "$install_unix" && wine "$program" >/dev/null 2>&1 &)
    started+=("$program")
    sleep 1
  fi
done
if [[ ! -f "$install_unix/Editor.exe" && -f "$install_unix/Histview.exe" ]]; then
  (cd "$install_unix" && wine Histview.exe >/dev/null 2>&1 &)
  started+=("Histview.exe (the Editor is not built yet)")
fi
echo "demo: install folder $install_unix, display $DISPLAY"
echo "demo: started ${started[*]:-nothing yet}"
echo "demo: press Enter to end the demo"
read -r _ || sleep infinity
