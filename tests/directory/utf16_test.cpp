#include "directory/utf16.h"
#include "directory/windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using phonatlas::utf16ToUtf8;

struct Conversion {
    std::u16string_view utf16;
    std::string_view utf8;
};

TEST(Utf16Test, EncodesEveryCharacterInUtf8) {
    const Conversion conversions[] = {
        {u"", ""},
        {u"Cuba=+53", "Cuba=+53"},
        {std::u16string_view(u"a\0b", 3), std::string_view("a\0b", 3)},
        {u"\u007F\u0080", "\x7F\xC2\x80"},             // the ends of one and two bytes
        {u"C\u00F4te", "C\xC3\xB4te"},                 // o with circumflex
        {u"\u07FF\u0800", "\xDF\xBF\xE0\xA0\x80"},     // the ends of two and three bytes
        {u"\u20AC\u201D", "\xE2\x82\xAC\xE2\x80\x9D"}, // euro sign, closing quotation mark
        {u"\uD7FF\uE000", "\xED\x9F\xBF\xEE\x80\x80"}, // either side of the surrogates
        {u"\uFFFF", "\xEF\xBF\xBF"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"}, // a surrogate pair
        {u"\U00010000\U0010FFFF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
    };
    for (const auto &c : conversions) {
        EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8) << testing::PrintToString(c.utf8);
    }
}

TEST(Utf16Test, ReplacesEachSurrogateOutsideAPairWithTheReplacementCharacter) {
    constexpr std::string_view replacement = "\xEF\xBF\xBD";
    const std::string r(replacement);
    const struct {
        std::u16string utf16;
        std::string utf8;
    } conversions[] = {
        {{u'a', char16_t{0xD800}}, "a" + r},                       // high surrogate at the end
        {{char16_t{0xDC00}, u'a'}, r + "a"},                       // low surrogate alone
        {{char16_t{0xD83D}, u'x', char16_t{0xDE00}}, r + "x" + r}, // pair split by a character
        {{char16_t{0xDE00}, char16_t{0xD83D}}, r + r},             // low before high
        {{char16_t{0xD83D}, char16_t{0xD83D}, char16_t{0xDE00}},
         r + "\xF0\x9F\x98\x80"}, // two highs: the second pairs with the low
        {{char16_t{0xDBFF}, char16_t{0xDFFF}, char16_t{0xDFFF}}, "\xF4\x8F\xBF\xBF" + r},
    };
    for (const auto &c : conversions) {
        EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8) << testing::PrintToString(c.utf8);
    }
}

// The text a Windows edit control holds reaches the search as the same UTF-8 that the table's
// characters have.
TEST(Utf16Test, AgreesWithTheCodePageOnEveryWindows1252Character) {
    std::string allBytes;
    for (int byte = 0; byte < 256; ++byte) {
        allBytes += static_cast<char>(byte);
    }
    const std::string utf8 = phonatlas::windows1252ToUtf8(allBytes);
    // Decoded by hand here so that the check does not rest on either converter.
    std::u16string utf16;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const auto next = [&](std::size_t k) {
            return static_cast<char16_t>(static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        };
        if (lead < 0x80) {
            utf16 += static_cast<char16_t>(lead);
            i += 1;
        } else if (lead < 0xE0) {
            utf16 += static_cast<char16_t>(((lead & 0x1F) << 6) | next(1));
            i += 2;
        } else {
            utf16 += static_cast<char16_t>(((lead & 0x0F) << 12) | (next(1) << 6) | next(2));
            i += 3;
        }
    }
    ASSERT_EQ(utf16.size(), 256u);
    EXPECT_EQ(utf16[0x80], u'\u20AC');
    EXPECT_EQ(utf16[0xF4], u'\u00F4');
    EXPECT_EQ(utf16ToUtf8(utf16), utf8);
}

} // namespace
