// SPDX-License-Identifier: MIT
#include "common/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

using phonatlas::layout::centredOn;
using phonatlas::layout::fontHeightAt;
using phonatlas::layout::layoutScale;
using phonatlas::layout::Rect;
using phonatlas::layout::Scale;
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

struct ScreenScaleCase {
    const char *name;
    phonatlas::layout::ScaleSettings settings; // the factors as the user set them
    phonatlas::layout::ToolkitScale toolkit;   // what the toolkit draws of them
    int pixelsPerInch;                         // what the scaling rule then goes by
};

class ScreenScale : public testing::TestWithParam<ScreenScaleCase> {};

TEST_P(ScreenScale, CountsEachOfTheDesktopsSettingsOnce) {
    const ScreenScaleCase &c = GetParam();
    EXPECT_EQ(phonatlas::layout::scalingResolution(c.settings, c.toolkit), c.pixelsPerInch);
}

constexpr double infinity = std::numeric_limits<double>::infinity();

// The settings that desktops set on X, and what Qt draws of them (device pixels per pixel, the
// resolution for text) when the program gives it the whole part of each factor: Qt takes no
// factor for a screen where each it is given is 1, and then goes by Xft.dpi, drawing its whole
// multiples of 96 (two device pixels at 192) unless its rounding is set to pass fractions.
INSTANTIATE_TEST_SUITE_P(
    Desktops, ScreenScale,
    testing::Values(
        ScreenScaleCase{"none", {}, {1, 96}, 96},
        // Xft.dpi 96 with 1 for the screen.
        ScreenScaleCase{"kde100", {1.0, 1}, {1, 96}, 96},
        // Xft.dpi 120 with 1.25 for the screen: the window at 125 %, not 156 %.
        ScreenScaleCase{"kde125", {1.25, 1}, {1, 120}, 120},
        // Xft.dpi 144 with 1.5 for the screen: the window at 150 %, not 225 %.
        ScreenScaleCase{"kde150", {1.5, 1}, {1, 144}, 144},
        ScreenScaleCase{"kde150RoundingPassingFractions", {1.5, 1}, {1.5, 96}, 96},
        // Xft.dpi 192 with 2: all of it in device pixels.
        ScreenScaleCase{"kde200", {2.0, 1}, {2, 96}, 96},
        // Xft.dpi 240 with 2.5: Qt is given 2 for the screen, the rest is laid out.
        ScreenScaleCase{"kde250", {2.5, 1}, {2, 120}, 120},
        // The screen's factor stands for its whole scale, whatever the text resolution beside it.
        ScreenScaleCase{"kde150WithFontsAt120", {1.5, 1}, {1, 120}, 144},
        ScreenScaleCase{"kde150WithFontsAt192", {1.5, 1}, {2, 96}, 72},
        ScreenScaleCase{"screenFactorAlone", {1.5, 1}, {1, 96}, 144},
        // GNOME on X sets Xft.dpi alone: 192 at 200 %, 120 for large text, 240 for both.
        ScreenScaleCase{"gnome200", {}, {2, 96}, 96},
        ScreenScaleCase{"gnomeLargeText", {}, {1, 120}, 120},
        ScreenScaleCase{"gnome200LargeText", {}, {2, 120}, 120},
        // Xft.dpi 168: Qt rounds 1.75 up to two device pixels, and gives text 84.
        ScreenScaleCase{"textResolutionRoundedUp", {}, {2, 84}, 84},
        ScreenScaleCase{"qtScaleFactor125", {std::nullopt, 1.25}, {1, 96}, 120},
        ScreenScaleCase{"qtScaleFactor150", {std::nullopt, 1.5}, {1, 96}, 144},
        ScreenScaleCase{"qtScaleFactor2", {std::nullopt, 2}, {2, 96}, 96},
        // The factor for every screen multiplies the screen's own scale, however it is set.
        ScreenScaleCase{"qtScaleFactorOnKde150", {1.5, 1.5}, {1, 144}, 216},
        ScreenScaleCase{"qtScaleFactor2OnKde150", {1.5, 2}, {2, 144}, 144},
        ScreenScaleCase{"qtScaleFactorOnGnomeLargeText", {std::nullopt, 1.5}, {1, 120}, 180},
        // Factors that are no scale: Qt is given 1, and they count as not set.
        ScreenScaleCase{"infiniteFactor", {std::nullopt, infinity}, {1, 96}, 96},
        ScreenScaleCase{"factorNotANumber", {std::nullopt, std::nan("")}, {1, 96}, 96},
        ScreenScaleCase{"zeroFactor", {std::nullopt, 0}, {1, 120}, 120},
        ScreenScaleCase{"negativeFactor", {std::nullopt, -1.5}, {1, 96}, 96},
        ScreenScaleCase{"infiniteScreenFactor", {infinity, 1}, {1, 144}, 144}),
    [](const testing::TestParamInfo<ScreenScaleCase> &info) { return info.param.name; });

TEST(WholeScaleFactor, IsWhatTheToolkitDrawsInDevicePixels) {
    using phonatlas::layout::wholeScaleFactor;
    EXPECT_EQ(wholeScaleFactor(1), 1);
    EXPECT_EQ(wholeScaleFactor(1.25), 1);
    EXPECT_EQ(wholeScaleFactor(1.75), 1);
    EXPECT_EQ(wholeScaleFactor(2), 2);
    EXPECT_EQ(wholeScaleFactor(2.5), 2);
    EXPECT_EQ(wholeScaleFactor(3), 3);
    EXPECT_EQ(wholeScaleFactor(0.5), 1); // never below one device pixel
    EXPECT_EQ(wholeScaleFactor(0), 1);
    EXPECT_EQ(wholeScaleFactor(-2), 1);
    EXPECT_EQ(wholeScaleFactor(infinity), 1);
    EXPECT_EQ(wholeScaleFactor(std::nan("")), 1);
}

struct WidthCase {
    const char *name;
    int clientWidth;
    int nameWidth;
    int valueWidth;
    std::optional<int> newValueWidth;
};

class ColumnWidthRule : public testing::TestWithParam<WidthCase> {};

TEST_P(ColumnWidthRule, GivesTheValueColumnTheRestOfTheClientWidth) {
    const WidthCase &c = GetParam();
    EXPECT_EQ(phonatlas::layout::valueColumnWidth(c.clientWidth, c.nameWidth, c.valueWidth),
              c.newValueWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, ColumnWidthRule,
    testing::Values(
        // 241 less the border and a 17-pixel scroll bar is 222: the stored 67 becomes 50.
        WidthCase{"atStart", 222, 170, 67, 50}, WidthCase{"alreadyFilling", 222, 170, 50, {}},
        WidthCase{"withoutScrollBar", 239, 170, 50, 67},
        WidthCase{"nameDraggedNarrower", 222, 100, 50, 120},
        WidthCase{"valueDraggedWider", 222, 170, 90, 50},
        WidthCase{"nameWiderThanTheList", 222, 300, 50, 0},
        WidthCase{"nameWiderAndValueGone", 222, 300, 0, {}},
        WidthCase{"nameFillsExactly", 222, 220, 5, 0}),
    [](const testing::TestParamInfo<WidthCase> &info) { return std::string(info.param.name); });

struct CentringCase {
    const char *name;
    Rect owner;
    int width;
    int height;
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
