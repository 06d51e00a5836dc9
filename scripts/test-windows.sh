#!/usr/bin/env bash
# Builds the Windows program with MinGW-w64 for x86-64 and for 32-bit x86, runs the Windows tests
# under Wine on a virtual display (the x86-64 build) and checks the 32-bit .exe statically, since
# Wine here runs 64-bit programs only. Installs what is missing first.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh
for preset in win64 win32; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    # The downloads: Phonatlas-VERSION-ARCH.zip and Phonatlas-VERSION-ARCH-setup.exe.
    cmake --build --preset "$preset" --target package
done
ctest --preset win64
ctest --preset win32
