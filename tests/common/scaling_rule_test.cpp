// SPDX-License-Identifier: MIT
#include "common/scaling_rule.h"

#include <gtest/gtest.h>

namespace {

using phonatlas::layout::fontHeightAt;
using phonatlas::layout::layoutScale;
using phonatlas::layout::Scale;

TEST(ScalingRule, ScalesTheWindowFontWithTheResolution) {
    EXPECT_EQ(fontHeightAt(96, 11), 11);
    EXPECT_EQ(fontHeightAt(120, 11), 14); // 13.75
    EXPECT_EQ(fontHeightAt(144, 11), 17); // 16.5, halves away from zero
    EXPECT_EQ(fontHeightAt(192, 11), 22);
    EXPECT_EQ(fontHeightAt(120, 19), 24); // 23.75: the search box's own font
    EXPECT_EQ(fontHeightAt(1, 11), 1);    // a tiny factor still leaves text to measure
}

struct MeasuredCase {
    int textHeight;
    Scale scale;
};

class LayoutScale : public testing::TestWithParam<MeasuredCase> {};

TEST_P(LayoutScale, ScalesByTheMeasuredHeightOverThirteenUnlessItIsThirteen) {
    EXPECT_EQ(layoutScale(GetParam().textHeight), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, LayoutScale,
    testing::Values(MeasuredCase{13, {1, 1}},   // as designed, at any resolution
                    MeasuredCase{16, {16, 13}}, // Tahoma at 120 pixels per inch
                    MeasuredCase{12, {12, 13}}, // a lower face at 96 still scales
                    MeasuredCase{15, {15, 13}}, // a higher face at 96 too
                    MeasuredCase{0, {1, 1}},    // no text drawn: nothing to scale by
                    MeasuredCase{-3, {1, 1}}));

TEST(ScalingRule, ScalesEachValueRoundedToTheNearestInteger) {
    const Scale scale = layoutScale(16);
    EXPECT_EQ(scale(261), 321); // 321.23: the client width at 120 pixels per inch
    EXPECT_EQ(scale(160), 197); // 196.92
    EXPECT_EQ(Scale{}(241), 241);
}

} // namespace
