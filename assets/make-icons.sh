#!/usr/bin/env bash
# Renders magnifier.svg into the program's icon images:
#   magnifier-16.png, magnifier-32.png, magnifier-48.png  (RGBA, for the window and the UI)
#   phonatlas.ico  (Windows program icon: 48, 32 and 16 pixels at 4, 8 and 32 bits per pixel)
#   magnifier.ico  (Windows picture beside the search box: 48, 32 and 16 pixels at 32 bits)
#
# Needs the Debian packages librsvg2-bin (rsvg-convert) and python3; make_ico.py uses
# only the Python standard library.
#
# The PNG and ICO files are committed next to the drawing, so building the program never
# needs these tools. Run this again after changing magnifier.svg and commit the results.
# It can be run from any directory.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

for tool in rsvg-convert python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "make-icons.sh: $tool not found (apt-get install librsvg2-bin python3)" >&2
        exit 1
    fi
done

for size in 16 32 48; do
    rsvg-convert --width="$size" --height="$size" --format=png \
        --output="$here/magnifier-$size.png" "$here/magnifier.svg"
done

images=("$here/magnifier-48.png" "$here/magnifier-32.png" "$here/magnifier-16.png")
python3 "$here/make_ico.py" --depths=4,8,32 "$here/phonatlas.ico" "${images[@]}"
python3 "$here/make_ico.py" --depths=32 "$here/magnifier.ico" "${images[@]}"

echo "Wrote magnifier-16.png, magnifier-32.png, magnifier-48.png, phonatlas.ico and magnifier.ico in $here"
