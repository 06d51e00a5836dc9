#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the eight downloads of the checked-out commit in a clone, under another umask, locale,
# time zone, user and SOURCE_DATE_EPOCH, and compares them byte for byte with those of this
# checkout's own build trees (build-win64, build-win32, build-release), which it makes first
# where they are missing; on a difference, prints what diffoscope says. Where the checkout has
# uncommitted changes, both builds are made from clones of the commit. Installs what is missing
# first.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh window test windows reproducibility
# This checkout's own release build, whose .deb is compared; it compiles the benchmarks too,
# which its preset turns on, so that they keep compiling.
cmake --preset release
cmake --build --preset release --target phonatlas benchmarks
ctest --preset reproducibility
