#!/usr/bin/env bash
# Installs what is missing, then configures, builds and runs every test through CTest, as many
# at a time as the machine has cores, and twice as many for the end-to-end tests, which mostly
# wait on their X servers and the program.
# By default against the optimised build, the program as it ships: the same tree gives the .deb
# and compiles the benchmarks. `dev` tests a debug build; `asan` one under AddressSanitizer and
# UndefinedBehaviorSanitizer, with assertions on.
# After the preset, `build` only builds; other arguments go to CTest (`-E NAME` leaves a test
# out, `-R NAME` runs only the tests it matches).
# Usage: scripts/test.sh [release|dev|asan] [build | CTEST-ARGUMENT...]   (default: release)
set -euo pipefail

preset="${1:-release}"
shift $(($# > 0 ? 1 : 0))
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh window test
cmake --preset "$preset"
cmake --build --preset "$preset"
if [ "${1:-}" != build ]; then
    ctest --preset "$preset" --parallel "$(($(nproc) * 2))" "$@"
fi
