#!/usr/bin/env bash
# Builds the downloads of the source tree in the current folder with the presets given, and only
# what they need: the program of each preset, then cpack with its build tree's configuration, as
# the package step runs it. Each preset's output goes to build-PRESET.log.
#
#   build_downloads.sh JOBS PRESET...
set -euo pipefail

jobs="$1"
shift
for preset in "$@"; do
    cmake --preset "$preset" >"build-$preset.log" 2>&1
    cmake --build --preset "$preset" --target phonatlas -j "$jobs" >>"build-$preset.log" 2>&1
    (cd "build-$preset" && cpack --config CPackConfig.cmake) >>"build-$preset.log" 2>&1
done
