#!/usr/bin/env bash
# Fuzzes the code search under AddressSanitizer and UndefinedBehaviorSanitizer, and fails on any
# finding: a crash, a leak, an input that runs longer than 10 seconds, or a result unlike the
# fuzzer's reference scan. The fuzzer starts from a copy of the seed corpus in the build
# directory, so that the inputs it learns grow there, over later runs too, and never in the
# repository. A finding is saved under build-fuzz/findings/ to be run again by passing its file
# to build-fuzz/fuzz/code_search_fuzzer.
# Texts up to 1 MB are tried; libFuzzer still starts with short inputs and lets them grow
# (-len_control), so that the first seconds are spent where most faults are.
# Usage: scripts/fuzz.sh [seconds]   (default: 60)
set -euo pipefail

seconds="${1:-60}"
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh
cmake --preset fuzz
cmake --build --preset fuzz --target code_search_fuzzer

corpus=build-fuzz/corpus
findings=build-fuzz/findings
mkdir -p "$corpus" "$findings"
cp fuzz/corpus/* "$corpus"/
build-fuzz/fuzz/code_search_fuzzer -max_total_time="$seconds" -timeout=10 -max_len=1048576 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$corpus"
