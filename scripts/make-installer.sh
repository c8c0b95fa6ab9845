#!/usr/bin/env bash
# Builds the suite's Windows installer with Debian's nsis from the install folder that
# `cmake --install` lays out.
#   scripts/make-installer.sh [BUILD_DIR]      (default build/windows)
# Writes BUILD_DIR/Orvane-Setup-VERSION.exe and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/windows}
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  scripts/setup.sh
  cmake --preset windows >/dev/null
fi
cmake --build "$build" --target installed_programs
stage="$build/installer-stage"
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ "$version" == *.* ]] || { echo "make-installer: no project version in $build" >&2; exit 1; }
lists="$build/installer-lists"
mkdir -p "$lists"
files="$lists/files.nsh"
unfiles="$lists/unfiles.nsh"
win() { printf '%s' "$1" | tr '/' '\\'; }

# Every folder and file of the stage, in order: folders made before their files on install;
# files removed first, then the folders deepest first (each only if empty) on uninstall.
{
  (cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | sort) | while read -r dir; do
    printf 'CreateDirectory "$INSTDIR\\%s"\n' "$(win "$dir")"
  done
  (cd "$stage" && find . -type f | sed 's|^\./||' | sort) | while read -r file; do
    printf 'File "/oname=$INSTDIR\\%s" "%s"\n' "$(win "$file")" "$(realpath "$stage/$file")"
  done
} >"$files"
{
  (cd "$stage" && find . -type f | sed 's|^\./||' | sort) | while read -r file; do
    printf 'Delete "$INSTDIR\\%s"\n' "$(win "$file")"
  done
  (cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) | while read -r dir; do
    printf 'RMDir "$INSTDIR\\%s"\n' "$(win "$dir")"
  done
} >"$unfiles"

out="$(realpath "$build")/Orvane-Setup-$version.exe"
makensis -V2 -DORVANE_VERSION="$version" -DORVANE_FILES="$(realpath "$files")" \
  -DORVANE_UNFILES="$(realpath "$unfiles")" -DORVANE_OUT="$out" installer/orvane.nsi
echo "$out"
