#!/usr/bin/env bash
# Installs what is missing, then configures, builds and runs every test through CTest.
# Usage: scripts/test.sh [dev|asan|release]   (default: dev)
set -euo pipefail

preset="${1:-dev}"
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
