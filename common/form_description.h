// SPDX-License-Identifier: MIT
#pragma once

#include "geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A window of fixed size as it was designed, with no toolkit in it: each front end makes its
// window and controls from such a description.
namespace phonatlas::form {

enum class ControlKind {
    valueList, // the two-column list under a title row
    edit,      // a one-line edit box
    image,     // a picture
    label,     // a line of text that sizes itself to its caption and reports clicks
};

// A font of the form's face: its height in pixels at 96 pixels per inch, its style, and the
// colour of its text where the control gives it one of its own.
struct Font {
    int height;
    bool bold = false;
    bool underline = false;
    std::optional<unsigned> colour = {}; // 0xRRGGBB
};

struct Control {
    std::string_view name;
    ControlKind kind;
    layout::Rect bounds; // client pixels at 96 pixels per inch; a width of 0 is sized to the text
    std::string text;    // UTF-8: an edit box's text, a label's caption
    std::optional<Font> font = {}; // none: the window's font
    bool tabStop = false;
    // The pointer over it shows that a click does something, as over a link.
    bool pointingHand = false;
    // What a screen reader calls the control and says it does, where its text does not tell.
    std::string accessibleName = {};
    std::string accessibleDescription = {};
};

struct Form {
    std::string_view className;
    std::string caption; // UTF-8
    int clientWidth;
    int clientHeight;
    std::string_view fontFace;
    Font font; // the window's own, which every control without a font of its own shows
    // In creation order, which is also the keyboard order of those that take the focus.
    std::vector<Control> controls;
};

} // namespace phonatlas::form
