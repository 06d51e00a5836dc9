// SPDX-License-Identifier: MIT
#include "common/texts.h"

#include "common/product_settings.h"

namespace phonatlas::texts {

std::string creditCaption(std::string_view makerName, std::string_view makerHost) {
    std::string text = "Coded By ";
    text += makerName;
    text += " - ";
    text += makerHost;
    return text;
}

std::string contactCaption(std::string_view makerEmail, std::string_view makerEmail2) {
    std::string text = "E-Mail: ";
    text += makerEmail;
    text += " | ";
    text += makerEmail2;
    return text;
}

std::string creditCaption() {
    return creditCaption(product::makerName, product::makerHost);
}

std::string contactCaption() {
    return contactCaption(product::makerEmail, product::makerEmail2);
}

bool isPlaceholder(std::string_view boxText) {
    return boxText == placeholder;
}

} // namespace phonatlas::texts
