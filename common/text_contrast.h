// SPDX-License-Identifier: MIT
#pragma once

// How well text reads against its background, and the colour that makes a link read on any
// colour scheme.
namespace phonatlas {

struct Rgb {
    int red = 0; // each 0 to 255
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// 0xRRGGBB as one colour.
constexpr Rgb rgb(unsigned value) {
    return {static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>(value & 0xFF)};
}

// How far apart two colours stand for the eye: the ratio of their relative luminances, each
// plus 0.05, the lighter over the darker (from 1 for equal colours to 21 for black on white).
double contrastRatio(Rgb first, Rgb second);

// Text in `preferred` where it stands out from `background` by at least `minimumContrast`;
// otherwise `preferred` mixed with white (or, where white cannot reach it, with black) just far
// enough to reach it, so that the colour keeps what hue it can. Where neither can, the one of
// white and black that comes closer.
Rgb readableTextColour(Rgb preferred, Rgb background, double minimumContrast = 4.5);

// A link's text: its own colour where that reads against the window's background, as navy does
// on a light scheme; else the colour scheme's own link colour where that reads, as a
// high-contrast scheme's does; else its own colour lightened or darkened just enough to read.
Rgb linkTextColour(Rgb own, Rgb background, Rgb schemeLink);

} // namespace phonatlas
