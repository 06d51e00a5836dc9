#include "text_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

double linearChannel(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor &color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

QColor mixed(const QColor &from, const QColor &to, int step, int steps) {
    const auto channel = [&](int a, int b) {
        return a + (b - a) * step / steps;
    };
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

} // namespace

double contrastRatio(const QColor &first, const QColor &second) {
    const double a = relativeLuminance(first) + 0.05;
    const double b = relativeLuminance(second) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

QColor readableTextColor(const QColor &preferred, const QColor &background,
                         double minimumContrast) {
    if (contrastRatio(preferred, background) >= minimumContrast) {
        return preferred;
    }
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const bool darkBackground =
        contrastRatio(white, background) >= contrastRatio(black, background);
    for (const QColor &end : darkBackground ? std::array{white, black} : std::array{black, white}) {
        if (contrastRatio(end, background) < minimumContrast) {
            continue;
        }
        // Each channel moves towards the end in whole steps, so the luminance moves steadily
        // towards the end's and the first mix that reads is the closest to the preferred colour.
        constexpr int steps = 255;
        const bool lighter = relativeLuminance(end) > relativeLuminance(background);
        for (int step = 1; step <= steps; ++step) {
            const QColor candidate = mixed(preferred, end, step, steps);
            const bool onEndSide =
                (relativeLuminance(candidate) > relativeLuminance(background)) == lighter;
            if (onEndSide && contrastRatio(candidate, background) >= minimumContrast) {
                return candidate;
            }
        }
    }
    return darkBackground ? white : black;
}
