// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace phonatlas {

// Every byte becomes its character: 0x00-0x7F and 0xA0-0xFF are the code points of the same
// number, 0x80-0x9F the code page's typographic characters (the five bytes it leaves unassigned
// map to the C1 controls of the same number, as Windows does).
std::string windows1252ToUtf8(std::string_view text);

// nullopt when the text is not valid UTF-8 or holds a character Windows-1252 cannot represent
std::optional<std::string> utf8ToWindows1252(std::string_view text);

namespace detail {
constexpr std::array<unsigned char, 256> makeLowerCaseTable() {
    std::array<unsigned char, 256> lower{};
    for (int c = 0; c < 256; ++c) {
        lower[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
    }
    for (int c = 'A'; c <= 'Z'; ++c) {
        lower[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c + 0x20);
    }
    for (int c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7) { // the multiplication sign has no small form
            lower[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c + 0x20);
        }
    }
    lower[0x8A] = 0x9A; // S with caron
    lower[0x8C] = 0x9C; // ligature OE
    lower[0x8E] = 0x9E; // Z with caron
    lower[0x9F] = 0xFF; // Y with diaeresis
    return lower;
}
inline constexpr std::array<unsigned char, 256> lowerCaseTable = makeLowerCaseTable();
} // namespace detail

// The small letter of a Windows-1252 capital (A-Z, the accented capitals, S/Z with caron, OE
// and Y with diaeresis); every other character comes back unchanged.
constexpr char toLowerWindows1252(char c) {
    return static_cast<char>(detail::lowerCaseTable[static_cast<unsigned char>(c)]);
}

} // namespace phonatlas
