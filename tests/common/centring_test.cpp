// SPDX-License-Identifier: MIT
#include "common/centring.h"

#include <gtest/gtest.h>

namespace {

using phonatlas::layout::centredOn;
using phonatlas::layout::Rect;

// Checks where a box of a given size is placed over its owner: centred, then moved as far as
// needed to stay in the work area. The cases share one work area and differ in the owner's
// rectangle and the box's size.
struct CentringCase {
    const char *name;
    Rect owner;
    int width;
    int height;
    // Only left and top are compared with this; the size must come back as it was asked for, so
    // the cases leave zeros here.
    Rect expected;
};

class Centring : public testing::TestWithParam<CentringCase> {};

TEST_P(Centring, StandsOnTheOwnerWithinTheWorkArea) {
    const Rect workArea{0, 0, 1024, 738}; // a taskbar of 30 pixels below
    const CentringCase &c = GetParam();
    const Rect placed = centredOn(c.owner, c.width, c.height, workArea);
    EXPECT_EQ(placed.left, c.expected.left);
    EXPECT_EQ(placed.top, c.expected.top);
    EXPECT_EQ(placed.width, c.width);
    EXPECT_EQ(placed.height, c.height);
}

// Past the right and bottom edges the box is pushed back to 1024 - 300 = 724 and 738 - 120 = 618.
// A box larger than the work area starts at its top-left corner and runs over the far edges.
INSTANTIATE_TEST_SUITE_P(
    Places, Centring,
    testing::Values(
        // (267 - 177) / 2 = 45 and (285 - 107) / 2 = 89 from the owner's corner.
        CentringCase{"centred", {200, 150, 267, 285}, 177, 107, {245, 239, 0, 0}},
        CentringCase{"oddSizesRoundTowardsTheCorner", {0, 0, 10, 10}, 3, 3, {3, 3, 0, 0}},
        CentringCase{"ownerAtTheTopLeftCorner", {0, 0, 100, 50}, 300, 120, {0, 0, 0, 0}},
        CentringCase{
            "ownerPastTheRightAndTheTaskbar", {900, 700, 263, 281}, 300, 120, {724, 618, 0, 0}},
        CentringCase{"largerThanTheWorkArea", {100, 100, 200, 200}, 2000, 900, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<CentringCase> &info) { return info.param.name; });

} // namespace
