#pragma once

#include <QColor>

// How far apart two colours stand for the eye: the ratio of their relative luminances, each
// plus 0.05, the lighter over the darker (from 1 for equal colours to 21 for black on white).
double contrastRatio(const QColor &first, const QColor &second);

// Text in `preferred` where it stands out from `background` by at least `minimumContrast`;
// otherwise `preferred` mixed with white (or, where white cannot reach it, with black) just far
// enough to reach it, so that the colour keeps what hue it can. Where neither can, the one of
// white and black that comes closer.
QColor readableTextColor(const QColor &preferred, const QColor &background,
                         double minimumContrast = 4.5);
