#!/usr/bin/env bash
# Renders magnifier.svg into the program's icon images:
#   magnifier-16.png, magnifier-32.png, magnifier-48.png  (RGBA, for the window and the UI)
#   phonatlas.ico  (Windows program icon: 48, 32 and 16 pixels at 4, then 8, then 32 bits per pixel)
#   magnifier.ico  (Windows picture beside the search box: 48, 32 and 16 pixels at 32 bits)
#
# Needs the Debian packages librsvg2-bin (rsvg-convert), imagemagick (convert) and
# icoutils (icotool).
#
# These files are committed next to the drawing, so building the program never needs these
# tools. Run this again after changing magnifier.svg and commit the results.
# It can be run from any directory.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

for tool in rsvg-convert:librsvg2-bin convert:imagemagick icotool:icoutils; do
    if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
        echo "make-icons.sh: ${tool%%:*} not found (apt-get install ${tool#*:})" >&2
        exit 1
    fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

sizes=(48 32 16) # the order of the images in each icon file
for size in "${sizes[@]}"; do
    rsvg-convert --width="$size" --height="$size" --format=png \
        --output="$here/magnifier-$size.png" "$here/magnifier.svg"
done

# The 4- and 8-bit images have no alpha channel, only a mask: a pixel under half opacity is
# masked out (and black, so that it leaves the screen unchanged), every other pixel is opaque.
# The masked pixels take one palette entry, so the visible ones get 15 or 255 colours. Without
# dithering, which would only speckle images this small (at 8 bits this drawing keeps its exact
# colours).
palette_image() { # SIZE COLOURS OUTPUT
    convert "$here/magnifier-$1.png" -channel A -threshold 50% +channel \
        -background black -alpha background +dither -colors "$2" "png32:$3"
}

# icotool keeps a greater depth than asked, with only a warning, when the colours do not fit.
icotool_create() { # OUTPUT [--bit-depth=N IMAGE]...
    local output="$1"
    shift
    icotool --create --output="$output" "$@" 2>"$work/icotool.log"
    if [ -s "$work/icotool.log" ]; then
        cat "$work/icotool.log" >&2
        echo "make-icons.sh: icotool could not write $output as asked" >&2
        exit 1
    fi
}

program_icon=()
magnifier_icon=()
for size in "${sizes[@]}"; do
    palette_image "$size" 15 "$work/4-$size.png"
    program_icon+=(--bit-depth=4 "$work/4-$size.png")
done
for size in "${sizes[@]}"; do
    palette_image "$size" 255 "$work/8-$size.png"
    program_icon+=(--bit-depth=8 "$work/8-$size.png")
done
for size in "${sizes[@]}"; do
    program_icon+=(--bit-depth=32 "$here/magnifier-$size.png")
    magnifier_icon+=(--bit-depth=32 "$here/magnifier-$size.png")
done
icotool_create "$here/phonatlas.ico" "${program_icon[@]}"
icotool_create "$here/magnifier.ico" "${magnifier_icon[@]}"

echo "Wrote magnifier-16.png, magnifier-32.png, magnifier-48.png, phonatlas.ico and magnifier.ico" \
    "in $here"
