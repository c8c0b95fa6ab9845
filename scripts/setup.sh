#!/usr/bin/env bash
# Installs, from Debian's packages, everything the build, the tests and the demo need.
# Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build git
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
  clang llvm libclang-rt-14-dev
  googletest libgmock-dev libgtest-dev libbenchmark-dev
  # running the Windows programs and their tests
  wine wine64 xvfb xauth x11-apps x11-utils fonts-liberation fonts-wine
  # independent encoders and readers for the codec fixtures and the demo music
  lame flac vorbis-tools sox id3v2 python3 python3-mutagen libtag1-dev
  # skin generation and screenshots (xdotool moves the pointer over a window being looked at)
  imagemagick xdotool
  # the decoder libraries for the native build, and what fetches and unpacks their sources for
  # the mingw-w64 build (scripts/build-decoders.sh)
  libmpg123-dev libflac-dev libvorbis-dev libogg-dev pkgconf dpkg-dev
  # the Windows installer
  nsis
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

export DEBIAN_FRONTEND=noninteractive
# apt is shared: wait for another install to finish instead of failing on its lock.
apt_get() { apt-get -o DPkg::Lock::Timeout=600 "$@"; }

if [[ ${#missing[@]} -eq 0 ]]; then
  echo "setup: all packages present"
else
  if [[ $(id -u) -ne 0 ]]; then
    echo "setup: these packages are missing: ${missing[*]}" >&2
    echo "setup: run as root, or:  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "setup: installing ${missing[*]}"
  apt_get update -q
  apt_get install -y -q --no-install-recommends "${missing[@]}"
fi

"$(dirname "$0")/build-decoders.sh"
