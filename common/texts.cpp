/*
 * Joins the maker's settings into the window's credit and contact lines, and tells by content
 * whether the search box still shows its placeholder.
 */
#include "common/texts.h"

#include "common/product_settings.h"

namespace phonatlas::texts {

std::string creditCaption() {
    std::string text = "Coded By ";
    text += product::makerName;
    text += " - ";
    text += product::makerHost;
    return text;
}

std::string contactCaption() {
    std::string text = "E-Mail: ";
    text += product::makerEmail;
    text += " | ";
    text += product::makerEmail2;
    return text;
}

bool isPlaceholder(std::string_view boxText) {
    return boxText == placeholder;
}

} // namespace phonatlas::texts
