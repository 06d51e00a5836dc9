// SPDX-License-Identifier: MIT
#include "common/text_contrast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using phonatlas::contrastRatio;
using phonatlas::Rgb;
using phonatlas::rgb;

constexpr Rgb navy = rgb(0x000080);

TEST(ContrastRatio, FollowsTheRelativeLuminance) {
    EXPECT_NEAR(contrastRatio(rgb(0x000000), rgb(0xFFFFFF)), 21.0, 0.01);
    EXPECT_NEAR(contrastRatio(navy, rgb(0xFFFFFF)), 16.01, 0.01);
    EXPECT_NEAR(contrastRatio(navy, rgb(0xD4D0C8)), 10.41, 0.01); // the classic button face
    EXPECT_DOUBLE_EQ(contrastRatio(navy, navy), 1.0);
}

// The sRGB transfer function, which the rule takes from a table made ahead.
double linearLight(int channel) {
    const double encoded = channel / 255.0;
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

TEST(ContrastRatio, WeighsEachChannelValuesLinearLight) {
    constexpr Rgb black{};
    for (int value = 0; value <= 255; ++value) {
        SCOPED_TRACE(value);
        EXPECT_DOUBLE_EQ(contrastRatio({value, 0, 0}, black),
                         (0.2126 * linearLight(value) + 0.05) / 0.05);
        EXPECT_DOUBLE_EQ(contrastRatio({0, value, 0}, black),
                         (0.7152 * linearLight(value) + 0.05) / 0.05);
        EXPECT_DOUBLE_EQ(contrastRatio({0, 0, value}, black),
                         (0.0722 * linearLight(value) + 0.05) / 0.05);
    }
}

struct SchemeCase {
    const char *name;
    Rgb background;
    Rgb schemeLink;
    Rgb expected; // nothing but a readable mix of navy, where its channels are given as -1
};

class LinkTextColour : public testing::TestWithParam<SchemeCase> {};

TEST_P(LinkTextColour, ReadsAtLeastFourAndAHalfToOneOnEveryScheme) {
    const SchemeCase &scheme = GetParam();
    const Rgb link = phonatlas::linkTextColour(navy, scheme.background, scheme.schemeLink);
    EXPECT_GE(contrastRatio(link, scheme.background), 4.5);
    if (scheme.expected.red >= 0) {
        EXPECT_EQ(link, scheme.expected);
    } else {
        EXPECT_NE(link, navy);
        EXPECT_NE(link, scheme.schemeLink);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, LinkTextColour,
    testing::Values(
        // Navy reads on the light schemes and stays.
        SchemeCase{"classic", rgb(0xD4D0C8), rgb(0x0066CC), navy},
        SchemeCase{"white", rgb(0xF0F0F0), rgb(0x0066CC), navy},
        // High-contrast schemes: their own link colour reads and is taken.
        SchemeCase{"highContrastBlack", rgb(0x000000), rgb(0xFFFF00), rgb(0xFFFF00)},
        SchemeCase{"highContrastWhite", rgb(0xFFFFFF), rgb(0x00009F), navy},
        SchemeCase{"aquatic", rgb(0x202020), rgb(0x75E9FC), rgb(0x75E9FC)},
        // A dark scheme whose link colour does not read either: navy lightened until it does.
        SchemeCase{"darkWithDimLink", rgb(0x353535), rgb(0x2A82DA), {-1, -1, -1}},
        SchemeCase{"blackWithNavyLink", rgb(0x000000), navy, {-1, -1, -1}}),
    [](const testing::TestParamInfo<SchemeCase> &info) { return std::string(info.param.name); });

} // namespace
