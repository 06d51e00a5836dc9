#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then configures, builds and runs every test through CTest, as many
# at a time as the machine has cores, and twice as many for the end-to-end tests, which mostly
# wait on their X servers and the program.
# By default against the optimised build, the program as it ships: the same tree gives the .deb
# and compiles the benchmarks. `dev` tests a debug build; `asan` one under AddressSanitizer and
# UndefinedBehaviorSanitizer, with assertions on.
# Usage: scripts/test.sh [release|dev|asan]   (default: release)
set -euo pipefail

preset="${1:-release}"
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh window test
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(($(nproc) * 2))"
