#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes the code search under AddressSanitizer and UndefinedBehaviorSanitizer, and fails on any
# finding: a crash, a leak, an input that runs longer than 10 seconds, or a result unlike the
# fuzzer's reference scan. The fuzzer starts from a copy of the seed corpus in the build
# directory, so that the inputs it learns grow there, over later runs too, and never in the
# repository. A finding is saved under build-fuzz/findings/ to be run again by passing its file
# to build-fuzz/fuzz/code_search_fuzzer.
# Texts up to 1 MB are tried: libFuzzer's own inputs start short and grow (-len_control), and
# the fuzzer doubles some inputs' text up to 1 MB itself; an input is picked less often the
# longer it runs (-entropic_scale_per_exec_time), so the megabyte texts do not take the minute.
# Usage: scripts/fuzz.sh [seconds]   (default: 60)
set -euo pipefail

seconds="${1:-60}"
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh fuzz
cmake --preset fuzz
cmake --build --preset fuzz --target code_search_fuzzer

corpus=build-fuzz/corpus
findings=build-fuzz/findings
mkdir -p "$corpus" "$findings"
cp fuzz/corpus/* "$corpus"/
build-fuzz/fuzz/code_search_fuzzer -max_total_time="$seconds" -timeout=10 -max_len=1048576 \
    -entropic_scale_per_exec_time=1 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$corpus"
