#!/bin/sh
# SPDX-License-Identifier: MIT
# Every whole-program measurement in one run, as benchmarks/README.md reports them: start-up and
# peak memory against both floors on the offscreen platform and under Xvfb, then key to screen
# on the offscreen platform.
#
#   benchmarks/measure.sh BUILD_DIR [RUNS] [ROUNDS]
#
# BUILD_DIR is a Release build of the benchmarks (startup_probe_phonatlas, startup_probe_floor,
# startup_probe_fair_floor, key_to_screen_benchmark). Needs python3 and Xvfb (Debian package
# xvfb).
set -eu
if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [RUNS] [ROUNDS]" >&2
    exit 2
fi
here=$(dirname "$0")
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

echo "## Start-up, ${2:-40} runs of each probe per platform"
echo
"$here/startup.py" "$1" --runs "${2:-40}"
echo
echo "## Key to screen, offscreen, ${3:-20} rounds"
echo
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
    "$1/benchmarks/key_to_screen_benchmark" "${3:-20}"
