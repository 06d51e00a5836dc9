#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and opening the window needs, builds Phonatlas and opens its window.
# Where there is no display (a server, a container), it also installs a virtual display and
# screenshot tools, runs the window there, saves a screenshot and prints where it is.
# Usage: scripts/run.sh [SCALE]   SCALE (default 1) is the device pixel ratio, e.g. 2 to see the
# window as on a high-resolution screen.
set -euo pipefail

scale="${1:-1}"
export QT_SCALE_FACTOR="$scale"

cd "$(dirname "${BASH_SOURCE[0]}")/.."
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    scripts/install-deps.sh window
else
    scripts/install-deps.sh window screenshot
fi
cmake --preset run >/dev/null
cmake --build --preset run
program="$PWD/build-run/qt/phonatlas"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

screenshot="$PWD/build-run/phonatlas-screenshot$([ "$scale" = 1 ] || echo "-${scale}x").png"
echo "No display here: running Phonatlas on a virtual display (Xvfb) and taking a screenshot."
rm -f "$screenshot"
xvfb-run -a -s "-screen 0 1280x960x24" sh -c '
    "$1" & program=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --name "^Phonatlas\$" | head -n 1)
    sleep 0.5 # let the first paint land
    import -window "$window" "$2"
    kill "$program"
' sh "$program" "$screenshot"
if [ ! -s "$screenshot" ]; then
    echo "run: the window did not appear on the virtual display; no screenshot was taken" >&2
    exit 1
fi
echo "Screenshot: $screenshot"
