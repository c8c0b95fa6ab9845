#!/usr/bin/env bash
# Installs the suite silently into a Wine prefix of its own, starts the Editor from the installed
# place and closes it (it saves the user's collection there), uninstalls, and checks that what
# the installer put down is gone while the user's collection stays.
#   installer_test.sh BUILD_DIR      (inside the test run's Wine session, for its X display)
set -uo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

command -v makensis >/dev/null || { echo "SKIPPED: makensis is not installed"; exit 77; }
[[ "${ORVANE_WINE_SESSION:-}" == 1 && -n "${DISPLAY:-}" ]] || { echo "SKIPPED: no Wine session"; exit 77; }

failures=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

installer=$("$source_dir/scripts/make-installer.sh" "$build" | tail -n 1)
[[ -f "$installer" ]] || { echo "FAILED: no installer was built"; exit 1; }

export WINEPREFIX=$(mktemp -d /tmp/orvane-wine.XXXXXX)
cleanup() { wineserver -k >/dev/null 2>&1; wineserver -w >/dev/null 2>&1; rm -rf "$WINEPREFIX"; }
trap cleanup EXIT
wineboot -i >/dev/null 2>&1
wine regedit /S "$(winepath -w "$source_dir/scripts/wine-prefix.reg")" >/dev/null 2>&1

wine "$installer" /S >/dev/null 2>&1
wineserver -w
instdir="$WINEPREFIX/drive_c/Program Files/Kelmora/Orvane"
[[ -d "$instdir" ]] || { echo "FAILED: the installer made no install folder"; exit 1; }
setting() { wine reg query 'HKCU\Software\Kelmora\Orvane' /v "$1" 2>/dev/null | tr -d '\r' | awk -v v="$1" '$1 == v { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }
shortcuts() { find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Orvane/*.lnk' 2>/dev/null | sed 's|.*/||' | sort | tr '\n' ','; }

for file in Editor.exe Histview.exe amp.exe "Uninstall Orvane.exe" Multiplayer/Input/mp3.dll \
            Skins/Default/Orvane.ovskin Skins/Default/Editor/backdrop.jpg; do
  check "installed $file" test -f "$instdir/$file"
done
has_version() {  # the file's version resource names the maker and the version
  python3 - "$1" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
sys.exit(0 if all(t.encode('utf-16-le') in data for t in ('Kelmora', 'ProductVersion', 'Orvane')) else 1)
PY
}
check "the installer carries a version resource" has_version "$installer"
check "Editor.exe carries a version resource" has_version "$instdir/Editor.exe"
check "empty plug-in folders made" test -d "$instdir/SoundOutputs" -a -d "$instdir/Visual Outputs"
check "InstalledTo names the install folder" test "$(setting InstalledTo)" = 'C:\Program Files\Kelmora\Orvane\'
check "Start-menu shortcuts" grep -q 'Histview.lnk,My Music Collection.lnk,' <<<"$(shortcuts)"
for program in Playlist Menu; do
  if [[ -f "$instdir/$program.exe" ]]; then
    check "shortcut for $program.exe" grep -q "$program" <<<"$(shortcuts)"
  fi
done

# The Editor runs from the installed place and, closed, saves the user's collection beside it.
(cd "$instdir" && wine Editor.exe >/dev/null 2>&1 &)
# Its window carries the dialog's caption only until the collection has loaded, often for less
# than one look here, and then the collection's title.
shown=0
for _ in $(seq 1 150); do
  if xwininfo -root -tree 2>/dev/null | grep -qE "\"(My Music Collection|Orvane - Music Collection '[^\"]*)\""; then
    shown=1
    break
  fi
  sleep 0.2
done
check "the installed Editor opens its window" test "$shown" = 1
wine taskkill /im Editor.exe >/dev/null 2>&1
for _ in $(seq 1 100); do
  compgen -G "$instdir/*.mcc" >/dev/null && break
  sleep 0.2
done
sleep 1
wineserver -k >/dev/null 2>&1  # the player the Editor may have started
wineserver -w
collections=("$instdir"/*.mcc)
check "the Editor saved the user's collection in the install folder" test -f "${collections[0]}"
echo "precious" >"$instdir/mine.m3u"

wine "$instdir/Uninstall Orvane.exe" /S >/dev/null 2>&1
wineserver -w
[[ -d "$instdir" ]] || { echo "FAILED: the uninstaller removed the user's files with the install folder"; exit 1; }
left=$(cd "$instdir" && find . -type f | sed 's|^\./||' | sort | tr '\n' ' ')
echo "left in the install folder: $left"
check "no program, plug-in or skin is left" test -z "$(cd "$instdir" && find . -type f \( -name '*.exe' -o -name '*.dll' -o -path './Skins/*' \))"
check "the user's collection stays" test -f "${collections[0]}"
check "the user's own playlist stays" test -f "$instdir/mine.m3u"
check "no empty folder of ours is left" test -z "$(cd "$instdir" && find . -mindepth 1 -type d)"
check "the shortcuts are gone" test -z "$(shortcuts)"
check "InstalledTo is gone" test -z "$(setting InstalledTo)"

exit $((failures == 0 ? 0 : 1))
