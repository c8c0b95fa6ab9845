#!/usr/bin/env bash
# The speed of tag writing over 1,000 MP3 tracks (made by lame, tagged ID3v2.3 with padding by
# id3v2): "&Edit Tag" OK and "Rewrite ID Tag" under Wine beside a plain loop through the same
# plug-in, and the plug-in's writer natively beside TagLib. Prints the time per file of each.
#   scripts/tag-bench.sh [--files N] [--runs N]
# Not part of CI; takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset windows >/dev/null
cmake --build --preset windows --target installed_programs editor_tag_bench >/dev/null
cmake --install build/windows >/dev/null
cmake --preset bench >/dev/null
cmake --build --preset bench --target codec_tag_write_bench >/dev/null

out=$(mktemp -d /tmp/orvane-tag-bench.XXXXXX)
trap 'rm -rf "$out"' EXIT
sh editor/tags/tests/make_tag_fixture.sh "$out/fixture.mp3"
[[ -f "$out/fixture.mp3" ]] || { echo "tag-bench: lame, sox and id3v2 are needed for the fixture" >&2; exit 1; }

build/bench/plugins/codecs/bench/codec_tag_write_bench "$out/fixture.mp3" "$@" | tee "$out/native.txt"

source scripts/wine-session.sh
orvane_wine_start >/dev/null
status=0
wine build/windows/editor/bench/editor_tag_bench.exe "$(winepath -w "$out/fixture.mp3")" "$@" | tr -d '\r' |
  tee "$out/wine.txt" || status=$?
orvane_wine_stop
[[ $status == 0 ]] || { echo "tag-bench: the Windows run failed ($status)" >&2; exit "$status"; }

awk '$1 == "figure" { ms[$2] = $3; low[$2] = $4; high[$2] = $5 }
  function row(label, key) { printf "%-36s %9.4f %9.4f %9.4f\n", label, ms[key], low[key], high[key] }
  END {
    printf "\n%-36s %9s %9s %9s\n", "ms per file", "median", "fastest", "slowest"
    row("&Edit Tag OK (Wine)", "edit_tag_ok")
    row("  the same elements, plain loop", "edit_tag_plain")
    row("Rewrite ID Tag (Wine)", "rewrite_id_tag")
    row("  the same elements, plain loop", "rewrite_plain")
    row("plug-in writer, six elements", "native_plugin")
    row("TagLib, the same six", "taglib")
    printf "\n&Edit Tag OK adds %+.1f%% to the plug-in (goal: at most +20%%)\n", (ms["edit_tag_ok"] / ms["edit_tag_plain"] - 1) * 100
    printf "Rewrite ID Tag adds %+.1f%% to the plug-in (goal: at most +20%%)\n", (ms["rewrite_id_tag"] / ms["rewrite_plain"] - 1) * 100
    printf "the plug-in writer takes %.2f times TagLib'\''s time (goal: at most 1)\n", ms["native_plugin"] / ms["taglib"]
  }' "$out/native.txt" "$out/wine.txt"
