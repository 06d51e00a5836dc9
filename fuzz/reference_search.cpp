// SPDX-License-Identifier: MIT
#include "reference_search.h"

#include <algorithm>
#include <array>
#include <vector>

namespace reference {
namespace {

// The character of every byte of Windows-1252, written out in full. The five bytes the code page
// leaves unassigned stand for the C1 controls of the same number, as on Windows.
// clang-format off
constexpr std::array<char32_t, 256> codePage = {
    // 0x00-0x7F: ASCII
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F,
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,
    // 0x80-0x9F: the typographic characters
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // € - ‚ ƒ „ … † ‡
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // ˆ ‰ Š ‹ Œ - Ž -
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // - ‘ ’ “ ” • – —
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // ˜ ™ š › œ - ž Ÿ
    // 0xA0-0xFF: Latin-1
    0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF,
    0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF,
    0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF,
    0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF,
    0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF,
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF,
};
// clang-format on

// Appends the UTF-8 form of `c` to `out`.
void encode(char32_t c, std::string &out) {
    // The branches follow the UTF-8 length limits, one to four bytes. A surrogate would pass
    // through as three bytes, so utf16ToUtf8 replaces lone ones before calling.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // For example, U+20AC gives E2 82 AC: its top four bits are 2, the next six 0x02 and the
        // last six 0x2C.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Only surrogate pairs get here, since no character of the code page lies above U+FFFF.
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Works on the Windows-1252 byte, whatever the locale. The byte is read as unsigned because a
// signed char would make 0x80 and above negative and miss the ranges. 0xD7 is the multiplication
// sign, not a letter; adding 0x20 would turn it into 0xF7, the division sign.
char lower(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
        return static_cast<char>(byte + 0x20);
    }
    // These capitals lie outside Latin-1's block, so their distance differs: 0x8A becomes 0x9A,
    // while 0x9F becomes 0xFF.
    switch (byte) {
    case 0x8A: // S with caron
    case 0x8C: // ligature OE
    case 0x8E: // Z with caron
        return static_cast<char>(byte + 0x10);
    case 0x9F: // Y with diaeresis
        return static_cast<char>(0xFF);
    default:
        return c;
    }
}

// Undoes lower for every byte that lower changes. Letters without a capital in the code page, such
// as 0xDF (sharp s) and 0xB5 (micro sign), come back unchanged.
char upper(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // 0xFF is left out of the range because its capital is 0x9F, not 0xDF.
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
        return static_cast<char>(byte - 0x20);
    }
    switch (byte) {
    case 0x9A:
    case 0x9C:
    case 0x9E:
        return static_cast<char>(byte - 0x10);
    case 0xFF:
        return static_cast<char>(0x9F);
    default:
        return c;
    }
}

// Byte for byte, so the length never changes; search relies on this when it compares lowered
// prefixes.
std::string lower(std::string_view text) {
    std::string lowered(text);
    for (char &c : lowered) {
        c = lower(c);
    }
    return lowered;
}

// Cuts at the first '=': "a=b=c" gives "b=c", "a=" gives an empty value, and an entry without '='
// is its own value.
std::string valueOf(const std::string &entry) {
    const auto equals = entry.find('=');
    return equals == std::string::npos ? entry : entry.substr(equals + 1);
}

} // namespace

std::string swapCase(std::string_view text) {
    std::string swapped;
    for (const char c : text) {
        // A byte that lower changes is a capital; any other goes through upper, which leaves
        // digits and signs alone. "aB1" becomes "Ab1".
        swapped += lower(c) != c ? lower(c) : upper(c);
    }
    return swapped;
}

std::string windows1252ToUtf8(std::string_view text) {
    std::string utf8;
    for (const char c : text) {
        // The cast keeps bytes from 0x80 up from becoming negative indexes. Every byte has a
        // character, so this direction cannot fail.
        encode(codePage[static_cast<unsigned char>(c)], utf8);
    }
    return utf8;
}

// No UTF-8 form is the beginning of another, so at most one form fits at each position and the
// order of the candidates does not matter. Empty input gives an empty text, not nullopt.
std::optional<std::string> utf8ToWindows1252(std::string_view utf8) {
    struct Form {
        std::string utf8;
        char byte;
    };
    // The forms by their first byte, so that each position is held against a handful of them.
    static const auto formsByLead = [] {
        std::array<std::vector<Form>, 256> forms;
        for (std::size_t byte = 0; byte < codePage.size(); ++byte) {
            std::string form;
            encode(codePage[byte], form);
            // The list is chosen from form[0] before the argument moves the string away, an order
            // that C++17 guarantees.
            forms[static_cast<unsigned char>(form[0])].push_back(
                {std::move(form), static_cast<char>(byte)});
        }
        return forms;
    }();
    std::string text;
    // Each form takes at least one byte and yields exactly one, so the result never outgrows the
    // input.
    text.reserve(utf8.size());
    while (!utf8.empty()) {
        bool matched = false;
        for (const Form &form : formsByLead[static_cast<unsigned char>(utf8[0])]) {
            // A sequence cut off at the end of the input is shorter than its form and so does not
            // match.
            if (utf8.starts_with(form.utf8)) {
                text += form.byte;
                utf8.remove_prefix(form.utf8.size());
                matched = true;
                break;
            }
        }
        if (!matched) {
            // One unmatched position rejects the whole text, and what was converted so far is
            // dropped. A stray continuation byte ends here too, as its list is empty.
            return std::nullopt;
        }
    }
    return text;
}

std::string utf16ToUtf8(std::u16string_view text, char32_t replacement) {
    std::string utf8;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        const bool low = unit >= 0xDC00 && unit < 0xE000;
        // The bounds test must come before the look at the next unit. D83D DE00 gives 0x10000 +
        // 0x3D * 0x400 + 0x200 = 0x1F600.
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            encode(0x10000 + (unit - 0xD800) * 0x400 + (text[i + 1] - 0xDC00), utf8);
            // Skips the low half, which would otherwise be replaced as a lone surrogate.
            ++i;
        } else {
            encode(high || low ? replacement : unit, utf8);
        }
    }
    return utf8;
}

phonatlas::SearchMatch search(const std::vector<std::string> &entries,
                              const std::optional<std::string> &text) {
    phonatlas::SearchMatch match;
    if (entries.empty() || !text) {
        return match;
    }
    // Returning here keeps the value scan from matching an entry with an empty value, such as
    // "a=".
    if (text->empty()) {
        match.byName = 0;
        return match;
    }
    // An entry shorter than the text never begins with it, so a text longer than every entry
    // need not be lowered.
    std::size_t longestEntry = 0;
    for (const std::string &entry : entries) {
        longestEntry = std::max(longestEntry, entry.size());
    }
    const std::string lowered = text->size() <= longestEntry ? lower(*text) : std::string();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The name scan ignores case and compares the start of the whole entry, '=' included. The
        // size test also guards the shortcut above: with lowered left empty, an empty entry would
        // otherwise match a long text.
        if (entries[i].size() >= text->size() &&
            lower(entries[i].substr(0, text->size())) == lowered) {
            match.byName = static_cast<int>(i);
            break;
        }
    }
    // The value scan is independent of the name scan: it compares the whole value, case included,
    // and also stops at the lowest index.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (valueOf(entries[i]) == *text) {
            match.byValue = static_cast<int>(i);
            break;
        }
    }
    return match;
}

} // namespace reference
