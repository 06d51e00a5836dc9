#!/bin/sh
# Whole-process start-up of Phonatlas against a bare Qt Widgets window, both up to their first
# paint, on one private X server: wall time with hyperfine, peak memory with GNU time.
#
#   benchmarks/startup.sh BUILD_DIR [RUNS]
#
# BUILD_DIR is a Release build with startup_probe_phonatlas and startup_probe_bare built.
# Needs: xvfb-run (xvfb), hyperfine, /usr/bin/time (time).
set -eu

if [ "${PHONATLAS_STARTUP_ON_XVFB:-}" != 1 ]; then
    if [ $# -lt 1 ]; then
        echo "usage: $0 BUILD_DIR [RUNS]" >&2
        exit 2
    fi
    for tool in xvfb-run hyperfine /usr/bin/time; do
        command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 1; }
    done
    # One X server for every run: starting one per run would cost more than what is measured.
    PHONATLAS_STARTUP_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

probes=$(cd "$1/benchmarks" && pwd)
runs=${2:-30}
phonatlas="$probes/startup_probe_phonatlas"
bare="$probes/startup_probe_bare"
for probe in "$phonatlas" "$bare"; do
    [ -x "$probe" ] || { echo "$0: $probe is not built" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work" # keeps Qt from warning about it on every run

# The bare window takes the main window's size as it comes out on this display.
size=$("$phonatlas" --print-size)
echo "Display $DISPLAY; window size ${size}; $runs runs each"

hyperfine --shell=none --warmup 5 --runs "$runs" --export-csv "$work/times.csv" \
    --command-name bare-qt "'$bare' $size" \
    --command-name phonatlas "'$phonatlas'"

# Peak resident set size (KiB) over RUNS runs; the median is reported.
peak() {
    i=0
    while [ "$i" -lt "$runs" ]; do
        /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>&1
        cat "$work/rss"
        i=$((i + 1))
    done | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
bare_kib=$(peak "$bare" "$size")
phonatlas_kib=$(peak "$phonatlas")

awk -F, -v bare_kib="$bare_kib" -v phonatlas_kib="$phonatlas_kib" '
    NR > 1 { mean[$1] = $2 * 1000; sd[$1] = $3 * 1000; median[$1] = $4 * 1000 }
    END {
        printf "\n%-10s %9s %8s %10s %14s\n", "", "mean ms", "sd ms", "median ms", "peak RSS KiB"
        split("bare-qt phonatlas", names, " ")
        for (n = 1; n <= 2; ++n) {
            c = names[n]
            printf "%-10s %9.1f %8.1f %10.1f %14d\n", c, mean[c], sd[c], median[c], (c == "bare-qt") ? bare_kib : phonatlas_kib
        }
        printf "%-10s %9.2f %8s %10.2f %14.2f\n", "ratio", mean["phonatlas"] / mean["bare-qt"], "", median["phonatlas"] / median["bare-qt"], phonatlas_kib / bare_kib
    }' "$work/times.csv"
