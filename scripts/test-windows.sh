#!/usr/bin/env bash
# Builds the Windows program with MinGW-w64 for x86-64 and for 32-bit x86, makes the downloads of
# both, and runs every Windows test against each build under Wine on a virtual display: the
# 64-bit programs under Wine's 64-bit loader, the 32-bit ones under its 32-bit loader, in WoW64
# prefixes as on 64-bit Windows. Where this machine's kernel does not run 32-bit programs, the
# 32-bit build's tests under Wine report themselves skipped, with the reason. Installs what is
# missing first.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh
for preset in win64 win32; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    # The downloads: Phonatlas-VERSION-ARCH.zip and Phonatlas-VERSION-ARCH-setup.exe. Each
    # architecture's installer test also installs the other architecture's installer first.
    cmake --build --preset "$preset" --target package
done
ctest --preset win64
ctest --preset win32
