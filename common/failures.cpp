// SPDX-License-Identifier: MIT
#include "common/failures.h"

#include "directory/utf8.h"
#include "directory/windows1252.h"

namespace phonatlas {

// Decides which failures stay quiet, words the others for the error box and derives the title from
// a file name. A std::exception_ptr does not give access to its exception directly, so
// isDroppedSilently and errorBoxText rethrow it and let the catch clauses tell the types apart.
// The functions share no state and can be called in any order.
bool isDroppedSilently(std::exception_ptr failure) {
    if (!failure) {
        return true;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const EAbort &) {
        return true;
    } catch (...) {
        return false;
    }
}

std::string withFullStop(std::string_view message) {
    std::string shown(message);
    // The empty test comes first because back() on an empty string is undefined.
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') {
        shown += '.';
    }
    return shown;
}

std::string errorBoxText(std::exception_ptr failure) {
    if (!failure) {
        return {};
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return withFullStop(error.what());
    } catch (...) {
        return {};
    }
}

std::string applicationTitle(std::string_view fileName) {
    // Without a '.', find gives npos and substr keeps the whole name.
    const std::string_view stem = fileName.substr(0, fileName.find('.'));
    std::string title;
    // The loop has no step of its own: decode moves `at` past the character it read.
    // "PHONATLAS.EXE" is cut to "PHONATLAS" and becomes "Phonatlas".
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
