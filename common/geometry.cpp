// SPDX-License-Identifier: MIT
#include "common/geometry.h"

#include <algorithm>
#include <cmath>

namespace phonatlas::layout {

namespace {

int centredAlong(int ownerStart, int ownerLength, int length, int areaStart, int areaLength) {
    const int centred = ownerStart + (ownerLength - length) / 2;
    return std::max(areaStart, std::min(centred, areaStart + areaLength - length));
}

bool isScale(double factor) {
    return std::isfinite(factor) && factor > 0;
}

} // namespace

int scaled(int value, int multiplier, int divider) {
    return static_cast<int>(std::lround(static_cast<double>(value) * multiplier / divider));
}

int fontHeightAt(int pixelsPerInch, int designHeight) {
    // However small the factor, the text keeps a height.
    return std::max(scaled(designHeight, pixelsPerInch, designPixelsPerInch), 1);
}

Scale layoutScale(int measuredTextHeight) {
    if (measuredTextHeight <= 0 || measuredTextHeight == designTextHeight) {
        return {};
    }
    return {measuredTextHeight, designTextHeight};
}

double wholeScaleFactor(double factor) {
    return isScale(factor) ? std::max(1.0, std::floor(factor + 1e-6)) : 1;
}

int scalingResolution(const ScaleSettings &settings, const ToolkitScale &toolkit) {
    const double factor = isScale(settings.factor) ? settings.factor : 1;
    // With a factor for the screen: the scale over what the toolkit draws, however it came to
    // that (the factors' whole parts, or the text resolution's whole multiples where it takes no
    // factor for any screen, as when each it is given is 1). Without: what the toolkit leaves of
    // the text resolution, and the factor beyond its whole part.
    const double remaining =
        settings.screenFactor && isScale(*settings.screenFactor)
            ? designPixelsPerInch * *settings.screenFactor * factor / toolkit.devicePixelRatio
            : toolkit.textResolution * factor / wholeScaleFactor(factor);
    return static_cast<int>(std::lround(remaining));
}

std::optional<int> valueColumnWidth(int clientWidth, int nameWidth, int valueWidth) {
    const int available = clientWidth - 2 * gridLineWidth;
    if (nameWidth + valueWidth == available) {
        return std::nullopt;
    }
    const int wanted = std::max(available - nameWidth, 0);
    if (wanted == valueWidth) {
        return std::nullopt;
    }
    return wanted;
}

Rect centredOn(const Rect &owner, int width, int height, const Rect &workArea) {
    return {centredAlong(owner.left, owner.width, width, workArea.left, workArea.width),
            centredAlong(owner.top, owner.height, height, workArea.top, workArea.height), width,
            height};
}

} // namespace phonatlas::layout
