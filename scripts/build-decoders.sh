#!/usr/bin/env bash
# Builds the decoder libraries of the codec plug-ins for the mingw-w64 build from Debian's source
# packages: libmpg123 (a DLL, LGPL), libFLAC, libogg and libvorbis (static, BSD). They are built once into a cache
# folder outside the source tree and reused while Debian's source version stays the same; CMake
# finds them there (plugins/codecs/decoder_libraries.cmake). Only the libraries are built: no programs, docs
# or tests of theirs.
#   ORVANE_DEPS_DIR  the cache folder (default ~/.cache/orvane-deps)
#   ORVANE_JOBS      parallel compile jobs (default: every core)
set -euo pipefail
toolchain="$(cd "$(dirname "$0")/.." && pwd)/cmake/mingw-w64-x86_64.cmake"
cache=${ORVANE_DEPS_DIR:-$HOME/.cache/orvane-deps}
prefix="$cache/x86_64-w64-mingw32"
mkdir -p "$prefix"

# Two builds started at once must not build into the same prefix together.
exec 9>"$cache/.lock"
flock 9

apt_get() { apt-get -o DPkg::Lock::Timeout=600 "$@"; }

# "apt-get source" needs deb-src entries: one for each deb entry of the machine, same suites.
ensure_deb_src() {
  if grep -Eqs '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources \
       /etc/apt/sources.list.d/*.list; then
    return
  fi
  if [[ $(id -u) -ne 0 ]]; then
    echo "build-decoders: no deb-src entry (run as root once to add one); only cached builds can be used" >&2
    return
  fi
  local out=/etc/apt/sources.list.d/orvane-deb-src.sources
  : >"$out.new"
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" ]] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >>"$out.new"
  done
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"${out%.sources}.list"
  fi
  mv "$out.new" "$out"
  echo "build-decoders: added deb-src entries ($out)"
  apt_get update -q
}

# The .dsc name of a source package, e.g. mpg123_1.31.2-1+deb12u1.dsc: the cache key.
dsc_of() {
  apt-get source --print-uris "$1" 2>/dev/null | awk '{ gsub(/\047/, "") } $2 ~ /\.dsc$/ { print $2; exit }'
}

# Downloads the source package's files and unpacks them with Debian's patches. An upstream
# signature file that the archive lists but does not serve is not needed: the files are checked
# against the checksums of the signed archive index by apt, and the signature is not checked.
fetch_source() {
  local package=$1 work=$2
  (cd "$work" && apt-get source --download-only "$package" >download.log 2>&1) || true
  local dsc
  dsc=$(ls "$work"/*.dsc 2>/dev/null | head -n1)
  [[ -n "$dsc" ]] || { cat "$work/download.log" >&2; echo "build-decoders: could not fetch $package" >&2; exit 1; }
  for f in $(awk '/^Files:/ { on = 1; next } /^[^ ]/ { on = 0 } on { print $3 }' "$dsc"); do
    [[ "$f" == *.asc || -f "$work/$f" ]] || { cat "$work/download.log" >&2; echo "build-decoders: $f missing" >&2; exit 1; }
  done
  (cd "$work" && dpkg-source --no-check -x "$(basename "$dsc")" src >/dev/null)
}

cmake_lib() {
  local name=$1 source=$2 work=$3
  shift 3
  cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_SHARED_LINKER_FLAGS="-static-libgcc -static" "$@" >"$work/configure.log" 2>&1 ||
    { tail -n 40 "$work/configure.log" >&2; exit 1; }
  cmake --build "$work/build" -j"${ORVANE_JOBS:-$(nproc)}" >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; exit 1; }
  cmake --install "$work/build" >/dev/null
}

build_one() {
  local package=$1
  local dsc
  dsc=$(dsc_of "$package")
  if [[ -z "$dsc" && $(id -u) -eq 0 && -z "${lists_updated:-}" ]]; then
    # deb-src entries whose package lists were never fetched (or were cleaned away)
    lists_updated=1
    apt_get update -q >/dev/null
    dsc=$(dsc_of "$package")
  fi
  if [[ -z "$dsc" ]]; then
    # Without the source lists the version cannot be compared: any build of it will do.
    if compgen -G "$prefix/.built-${package}_*" >/dev/null; then
      echo "build-decoders: $package cached (source version not known here)"
      return
    fi
    echo "build-decoders: no source package $package" >&2
    exit 1
  fi
  local stamp="$prefix/.built-${dsc%.dsc}"
  if [[ -f "$stamp" ]]; then
    echo "build-decoders: $package cached (${dsc%.dsc})"
    return
  fi
  echo "build-decoders: building $package (${dsc%.dsc}) into $prefix"
  local work
  work=$(mktemp -d /tmp/orvane-deps.XXXXXX)
  fetch_source "$package" "$work"
  mkdir -p "$prefix/share/licences"
  case $package in
    mpg123)
      cmake_lib mpg123 "$work/src/ports/cmake" "$work" -DBUILD_SHARED_LIBS=ON -DBUILD_LIBOUT123=OFF \
        -DBUILD_PROGRAMS=OFF -DNETWORK=OFF
      cp "$work/src/COPYING" "$prefix/share/licences/libmpg123-COPYING.txt"
      ;;
    flac)
      cmake_lib flac "$work/src" "$work" -DBUILD_SHARED_LIBS=OFF -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF \
        -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DBUILD_DOCS=OFF -DINSTALL_MANPAGES=OFF -DWITH_OGG=OFF \
        -DWITH_STACK_PROTECTOR=OFF -DWITH_FORTIFY_SOURCE=OFF -DINSTALL_PKGCONFIG_MODULES=OFF
      cp "$work/src/COPYING.Xiph" "$prefix/share/licences/libFLAC-COPYING.Xiph.txt"
      ;;
    libogg)
      cmake_lib libogg "$work/src" "$work" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF -DINSTALL_DOCS=OFF \
        -DINSTALL_PKG_CONFIG_MODULE=OFF
      cp "$work/src/COPYING" "$prefix/share/licences/libogg-COPYING.txt"
      ;;
    libvorbis)
      cmake_lib libvorbis "$work/src" "$work" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF \
        -DINSTALL_CMAKE_PACKAGE_MODULE=OFF -DOGG_INCLUDE_DIR="$prefix/include" -DOGG_LIBRARY="$prefix/lib/libogg.a"
      cp "$work/src/COPYING" "$prefix/share/licences/libvorbis-COPYING.txt"
      ;;
  esac
  rm -f "$prefix/.built-$package"_*
  touch "$stamp"
  rm -rf "$work"
}

ensure_deb_src
build_one mpg123
build_one flac
build_one libogg
build_one libvorbis  # after libogg, which it is built against
