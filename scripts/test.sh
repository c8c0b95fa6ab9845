#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds both presets and runs every test:
# the portable core natively under sanitizers, the Windows programs under Wine, then the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake --preset windows >/dev/null
cmake --build --preset windows
cmake --install build/windows >/dev/null
cmake --preset native >/dev/null
cmake --build --preset native

echo "== Native tests: clang with AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --preset native -j"$(nproc)"

echo "== Windows tests: mingw-w64 build under Wine"
source scripts/wine-session.sh
orvane_wine_start
trap orvane_wine_stop EXIT
ctest --preset windows
orvane_wine_stop
trap - EXIT

echo "== Fuzz targets"
scripts/fuzz.sh build/native "${ORVANE_FUZZ_SECONDS:-15}"
