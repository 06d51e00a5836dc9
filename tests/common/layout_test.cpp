// SPDX-License-Identifier: MIT
#include "common/layout.h"

#include <gtest/gtest.h>

namespace {

using phonatlas::layout::scaled;

TEST(Scaled, RoundsToTheNearestIntegerWithHalvesAwayFromZero) {
    EXPECT_EQ(scaled(241, 13, 13), 241);
    EXPECT_EQ(scaled(-11, 120, 96), -14); // the window font at 120 dpi
    EXPECT_EQ(scaled(241, 14, 13), 260);  // 259.54
    EXPECT_EQ(scaled(13, 15, 10), 20);    // 19.5
    EXPECT_EQ(scaled(-13, 15, 10), -20);  // -19.5
    EXPECT_EQ(scaled(261, 16, 13), 321);  // 321.23: the client width at 120 dpi
}

TEST(Layout, TheListFillsTheWindowBetweenTheSearchBoxAndTheLinks) {
    using namespace phonatlas::layout;
    // The list's right edge lines up with the search box's, and the links sit below it.
    EXPECT_EQ(valueListEditor1.left + valueListEditor1.width, edit1.left + edit1.width);
    EXPECT_LT(valueListEditor1.top + valueListEditor1.height, label2.top);
    EXPECT_LE(label3.top + label3.height, clientHeight);
}

} // namespace
