#!/usr/bin/env bash
# Builds the seven downloads of the checked-out commit twice, from clones in two folders, under
# different umasks, locales, time zones and SOURCE_DATE_EPOCH settings, and compares them byte
# for byte; on a difference, prints what diffoscope says. Uncommitted changes are not built.
# Installs what is missing first.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh
cmake --preset dev
ctest --preset reproducibility
