# SPDX-License-Identifier: MIT
"""Colours as the X server shows them: a link's caption read back pixel by pixel, and how far
apart two colours stand for the eye."""

import collections
import subprocess

from support import TIMEOUT, Failure


def screen_pixels(x, y, width, height):
    """The screen's pixels in that rectangle, rows of (r, g, b), read with ImageMagick's import."""
    shot = subprocess.run(["import", "-silent", "-window", "root", "-crop",
                           f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8", "ppm:-"],
                          capture_output=True, timeout=TIMEOUT)
    if shot.returncode != 0:
        raise Failure(f"cannot read the screen: {shot.stderr.decode(errors='replace').strip()}")
    data = shot.stdout
    fields = []
    position = 0
    while len(fields) < 4:  # P6, width, height, maximum value; each followed by white space
        while data[position:position + 1].isspace():
            position += 1
        start = position
        while not data[position:position + 1].isspace():
            position += 1
        fields.append(data[start:position])
    position += 1
    shot_width, shot_height = int(fields[1]), int(fields[2])
    pixels = data[position:position + shot_width * shot_height * 3]
    return [[tuple(pixels[(row * shot_width + column) * 3:(row * shot_width + column) * 3 + 3])
             for column in range(shot_width)] for row in range(shot_height)]


def drawn_link(rows):
    """(ink, background) of a drawn link: the background is the colour of most pixels, the ink
    the most common colour of the row with the most other pixels, which is the underline, drawn
    in the caption's own colour in full."""
    background = collections.Counter(p for row in rows for p in row).most_common(1)[0][0]
    underline = max(rows, key=lambda row: sum(p != background for p in row))
    ink = collections.Counter(p for p in underline if p != background).most_common(1)
    if not ink:
        raise Failure("the link shows no caption")
    return ink[0][0], background


def contrast_ratio(first, second):
    """The ratio of the two colours' relative luminances, each plus 0.05, lighter over darker."""
    def luminance(colour):
        def linear(channel):
            c = channel / 255
            return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
        r, g, b = (linear(c) for c in colour)
        return 0.2126 * r + 0.7152 * g + 0.0722 * b

    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)
