#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the downloads of the source tree in the current folder with the presets given, and only
# what they need: the program of each preset, then cpack with its build tree's configuration, as
# the package step runs it. The presets build side by side, as configuring and packing use one
# processor each. Each preset's output goes to build-PRESET.log.
#
#   build_downloads.sh JOBS PRESET...
set -euo pipefail

jobs="$1"
shift
build() { # PRESET
    cmake --preset "$1" >"build-$1.log" 2>&1 &&
        cmake --build --preset "$1" --target phonatlas -j "$jobs" >>"build-$1.log" 2>&1 &&
        (cd "build-$1" && cpack --config CPackConfig.cmake) >>"build-$1.log" 2>&1
}
builds=()
for preset in "$@"; do
    build "$preset" &
    builds+=($!)
done
status=0
for pid in "${builds[@]}"; do
    wait "$pid" || status=1
done
exit "$status"
