# Sourced: points Wine at the private prefix and display of WINE-DIR.
#   source wine_environment.sh WINE-DIR
# The 64-bit loader is called directly: where the 32-bit one is installed but the kernel cannot
# run 32-bit code, the `wine` wrapper picks it and fails.
export PHONATLAS_WINE=/usr/lib/wine/wine64
export PHONATLAS_WINESERVER=/usr/lib/wine/wineserver
export WINEPREFIX="$1/prefix"
export WINEDEBUG=-all
# No download of Mono or Gecko, and no desktop menu entries written outside the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ -s "$1/display" ]; then
    DISPLAY="$(cat "$1/display")"
    export DISPLAY
fi
