#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the eight downloads of the checked-out commit twice and compares them byte for byte: both
# Phonatlas.exe files, both zips, both installers, the .deb and the package of its debug symbols.
# The two builds differ in all a builder may: the folder (name and depth), the time (the second
# starts when the first ends), the user (run as root, the second builds as nobody), the umask, the
# locale, the time zone, and SOURCE_DATE_EPOCH (unset in the first, so the date comes from the
# commit; set to that date in the second). The first build is the source tree's own build trees,
# made as they were (with only what is missing or out of date built now), where the source tree
# holds the commit unchanged; otherwise a clone of the commit, under umask 022, C.UTF-8 and UTC.
# The second builds from a clone, and only what the downloads need (build_downloads.sh). On a
# difference, prints what diffoscope says about it. Uncommitted changes are not built.
#
#   reproducible_downloads.sh SOURCE_DIR WORK_DIR [JOBS]
set -euo pipefail

source_dir="$1"
work_dir="$2"
jobs="${3:-2}"
presets=(win64 win32 release)
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

commit="$(git -C "$source_dir" rev-parse HEAD)"
commit_date="$(git -C "$source_dir" log -1 --format=%ct "$commit")"
own_trees=yes
if [ -n "$(git -C "$source_dir" status --porcelain --untracked-files=no)" ]; then
    echo "note: $source_dir has uncommitted changes; this compares builds of the commit $commit"
    own_trees=""
fi

# The second build runs as another user where this one may become one (as root: nobody).
other_user=""
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
    other_user=65534
else
    echo "note: not root, so both builds run as $(id -un)"
fi

# Clones the commit into DIR and builds its downloads there, under the umask, locale, time zone
# and SOURCE_DATE_EPOCH given (an empty one is left unset), as the user id given (empty: this one).
build() { # DIR UMASK LOCALE TIME_ZONE SOURCE_DATE_EPOCH USER_ID
    local dir="$1" as_user=()
    git clone --quiet --shared --no-checkout "$source_dir" "$dir"
    git -C "$dir" checkout --quiet --detach "$commit"
    if [ -n "$6" ]; then
        mkdir -p "$dir.home"
        chown -R "$6:$6" "$dir" "$dir.home"
        as_user=(setpriv "--reuid=$6" "--regid=$6" --clear-groups env "HOME=$dir.home")
    fi
    echo "building in $dir: user $(id -un "${6:-$(id -u)}" 2>/dev/null || echo "$6"), umask $2," \
        "LC_ALL=$3, TZ=$4, SOURCE_DATE_EPOCH=${5:-(unset)}"
    (
        cd "$dir"
        umask "$2"
        export LC_ALL="$3" TZ="$4"
        if [ -n "$5" ]; then
            export SOURCE_DATE_EPOCH="$5"
        else
            unset SOURCE_DATE_EPOCH
        fi
        "${as_user[@]}" bash "$here/build_downloads.sh" "$jobs" "${presets[@]}"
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
            build-release/phonatlas_*.deb build-release/phonatlas-dbgsym_*.ddeb
    )
}

rm -rf "$work_dir"
mkdir -p "$work_dir"
second="$work_dir/second-build/in/a/deeper/folder/src"
if [ -n "$own_trees" ]; then
    first="$source_dir"
    echo "first build: the build trees of $source_dir, brought up to date"
    (cd "$first" && bash "$here/build_downloads.sh" "$jobs" "${presets[@]}") || {
        echo "FAILED: bringing the build trees of $first up to date; its logs:" >&2
        tail -n 40 "$first"/build-*.log >&2
        exit 1
    }
else
    first="$work_dir/a/phonatlas"
    build "$first" 022 C.UTF-8 UTC "" ""
fi
build "$second" 077 C Pacific/Chatham "$commit_date" "$other_user"

mapfile -t files < <(downloads "$first")
if [ ${#files[@]} -ne 8 ]; then
    echo "FAILED: expected 8 downloads in $first, found ${#files[@]}: ${files[*]}" >&2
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
