/*
 * Builds the title from the file name's stem, one UTF-8 character at a time, lowering each through
 * Windows-1252 and back: "PHONATLAS.EXE" gives "Phonatlas".
 */
#include "common/application_title.h"

#include "directory/windows1252.h"

namespace phonatlas {
namespace {

// The length of the UTF-8 sequence at the start of `text`; a stray byte counts as one.
std::size_t sequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead >= 0xF8   ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 1;
    if (length > text.size()) {
        return 1;
    }
    // Continuation bytes have the form 10xxxxxx. If one is missing, only the lead byte is taken,
    // so the caller moves on by one and loses nothing.
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

} // namespace

std::string applicationTitle(std::string_view fileName) {
    // Without a '.', find gives npos and substr keeps the whole name.
    const std::string_view stem = fileName.substr(0, fileName.find('.'));
    std::string title;
    for (std::size_t at = 0; at < stem.size();) {
        const std::string_view character = stem.substr(at, sequenceLength(stem.substr(at)));
        // The first character skips the conversion and so keeps its case.
        const auto narrow = at == 0 ? std::nullopt : utf8ToWindows1252(character);
        if (narrow && narrow->size() == 1) {
            title += windows1252ToUtf8(std::string(1, toLowerWindows1252(narrow->front())));
        } else {
            title += character;
        }
        at += character.size();
    }
    return title;
}

} // namespace phonatlas
