// SPDX-License-Identifier: MIT
#include "text_contrast.h"

phonatlas::Rgb toRgb(const QColor &color) {
    // A QColor may be held in another model, such as HSV, so it is converted before its components
    // are read; alpha is dropped.
    const QColor rgb = color.toRgb();
    return {rgb.red(), rgb.green(), rgb.blue()};
}

QColor toQColor(phonatlas::Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

double contrastRatio(const QColor &first, const QColor &second) {
    return phonatlas::contrastRatio(toRgb(first), toRgb(second));
}

// The result is built from three components alone, so it is opaque even where `preferred` was not.
QColor readableTextColor(const QColor &preferred, const QColor &background,
                         double minimumContrast) {
    return toQColor(
        phonatlas::readableTextColour(toRgb(preferred), toRgb(background), minimumContrast));
}
