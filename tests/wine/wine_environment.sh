# SPDX-License-Identifier: MIT
# Sourced: points Wine at the private prefix and display of WINE-DIR.
#   source wine_environment.sh WINE-DIR
# Wine's loaders are called directly, each for programs of its own architecture (see
# phonatlas_wine_loader): where the kernel cannot run 32-bit code but the 32-bit loader is
# installed, the `wine` wrapper would pick that one and fail. Wine's own programs (wineboot, reg,
# start) run 64-bit, as on 64-bit Windows; with the 32-bit loader installed, the prefix is a WoW64
# one: both Program Files folders and both registry views.
export PHONATLAS_WINE=/usr/lib/wine/wine64
export PHONATLAS_WINE32=/usr/lib/wine/wine
export PHONATLAS_WINESERVER=/usr/lib/wine/wineserver
phonatlas_wine_dir="$(realpath -m "$1")"
export WINEPREFIX="$phonatlas_wine_dir/prefix"
export WINEDEBUG=-all
# No download of Mono or Gecko, and no desktop menu entries written outside the prefix; then
# the caller's own, as a test that prefers native DLLs asks for.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ -n "${PHONATLAS_WINEDLLOVERRIDES:-}" ]; then
    WINEDLLOVERRIDES="$WINEDLLOVERRIDES;$PHONATLAS_WINEDLLOVERRIDES"
fi
if [ -s "$phonatlas_wine_dir/display" ]; then
    DISPLAY="$(cat "$phonatlas_wine_dir/display")"
    export DISPLAY
fi

# Prints the path of PROGRAM, and of a Wine program named without a path (reg, start, rundll32)
# its path in system32. Named bare, Wine's loader starts such a program through start.exe and
# ShellExecuteEx: one more process, and a step that now and then fails under load
# ("ShellExecuteEx failed: Internal error") before the program has even started.
phonatlas_wine_program() { # PROGRAM
    if [[ "$1" =~ ^[A-Za-z0-9_]+$ ]]; then
        echo "C:\\windows\\system32\\$1.exe"
    else
        echo "$1"
    fi
}

# Prints the loader for PROGRAM, a path on this machine or on the prefix's drive C:, by the
# machine field of its PE header (at the offset that the DOS header keeps at 0x3C): 0x014c is
# 32-bit x86. Anything else, a Wine program named without a path among them, runs 64-bit.
phonatlas_wine_loader() { # PROGRAM
    local file="$1" offset machine
    if [[ "$file" =~ ^[Cc]:\\ ]]; then
        file="$WINEPREFIX/drive_c/${file:3}"
        file="${file//\\//}"
    fi
    if [ -f "$file" ]; then
        offset="$(od -An -tu4 -j60 -N4 "$file" 2>/dev/null | tr -d ' ')"
        if [ -n "$offset" ]; then
            machine="$(od -An -tx2 -j$((offset + 4)) -N2 "$file" 2>/dev/null | tr -d ' ')"
            if [ "$machine" = "014c" ]; then
                echo "$PHONATLAS_WINE32"
                return
            fi
        fi
    fi
    echo "$PHONATLAS_WINE"
}
