// SPDX-License-Identifier: MIT
#pragma once

#include "common/geometry.h"

#include <optional>
#include <string>
#include <string_view>

// A window of fixed size as it was designed, with no toolkit in it: each window makes itself and
// its controls from such a description. What kind of control each one is, the window's member
// for it says: the description gives its settings.
namespace phonatlas::form {

// A font of the form's face: its height in pixels at 96 pixels per inch, its style, and the
// colour of its text where the control gives it one of its own.
struct Font {
    int height = 0;
    bool bold = false;
    bool underline = false;
    std::optional<unsigned> colour = {}; // 0xRRGGBB
};

// The window itself.
struct Window {
    std::string_view className;
    std::string caption; // UTF-8
    int clientWidth = 0;
    int clientHeight = 0;
    std::string_view fontFace;
    Font font; // the window's own, which every control without a font of its own shows
};

struct Control {
    // The control's object name: what tools that read the window, and the tests, know it by.
    std::string_view name;
    layout::Rect bounds = {};      // design units; a width of 0 is sized to the text
    std::string text = {};         // UTF-8: an edit box's text, a label's caption
    std::optional<Font> font = {}; // none: the window's font
    bool tabStop = false;
    // The pointer over it shows that a click does something, as over a link.
    bool pointingHand = false;
    // What a screen reader calls the control and says it does, where its text does not tell.
    std::string accessibleName = {};
    std::string accessibleDescription = {};
};

} // namespace phonatlas::form

namespace phonatlas {

// The main window: the search box with its magnifier above the directory list, and the maker's
// two links below it. Each control is a field named as the window's member for it.
struct Form1Description {
    form::Window window;
    form::Control ValueListEditor1;
    form::Control Edit1;
    form::Control Image1;
    form::Control Label2;
    form::Control Label3;

    // Calls visit(field, member) for each control's field and the window's member of the same
    // name, in creation order, which is also the keyboard order of the controls that take the
    // focus: the list first, then the box. Both windows make their controls through it, so that
    // a control renamed here or in either window does not compile.
    template <class Window, class Visit> void forEachControl(Window &window, Visit &&visit) const {
        visit(ValueListEditor1, window.ValueListEditor1);
        visit(Edit1, window.Edit1);
        visit(Image1, window.Image1);
        visit(Label2, window.Label2);
        visit(Label3, window.Label3);
    }
};

Form1Description form1Description();

} // namespace phonatlas
