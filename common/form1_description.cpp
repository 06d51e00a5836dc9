// SPDX-License-Identifier: MIT
#include "form1_description.h"

#include "geometry.h"
#include "texts.h"

namespace phonatlas {

// Builds the main window's description as one nested initialiser: the window's own settings first,
// then its list of controls. Values reach their members by position, so the order here must match
// the order in which the members are declared. Sizes and places come from the layout constants,
// and wording from the texts.
form::Form form1Description() {
    using form::ControlKind;
    // By position: not bold, but underlined. Both links take a copy of this font.
    const form::Font link{layout::linkFontHeight, false, true, layout::linkColour};
    // Empty braces and empty strings hold the place of settings a control does without, so that
    // the values after them still land on the right members.
    return {
        "TForm1",
        std::string(texts::caption),
        layout::clientWidth,
        layout::clientHeight,
        layout::fontFace,
        {layout::windowFontHeight},
        {
            {"ValueListEditor1",
             ControlKind::valueList,
             layout::valueListEditor1,
             "",
             {},
             true,
             false,
             std::string(texts::listName)},
            {"Edit1", ControlKind::edit, layout::edit1, std::string(texts::placeholder),
             form::Font{layout::searchFontHeight, true}, true, false,
             std::string(texts::searchBoxName)},
            {"Image1",
             ControlKind::image,
             layout::image1,
             "",
             {},
             false,
             false,
             std::string(texts::pictureName)},
            {"Label2", ControlKind::label, layout::label2, texts::creditCaption(), link, false,
             true, "", std::string(texts::creditLinkDescription)},
            {"Label3", ControlKind::label, layout::label3, texts::contactCaption(), link, false,
             true, "", std::string(texts::contactLinkDescription)},
        },
    };
}

} // namespace phonatlas
