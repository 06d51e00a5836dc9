#!/usr/bin/env bash
# Builds the seven downloads of the checked-out commit twice and compares them byte for byte:
# both Phonatlas.exe files, both zips, both installers and the .deb. The two builds differ in all
# a builder may: the folder (name and depth), the time (the second starts when the first ends),
# the umask, the locale, the time zone, and SOURCE_DATE_EPOCH (unset in the first, so the date
# comes from the commit; set to that date in the second). Each builds from a clone of the commit
# with the presets, and only what the downloads need: the program of the win64, win32 and release
# presets, then cpack with each build tree's configuration, as the package step runs it. On a
# difference, prints what diffoscope says about it. Uncommitted changes are not built.
#
#   reproducible_downloads.sh SOURCE_DIR WORK_DIR [JOBS]
set -euo pipefail

source_dir="$1"
work_dir="$2"
jobs="${3:-2}"
presets=(win64 win32 release)

commit="$(git -C "$source_dir" rev-parse HEAD)"
commit_date="$(git -C "$source_dir" log -1 --format=%ct "$commit")"
if [ -n "$(git -C "$source_dir" status --porcelain --untracked-files=no)" ]; then
    echo "note: $source_dir has uncommitted changes; this compares builds of the commit $commit"
fi

# Clones the commit into DIR and builds its downloads there, under the umask, locale, time zone
# and SOURCE_DATE_EPOCH given (an empty one is left unset).
build() { # DIR UMASK LOCALE TIME_ZONE SOURCE_DATE_EPOCH
    local dir="$1" preset
    git clone --quiet --shared --no-checkout "$source_dir" "$dir"
    git -C "$dir" checkout --quiet --detach "$commit"
    echo "building in $dir: umask $2, LC_ALL=$3, TZ=$4, SOURCE_DATE_EPOCH=${5:-(unset)}"
    (
        cd "$dir"
        umask "$2"
        export LC_ALL="$3" TZ="$4"
        if [ -n "$5" ]; then
            export SOURCE_DATE_EPOCH="$5"
        else
            unset SOURCE_DATE_EPOCH
        fi
        for preset in "${presets[@]}"; do
            cmake --preset "$preset" -DPHONATLAS_BUILD_BENCHMARKS=OFF >"build-$preset.log"
            cmake --build --preset "$preset" --target phonatlas -j "$jobs" >>"build-$preset.log"
            (cd "build-$preset" && cpack --config CPackConfig.cmake) >>"build-$preset.log"
        done
    ) || {
        echo "FAILED: the build in $dir; its logs:" >&2
        tail -n 40 "$dir"/build-*.log >&2
        exit 1
    }
}

# The downloads of one build, relative to its folder.
downloads() { # DIR
    (
        cd "$1"
        ls build-win64/win32/Phonatlas.exe build-win32/win32/Phonatlas.exe \
            build-win64/Phonatlas-*-win64.zip build-win64/Phonatlas-*-win64-setup.exe \
            build-win32/Phonatlas-*-win32.zip build-win32/Phonatlas-*-win32-setup.exe \
            build-release/phonatlas_*.deb
    )
}

rm -rf "$work_dir"
mkdir -p "$work_dir"
first="$work_dir/a/phonatlas"
second="$work_dir/second-build/in/a/deeper/folder/src"
build "$first" 022 C.UTF-8 UTC ""
build "$second" 077 C Pacific/Chatham "$commit_date"

mapfile -t files < <(downloads "$first")
if [ ${#files[@]} -ne 7 ]; then
    echo "FAILED: expected 7 downloads in $first, found ${#files[@]}: ${files[*]}" >&2
    exit 1
fi
identical=0
for file in "${files[@]}"; do
    if cmp -s "$first/$file" "$second/$file"; then
        identical=$((identical + 1))
        echo "identical: $file ($(sha256sum <"$first/$file" | cut -d' ' -f1))"
    else
        echo "DIFFERENT: $file"
        if command -v diffoscope >/dev/null; then
            diffoscope --text - --max-text-report-size 200000 "$first/$file" "$second/$file" || true
        else
            echo "(diffoscope not found: install diffoscope-minimal to see what differs)"
            cmp "$first/$file" "$second/$file" || true
        fi
    fi
done
echo "$identical of ${#files[@]} downloads identical"
[ "$identical" -eq ${#files[@]} ]
