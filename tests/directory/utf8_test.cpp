// SPDX-License-Identifier: MIT
#include "directory/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using phonatlas::utf8::append;
using phonatlas::utf8::decode;

struct Sequence {
    // Printed when a check fails, since the bytes themselves are often unreadable.
    const char *why;
    // The one-byte NUL case needs an explicit length, because a view made from a plain literal
    // would end before it.
    std::string_view bytes;
    std::optional<char32_t> decoded; // nullopt: ill-formed
};

// The well-formed sequences at the edges of each length, and the ill-formed ones that UTF-8
// decoders are tested with: overlong forms, surrogates, truncated sequences, stray continuation
// bytes, values beyond U+10FFFF and bytes that never start a sequence.
constexpr Sequence sequences[] = {
    {"smallest one-byte", std::string_view("\x00", 1), U'\u0000'},
    {"largest one-byte", "\x7F", U'\u007F'},
    {"smallest two-byte", "\xC2\x80", U'\u0080'},
    {"largest two-byte", "\xDF\xBF", U'\u07FF'},
    {"smallest three-byte", "\xE0\xA0\x80", U'\u0800'},
    {"before the surrogates", "\xED\x9F\xBF", U'\uD7FF'},
    {"after the surrogates", "\xEE\x80\x80", U'\uE000'},
    {"largest three-byte", "\xEF\xBF\xBF", U'\uFFFF'},
    {"smallest four-byte", "\xF0\x90\x80\x80", U'\U00010000'},
    {"largest code point", "\xF4\x8F\xBF\xBF", U'\U0010FFFF'},
    {"overlong '/' in two bytes", "\xC0\xAF", std::nullopt},
    {"overlong '/' in three bytes", "\xE0\x80\xAF", std::nullopt},
    {"overlong '/' in four bytes", "\xF0\x80\x80\xAF", std::nullopt},
    {"largest overlong two-byte", "\xC1\xBF", std::nullopt},
    {"largest overlong three-byte", "\xE0\x9F\xBF", std::nullopt},
    {"largest overlong four-byte", "\xF0\x8F\xBF\xBF", std::nullopt},
    {"overlong NUL", "\xC0\x80", std::nullopt},
    {"first high surrogate", "\xED\xA0\x80", std::nullopt},
    {"last low surrogate", "\xED\xBF\xBF", std::nullopt},
    {"surrogate pair", "\xED\xA0\xBD\xED\xB8\x80", std::nullopt},
    {"two-byte lead alone", "\xC3", std::nullopt},
    {"three-byte sequence cut after two", "\xE2\x82", std::nullopt},
    {"four-byte sequence cut after three", "\xF0\x9F\x98", std::nullopt},
    {"continuation replaced by ASCII", "\xE2\x82x", std::nullopt},
    {"continuation replaced by a lead", "\xC3\xC3\xA9", std::nullopt},
    {"first continuation byte alone", "\x80", std::nullopt},
    {"last continuation byte alone", "\xBF", std::nullopt},
    {"just beyond U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
    {"F5 lead", "\xF5\x80\x80\x80", std::nullopt},
    {"F7 lead, the largest four-byte form", "\xF7\xBF\xBF\xBF", std::nullopt},
    {"five-byte form", "\xF8\x88\x80\x80\x80", std::nullopt},
    {"six-byte form", "\xFC\x84\x80\x80\x80\x80", std::nullopt},
    {"FE", "\xFE", std::nullopt},
    {"FF", "\xFF", std::nullopt},
};

// A well-formed sequence is checked in both directions, decoded and then encoded again. For an
// ill-formed one, only the empty result and the new position matter.
TEST(Utf8Test, DecodesWellFormedSequencesAndRefusesIllFormedOnesByTheirFirstByte) {
    for (const Sequence &sequence : sequences) {
        std::size_t pos = 0;
        const auto decoded = decode(sequence.bytes, pos);
        EXPECT_EQ(decoded, sequence.decoded) << sequence.why;
        if (sequence.decoded) {
            // Success moves the position past the whole sequence, for example by 3 for EF BF BF.
            EXPECT_EQ(pos, sequence.bytes.size()) << sequence.why;
            std::string encoded;
            append(encoded, *sequence.decoded);
            // Encoding must restore the same bytes, which also shows that append picks the
            // shortest form at each length boundary.
            EXPECT_EQ(encoded, sequence.bytes) << sequence.why;
        } else {
            // Failure skips a single byte, however long the broken sequence is. Valid text behind
            // it is thus not lost: in C3 C3 A9 the first byte is refused, and reading on from
            // position 1 finds the complete pair C3 A9.
            EXPECT_EQ(pos, 1u) << sequence.why;
        }
    }
}

TEST(Utf8Test, ReadsOnFromWhereAnIllFormedByteLeft) {
    // The literal is split before "A" because 'A' is a hex digit and would otherwise be read as
    // part of the escape \x82.
    const std::string_view text = "\xC3"
                                  "\xA9\xE2\x82"
                                  "A";
    std::vector<std::optional<char32_t>> read;
    // The loop has no step of its own; it ends because decode moves the position forward on
    // failure as well as on success.
    for (std::size_t pos = 0; pos < text.size();) {
        read.push_back(decode(text, pos));
    }
    // C3 A9 gives U+00E9 and moves to position 2. E2 82 lacks its third byte, so E2 is refused
    // alone, then 82 is refused as a stray continuation byte, and 'A' at position 4 is still read.
    const std::vector<std::optional<char32_t>> expected = {U'\u00E9', std::nullopt, std::nullopt,
                                                           U'A'};
    EXPECT_EQ(read, expected);
}

} // namespace
