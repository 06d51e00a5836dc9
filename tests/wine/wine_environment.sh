# Sourced: points Wine at the private prefix and display of WINE-DIR.
#   source wine_environment.sh WINE-DIR
# The 64-bit loader is called directly: where the 32-bit one is installed but the kernel cannot
# run 32-bit code, the `wine` wrapper picks it and fails.
export PHONATLAS_WINE=/usr/lib/wine/wine64
export PHONATLAS_WINESERVER=/usr/lib/wine/wineserver
phonatlas_wine_dir="$(realpath -m "$1")"
export WINEPREFIX="$phonatlas_wine_dir/prefix"
export WINEDEBUG=-all
# No download of Mono or Gecko, and no desktop menu entries written outside the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ -s "$phonatlas_wine_dir/display" ]; then
    DISPLAY="$(cat "$phonatlas_wine_dir/display")"
    export DISPLAY
fi
