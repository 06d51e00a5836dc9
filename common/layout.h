// SPDX-License-Identifier: MIT
#pragma once

#include "design_units.h"

#include <string_view>

// The main window as it was designed, in the design units (design_units.h).
namespace phonatlas::layout {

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

} // namespace phonatlas::layout
