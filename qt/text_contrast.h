// SPDX-License-Identifier: MIT
#pragma once

#include "common/text_contrast.h"

#include <QColor>

// The contrast rules of common/text_contrast.h for Qt's colours.
phonatlas::Rgb toRgb(const QColor &color);
QColor toQColor(phonatlas::Rgb colour);

double contrastRatio(const QColor &first, const QColor &second);
QColor readableTextColor(const QColor &preferred, const QColor &background,
                         double minimumContrast = 4.5);
