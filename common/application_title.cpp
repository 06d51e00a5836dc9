// SPDX-License-Identifier: MIT
#include "common/application_title.h"

#include "directory/utf8.h"
#include "directory/windows1252.h"

namespace phonatlas {

std::string applicationTitle(std::string_view fileName) {
    const std::string_view stem = fileName.substr(0, fileName.find('.'));
    std::string title;
    for (std::size_t at = 0; at < stem.size();) {
        const std::size_t start = at;
        const auto character = utf8::decode(stem, at);
        const std::string_view bytes = stem.substr(start, at - start);
        // After the first, a character of Windows-1252 becomes its small letter; any other
        // character, and an ill-formed byte, stays as it is.
        const auto narrow = start == 0 || !character ? std::nullopt : utf8ToWindows1252(bytes);
        if (narrow) {
            title += windows1252ToUtf8(std::string(1, toLowerWindows1252(narrow->front())));
        } else {
            title += bytes;
        }
    }
    return title;
}

} // namespace phonatlas
