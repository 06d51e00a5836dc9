#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows program with MinGW-w64 for x86-64 and for 32-bit x86, makes the downloads of
# both, and runs every Windows test against each build under Wine on virtual displays: the
# 64-bit programs under Wine's 64-bit loader, the 32-bit ones under its 32-bit loader, in WoW64
# prefixes as on 64-bit Windows. The two builds' tests run side by side, each several at a time,
# as they mostly wait on Wine. Where this machine's kernel does not run 32-bit programs, the
# 32-bit build's tests under Wine report themselves skipped, with the reason. Installs what is
# missing first.
#   test-windows.sh [build|test]   one step alone, in that order (CI runs other work beside the
#                                  tests, which mostly wait); both by default
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
step="${1:-all}"
case "$step" in
all | build | test) ;;
*)
    echo "usage: test-windows.sh [build|test]" >&2
    exit 2
    ;;
esac

if [ "$step" = all ] || [ "$step" = build ]; then
    scripts/install-deps.sh windows
    # The Wine prefix that the tests' sessions copy, made while the programs build; should it
    # fail, the first session makes it again and reports why.
    mkdir -p build-wine-template
    template_log=build-wine-template/template.log
    tests/wine/wine_session.sh template "$PWD/build-wine-template" >"$template_log" 2>&1 &
    template=$!
    for preset in win64 win32; do
        cmake --preset "$preset"
        cmake --build --preset "$preset"
        # The downloads: Phonatlas-VERSION-ARCH.zip and Phonatlas-VERSION-ARCH-setup.exe. Each
        # architecture's installer test also installs the other architecture's installer first.
        cmake --build --preset "$preset" --target package
    done
    wait "$template" || cat "$template_log"
fi

if [ "$step" = all ] || [ "$step" = test ]; then
    # Each build's output goes to its log, and both are printed once both runs have ended.
    ctest --preset win64 --parallel "$(($(nproc) * 2))" >build-win64/ctest.log 2>&1 &
    win64=$!
    ctest --preset win32 --parallel "$(($(nproc) * 2))" >build-win32/ctest.log 2>&1 &
    win32=$!
    status=0
    wait "$win64" || status=1
    wait "$win32" || status=1
    cat build-win64/ctest.log build-win32/ctest.log
    exit "$status"
fi
