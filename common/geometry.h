// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

// The window's geometry before any toolkit: the units it is designed in, the main window as it
// was designed, and the rules by which a window scales that design to the screen, fits the
// directory list's columns and places a box on its owner.
namespace phonatlas::layout {

// The design units: pixels of the client area at 96 pixels per inch, for a window font whose
// text is 13 pixels high. Each window scales them to the screen by the scaling rule below.
struct Rect {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int designPixelsPerInch = 96;
inline constexpr int designTextHeight = 13;

// value * multiplier / divider, rounded to the nearest integer (halves away from zero).
int scaled(int value, int multiplier, int divider);

// The main window as it was designed, in the design units.
inline constexpr int clientWidth = 261;
inline constexpr int clientHeight = 260;

inline constexpr Rect image1{8, 16, 33, 35};
inline constexpr Rect edit1{47, 16, 202, 31};
inline constexpr Rect valueListEditor1{8, 57, 241, 160};
// The links size themselves to their captions; only their corners and line height are set.
inline constexpr Rect label2{8, 225, 0, 13};
inline constexpr Rect label3{8, 240, 0, 13};

inline constexpr int rowHeight = 18;
inline constexpr int gridLineWidth = 1;
inline constexpr int nameColumnWidth = 170;
// Between a cell's left and top edges and its text, at every resolution.
inline constexpr int cellTextMargin = 2;

inline constexpr std::string_view fontFace = "Tahoma";
inline constexpr int windowFontHeight = 11;      // pixels: 8 points at 96 pixels per inch
inline constexpr int searchFontHeight = 19;      // pixels, bold: 14 points
inline constexpr int linkFontHeight = 11;        // pixels, underlined
inline constexpr unsigned linkColour = 0x000080; // navy, as 0xRRGGBB

// The scaling rule, by which a window adapts its design layout to the screen: at another
// logical resolution the window's font height is scaled first; then the text "0" is measured in
// that font, and where it is not as high as at design time, every position, size, own font and
// the client size are scaled by the measured height over the designed one.

// What the rule multiplies by: multiplier / divider, each product rounded to the nearest integer.
struct Scale {
    int multiplier = 1;
    int divider = 1;

    int operator()(int value) const { return scaled(value, multiplier, divider); }
    friend bool operator==(const Scale &, const Scale &) = default;
};

// A font's height in pixels at `pixelsPerInch`, in proportion to its height at the design
// resolution: 11 becomes 14 at 120 pixels per inch. Never below one pixel.
int fontHeightAt(int pixelsPerInch, int designHeight);

// The scale for the height of "0" measured in that font, at any resolution: a screen at the
// design resolution can still draw the text higher, with another face or the user's font
// settings. Nothing is scaled at the design height, nor for a height that no font has.
Scale layoutScale(int measuredTextHeight);

// The resolution the scaling rule goes by on a screen, from the user's scale settings. A desktop
// may set three: a factor for every screen, a factor for each screen, and a text resolution
// (on X, Xft.dpi). KDE sets a screen's factor and the text resolution to match it (150 % is 1.5
// and 144 pixels per inch), GNOME on X the text resolution alone. The screen's scale is its
// factor where one is set, which stands for the screen's whole scale, so that the text
// resolution beside it is not counted again; else the text resolution over 96. The factor for
// every screen multiplies it.
//
// The toolkit draws part of that scale in device pixels: the whole part of each factor it is
// given (wholeScaleFactor), or, where it goes by the text resolution, the whole multiples of 96
// in it, giving text the rest (Xft.dpi 192: two device pixels, and 96 for text). The scaling rule
// lays out what remains, in whole pixels.
struct ScaleSettings {
    std::optional<double> screenFactor; // as the user set it for the screen, if at all
    double factor = 1;                  // as the user set it for every screen
};

// How the toolkit draws on the screen: device pixels per pixel, and the resolution it gives text.
struct ToolkitScale {
    double devicePixelRatio = 1;
    double textResolution = designPixelsPerInch;
};

// The whole part of a scale factor, at least 1, which the toolkit is given to draw in device
// pixels. A factor that is not finite, or not above 0, is no scale: 1.
double wholeScaleFactor(double factor);

// The pixels per inch that the scaling rule lays the window out at. A factor that is no scale
// counts as not set.
int scalingResolution(const ScaleSettings &settings, const ToolkitScale &toolkit);

// The directory list's column width rule. The name column keeps the width it has; the value
// column takes the rest of the client width, less the one-pixel grid line after each column.
// Widths are without their grid lines. Gives the value column's new width, or nothing when the
// two columns already fill the client width, or when the rule would set the width it has (the
// name column alone may be wider than the client area: the value column then gets none). Each
// window applies it at start, after the user drags a column's edge, and whenever the list's
// client area changes, as when the vertical scroll bar comes or goes.
std::optional<int> valueColumnWidth(int clientWidth, int nameWidth, int valueWidth);

// Where a window of the given size stands centred on its owner's frame, moved as little as
// keeps it inside the screen's work area; where it is larger than that area, at the area's
// top-left corner. Rectangles in screen pixels. The error box stands so on the main window.
Rect centredOn(const Rect &owner, int width, int height, const Rect &workArea);

} // namespace phonatlas::layout
