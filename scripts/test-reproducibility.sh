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
# The test stands in this checkout's release tree; it brings the program of each of the three
# trees up to date itself before it packs them.
cmake --preset release
ctest --preset reproducibility
