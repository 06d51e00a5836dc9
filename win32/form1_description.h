#pragma once

#include "common/layout.h"

#include <windows.h>

#include <array>
#include <string>

namespace phonatlas::win32 {

enum class FontRole {
    window, // the window's own font, which the control takes from its parent
    search, // the search box's large bold font
    link,   // the links' underlined font
};

// One control of the main window: what the system needs to create it, and where it stands.
struct ControlDescription {
    int id;
    const wchar_t *className;
    DWORD style;
    DWORD exStyle;
    layout::Rect bounds; // client pixels at 96 dpi; a width of 0 is sized to the text
    std::string text;    // UTF-8
    FontRole font;
    // What a screen reader calls the control and says it does, where its text does not tell.
    std::string accessibleName = {};
    std::string accessibleDescription = {};
};

inline constexpr int valueListEditor1Id = 101;
inline constexpr int edit1Id = 102;
inline constexpr int image1Id = 103;
inline constexpr int label2Id = 104;
inline constexpr int label3Id = 105;

// The main window's controls in creation order, which is also the keyboard order of those that
// take the focus: the list first, then the search box.
std::array<ControlDescription, 5> form1Description();

} // namespace phonatlas::win32
