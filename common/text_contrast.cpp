// SPDX-License-Identifier: MIT
#include "common/text_contrast.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace phonatlas {

namespace {

constexpr double minimumLinkContrast = 4.5;

// Each channel value's linear light under the sRGB transfer function, the value encoded as
// 0 to 1 and divided by 12.92 up to 0.04045, above that ((value + 0.055) / 1.055) raised to
// 2.4. Worked out ahead (make-text-contrast-channels.py writes the table), exactly as that
// formula gives it, because raising to a power at run time would bring the maths library's
// pages into the start-up.
#include "common/text_contrast_channels.inc"
static_assert(std::size(linearChannels) == 256);

double relativeLuminance(Rgb colour) {
    return 0.2126 * linearChannels[colour.red] + 0.7152 * linearChannels[colour.green] +
           0.0722 * linearChannels[colour.blue];
}

// Multiplies before dividing, so the integer division drops less than one unit per channel,
// towards `from`; step == steps gives exactly `to`.
Rgb mixed(Rgb from, Rgb to, int step, int steps) {
    const auto channel = [&](int a, int b) {
        return a + (b - a) * step / steps;
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

} // namespace

double contrastRatio(Rgb first, Rgb second) {
    const double a = relativeLuminance(first) + 0.05;
    const double b = relativeLuminance(second) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

Rgb readableTextColour(Rgb preferred, Rgb background, double minimumContrast) {
    if (contrastRatio(preferred, background) >= minimumContrast) {
        return preferred;
    }
    constexpr Rgb white{255, 255, 255};
    constexpr Rgb black{0, 0, 0};
    // The end with the higher contrast is tried first, white on a tie.
    const bool darkBackground =
        contrastRatio(white, background) >= contrastRatio(black, background);
    for (const Rgb end : darkBackground ? std::array{white, black} : std::array{black, white}) {
        // Past this check the loop below is sure to return, since its last step is the end itself.
        if (contrastRatio(end, background) < minimumContrast) {
            continue;
        }
        // Each channel moves towards the end in whole steps, so the luminance moves steadily
        // towards the end's and the first mix that reads is the closest to the preferred colour.
        constexpr int steps = 255;
        const bool lighter = relativeLuminance(end) > relativeLuminance(background);
        for (int step = 1; step <= steps; ++step) {
            const Rgb candidate = mixed(preferred, end, step, steps);
            const bool onEndSide =
                (relativeLuminance(candidate) > relativeLuminance(background)) == lighter;
            if (onEndSide && contrastRatio(candidate, background) >= minimumContrast) {
                return candidate;
            }
        }
    }
    // Reached only for a minimum that neither end meets. White's and black's ratios multiply to
    // 21, so the better one is at least about 4.58 and a minimum of 4.5 never gets here.
    return darkBackground ? white : black;
}

Rgb linkTextColour(Rgb own, Rgb background, Rgb schemeLink) {
    if (contrastRatio(own, background) >= minimumLinkContrast) {
        return own;
    }
    if (contrastRatio(schemeLink, background) >= minimumLinkContrast) {
        return schemeLink;
    }
    return readableTextColour(own, background, minimumLinkContrast);
}

} // namespace phonatlas
