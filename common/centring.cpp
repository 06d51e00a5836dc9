// SPDX-License-Identifier: MIT
#include "common/centring.h"

#include <algorithm>

namespace phonatlas::layout {

namespace {

// Works out each axis separately, centring on the owner first and then clamping to the work area.
int centredAlong(int ownerStart, int ownerLength, int length, int areaStart, int areaLength) {
    const int centred = ownerStart + (ownerLength - length) / 2;
    // The area's start is applied last, so it wins: a length of 120 in an area from 0 to 100 gives
    // at most -20, then 0.
    return std::max(areaStart, std::min(centred, areaStart + areaLength - length));
}

} // namespace

Rect centredOn(const Rect &owner, int width, int height, const Rect &workArea) {
    return {centredAlong(owner.left, owner.width, width, workArea.left, workArea.width),
            centredAlong(owner.top, owner.height, height, workArea.top, workArea.height), width,
            height};
}

} // namespace phonatlas::layout
