// SPDX-License-Identifier: MIT
#include "directory/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using phonatlas::toLowerWindows1252;
using phonatlas::utf8ToWindows1252;
using phonatlas::windows1252ToUtf8;

TEST(Windows1252Test, EveryByteRoundTripsThroughUtf8) {
    std::string allBytes;
    for (int byte = 0; byte < 256; ++byte) {
        allBytes += static_cast<char>(byte);
    }
    const std::string utf8 = windows1252ToUtf8(allBytes);
    EXPECT_EQ(utf8ToWindows1252(utf8), allBytes);
}

struct Mapping {
    std::string_view windows1252;
    std::string_view utf8;
};

TEST(Windows1252Test, MapsBytesToTheirCharacters) {
    const Mapping mappings[] = {
        {"Afghanistan=+93", "Afghanistan=+93"},
        {"\x80", "\u20AC"}, // euro sign
        {"\x81", "\u0081"}, // unassigned: the C1 control of the same number
        {"\x8D\x8F\x90\x9D", "\u008D\u008F\u0090\u009D"},
        {"\x83", "\u0192"}, // f with hook
        {"\x8A\x8C\x8E\x9F", "\u0160\u0152\u017D\u0178"},
        {"\x94", "\u201D"}, // closing double quotation mark
        {"\x99", "\u2122"}, // trade mark sign
        {"\xA0\xD7\xFF", "\u00A0\u00D7\u00FF"},
        {"C\xF4te", "C\u00F4te"},
        {"S\xE3o Tom\xE9", "S\u00E3o Tom\u00E9"},
        {"Wake Island\t=", "Wake Island\t="},
        {std::string_view("a\0b", 3), std::string_view("a\0b", 3)},
    };
    for (const auto &m : mappings) {
        EXPECT_EQ(windows1252ToUtf8(m.windows1252), m.utf8) << m.utf8;
        EXPECT_EQ(utf8ToWindows1252(m.utf8), m.windows1252) << m.utf8;
    }
}

TEST(Windows1252Test, RefusesInvalidUtf8AndCharactersOutsideTheCodePage) {
    const std::string_view refused[] = {
        "\xC3",             // truncated two-byte sequence
        "ab\xE2\x82",       // truncated three-byte sequence at the end
        "\xE2\x82x",        // continuation byte missing
        "\x80",             // stray continuation byte
        "\xC0\xAF",         // overlong '/'
        "\xC1\xBF",         // overlong two-byte form
        "\xE0\x80\xAF",     // overlong three-byte form
        "\xF0\x80\x80\xAF", // overlong four-byte form
        "\xED\xA0\x80",     // UTF-16 surrogate
        "\xF4\x90\x80\x80", // beyond U+10FFFF
        "\xF8\x88\x80\x80\x80",
        "\xFF",
        "\u0100",        // A with macron: not in the code page
        "Canada \u2603", // snowman
        "\U0001F600",    // emoji
        "\u4E2D",        // CJK
        "\u0081\u0082",  // U+0082 is not a Windows-1252 character (0x82 is the low quote)
    };
    for (const auto text : refused) {
        EXPECT_EQ(utf8ToWindows1252(text), std::nullopt) << testing::PrintToString(text);
    }
    EXPECT_EQ(utf8ToWindows1252(""), std::string());
}

TEST(Windows1252Test, LowersCapitalsOnly) {
    const Mapping lowered[] = {
        {"AZ", "az"},
        {"\xC0\xC7\xD4\xDE", "\xE0\xE7\xF4\xFE"}, // accented capitals
        {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF"}, // S/Z with caron, OE, Y with diaeresis
        {"\xD7", "\xD7"},                         // multiplication sign: no small form
        {"\xDF\xE0\xFF\x9A", "\xDF\xE0\xFF\x9A"}, // already small
        {"09 +=-*\t@[`{\x94\xB5", "09 +=-*\t@[`{\x94\xB5"},
    };
    for (const auto &l : lowered) {
        std::string result;
        for (const char c : l.windows1252) {
            result += toLowerWindows1252(c);
        }
        EXPECT_EQ(result, l.utf8) << testing::PrintToString(l.windows1252);
    }
    int changed = 0;
    for (int c = 0; c < 256; ++c) {
        changed += toLowerWindows1252(static_cast<char>(c)) != static_cast<char>(c);
    }
    EXPECT_EQ(changed, 26 + 30 + 4);
}

} // namespace
