#!/usr/bin/env bash
# Makes the README's screenshots of the real windows: runs the demo on an Xvfb display of its own
# and writes docs/screenshots/editor-and-player.png and histview.png.
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screenshots
mkdir -p "$out"
DISPLAY= ORVANE_DEMO_DISPLAY= ORVANE_DEMO_SHOTS="$PWD/$out" scripts/demo.sh
