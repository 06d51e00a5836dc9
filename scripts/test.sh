#!/usr/bin/env bash
# Installs what is missing, then configures, builds and runs every test through CTest, as many
# at a time as the machine has cores, and twice as many for the end-to-end tests, which mostly
# wait on their X servers and the program.
# Usage: scripts/test.sh [dev|asan|release]   (default: dev)
set -euo pipefail

preset="${1:-dev}"
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh window test
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(($(nproc) * 2))"
