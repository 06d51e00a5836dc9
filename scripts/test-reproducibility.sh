#!/usr/bin/env bash
# Builds the seven downloads of the checked-out commit in a clone, under another umask, locale,
# time zone, user and SOURCE_DATE_EPOCH, and compares them byte for byte with those of this
# checkout's own build trees (build-win64, build-win32, build-release), which it makes first
# where they are missing; on a difference, prints what diffoscope says. Where the checkout has
# uncommitted changes, both builds are made from clones of the commit. Installs what is missing
# first.
#   test-reproducibility.sh [second]   with `second`, only the clone's build, which a later run
#                                      for the same commit compares instead of building again
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh window test windows reproducibility
if [ "${1:-}" = second ]; then
    # In the folder of the test `reproducible_downloads`, which compares against it later.
    exec bash tests/reproducibility/reproducible_downloads.sh "$PWD" \
        "$PWD/build-release/tests/reproducibility/work" 2 second
fi
# This checkout's own release build, whose .deb is compared; it compiles the benchmarks too,
# which its preset turns on, so that they keep compiling.
cmake --preset release
cmake --build --preset release --target phonatlas benchmarks
ctest --preset reproducibility
