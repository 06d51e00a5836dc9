// SPDX-License-Identifier: MIT
#include "common/form_description.h"

#include "common/geometry.h"
#include "common/texts.h"

#include <string>
#include <string_view>
#include <utility>

namespace phonatlas {

namespace {

// The maker's two links differ only in their name, place, caption and what they open.
form::Control link(std::string_view name, layout::Rect bounds, std::string caption,
                   std::string_view description) {
    // Members left out keep their defaults, so a link is no tab stop and has no accessible name of
    // its own. The name stays a view and must outlive the control, while the description is copied
    // into a string.
    return {
        .name = name,
        .bounds = bounds,
        .text = std::move(caption),
        .font = form::Font{.height = layout::linkFontHeight,
                           .underline = true,
                           .colour = layout::linkColour},
        .pointingHand = true,
        .accessibleDescription = std::string(description),
    };
}

} // namespace

// Fills each field by name, in the order the members are declared, as C++ requires of designated
// initialisers. That order does not decide how the controls are created: forEachControl does, by
// the sequence of its visits.
Form1Description form1Description() {
    // A control given no font here keeps an empty optional and so shows the window's font; the
    // search box and the two links set their own. Heights and bounds are still unscaled design
    // units.
    return {
        .window = {.className = "TForm1",
                   .caption = std::string(texts::caption),
                   .clientWidth = layout::clientWidth,
                   .clientHeight = layout::clientHeight,
                   .fontFace = layout::fontFace,
                   .font = {.height = layout::windowFontHeight}},
        .ValueListEditor1 = {.name = "ValueListEditor1",
                             .bounds = layout::valueListEditor1,
                             .tabStop = true,
                             .accessibleName = std::string(texts::listName)},
        .Edit1 = {.name = "Edit1",
                  .bounds = layout::edit1,
                  .text = std::string(texts::placeholder),
                  .font = form::Font{.height = layout::searchFontHeight, .bold = true},
                  .tabStop = true,
                  .accessibleName = std::string(texts::searchBoxName)},
        .Image1 = {.name = "Image1",
                   .bounds = layout::image1,
                   .accessibleName = std::string(texts::pictureName)},
        .Label2 =
            link("Label2", layout::label2, texts::creditCaption(), texts::creditLinkDescription),
        .Label3 =
            link("Label3", layout::label3, texts::contactCaption(), texts::contactLinkDescription),
    };
}

} // namespace phonatlas
