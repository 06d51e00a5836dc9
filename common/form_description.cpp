// SPDX-License-Identifier: MIT
#include "common/form_description.h"

#include "common/geometry.h"
#include "common/texts.h"

namespace phonatlas {

Form1Description form1Description() {
    const form::Font link{
        .height = layout::linkFontHeight, .underline = true, .colour = layout::linkColour};
    return {
        .window =
            {
                .className = "TForm1",
                .caption = std::string(texts::caption),
                .clientWidth = layout::clientWidth,
                .clientHeight = layout::clientHeight,
                .fontFace = layout::fontFace,
                .font = {.height = layout::windowFontHeight},
            },
        .ValueListEditor1 =
            {
                .name = "ValueListEditor1",
                .bounds = layout::valueListEditor1,
                .tabStop = true,
                .accessibleName = std::string(texts::listName),
            },
        .Edit1 =
            {
                .name = "Edit1",
                .bounds = layout::edit1,
                .text = std::string(texts::placeholder),
                .font = form::Font{.height = layout::searchFontHeight, .bold = true},
                .tabStop = true,
                .accessibleName = std::string(texts::searchBoxName),
            },
        .Image1 =
            {
                .name = "Image1",
                .bounds = layout::image1,
                .accessibleName = std::string(texts::pictureName),
            },
        .Label2 =
            {
                .name = "Label2",
                .bounds = layout::label2,
                .text = texts::creditCaption(),
                .font = link,
                .pointingHand = true,
                .accessibleDescription = std::string(texts::creditLinkDescription),
            },
        .Label3 =
            {
                .name = "Label3",
                .bounds = layout::label3,
                .text = texts::contactCaption(),
                .font = link,
                .pointingHand = true,
                .accessibleDescription = std::string(texts::contactLinkDescription),
            },
    };
}

} // namespace phonatlas
