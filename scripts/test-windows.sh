#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows program with MinGW-w64 for x86-64 and for 32-bit x86, makes the downloads of
# both, and runs every Windows test against each build under Wine on virtual displays: the
# 64-bit programs under Wine's 64-bit loader, the 32-bit ones under its 32-bit loader, in WoW64
# prefixes as on 64-bit Windows. The two builds' tests run side by side, each several at a time,
# as they mostly wait on Wine; the timed paste cases follow, side by side, each timing its keys
# while the other waits. Where this machine's kernel does not run 32-bit programs, the 32-bit
# build's tests under Wine report themselves skipped, with the reason. Installs what is missing
# first.
#   test-windows.sh [build|test|timed]   one step alone, in that order (CI runs other work
#                                        beside the tests, which mostly wait); all by default
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
step="${1:-all}"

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

# Runs CTest with the arguments on both builds at once; each build's output goes to its LOG, and
# both are printed once both runs have ended. Fails when either does.
on_both_builds() { # LOG CTEST-ARGUMENT...
    local log="$1" win64 win32 failed=0
    shift
    ctest --preset win64 "$@" >"build-win64/$log" 2>&1 &
    win64=$!
    ctest --preset win32 "$@" >"build-win32/$log" 2>&1 &
    win32=$!
    wait "$win64" || failed=1
    wait "$win32" || failed=1
    cat "build-win64/$log" "build-win32/$log"
    return "$failed"
}

# The paste cases time how soon the window answers a key, so they run afterwards, apart from the
# other tests: what those compute meanwhile would be measured too.
alone='^windows_e2e_paste$'
status=0
if [ "$step" = all ] || [ "$step" = test ]; then
    on_both_builds ctest.log --parallel "$(($(nproc) * 2))" -E "$alone" || status=1
fi
if [ "$step" = all ] || [ "$step" = timed ]; then
    # The two builds' paste cases run side by side, and each times its keys while the other
    # waits on the lock (tests/contract/timing_lock.py).
    PHONATLAS_TIMING_LOCK="$(mktemp)"
    export PHONATLAS_TIMING_LOCK
    on_both_builds ctest-timed.log -R "$alone" || status=1
    rm -f "$PHONATLAS_TIMING_LOCK"
fi
exit "$status"
