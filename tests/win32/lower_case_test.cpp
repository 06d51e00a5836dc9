// SPDX-License-Identifier: MIT
// The search's lower-case mapping against Windows' own: CharLowerBuffW on the character that each
// of the 256 Windows-1252 bytes stands for.
#include "directory/windows1252.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// UTF-16 never needs more code units than the UTF-8 text has bytes, so a buffer of the input's
// length is enough. The second resize cuts it to the count that the conversion returns.
std::wstring toUtf16(const std::string &utf8) {
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                            static_cast<int>(wide.size()))));
    return wide;
}

TEST(LowerCaseMapping, LowersEveryCharacterAsWindowsDoes) {
    for (int byte = 0; byte < 256; ++byte) {
        const char character = static_cast<char>(byte);
        std::wstring expected = toUtf16(phonatlas::windows1252ToUtf8(std::string(1, character)));
        // Each byte must give exactly one UTF-16 unit, because CharLowerBuffW is told below to
        // lower a single one.
        ASSERT_EQ(expected.size(), 1u) << "byte " << byte;
        CharLowerBuffW(expected.data(), 1);
        const std::wstring actual = toUtf16(
            phonatlas::windows1252ToUtf8(std::string(1, phonatlas::toLowerWindows1252(character))));
        EXPECT_EQ(actual, expected) << "byte 0x" << std::hex << byte;
    }
}

} // namespace
