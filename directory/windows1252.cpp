// SPDX-License-Identifier: MIT
#include "directory/windows1252.h"
#include "directory/utf8.h"

#include <algorithm>
#include <cstdint>

namespace phonatlas {
namespace {

// The characters of bytes 0x80-0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> upperControlRange = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};

char32_t characterOf(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? upperControlRange[byte - 0x80u] : char32_t{byte};
}

struct Encoding {
    char32_t character;
    unsigned char byte;
};

// The characters of bytes 0x80-0x9F in the order of their code points, to look them up quickly.
constexpr auto upperControlRangeByCharacter = [] {
    std::array<Encoding, upperControlRange.size()> sorted{};
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        sorted[i] = {upperControlRange[i], static_cast<unsigned char>(0x80 + i)};
    }
    std::ranges::sort(sorted, {}, &Encoding::character);
    return sorted;
}();

std::optional<unsigned char> byteOf(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<unsigned char>(character);
    }
    const auto found =
        std::ranges::lower_bound(upperControlRangeByCharacter, character, {}, &Encoding::character);
    if (found == upperControlRangeByCharacter.end() || found->character != character) {
        return std::nullopt;
    }
    return found->byte;
}

} // namespace

std::string windows1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char byte : text) {
        utf8::append(out, characterOf(static_cast<unsigned char>(byte)));
    }
    return out;
}

std::optional<std::string> utf8ToWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto isAscii = [](char c) {
        return static_cast<unsigned char>(c) < 0x80;
    };
    for (std::size_t pos = 0; pos < text.size();) {
        // ASCII is the same in both encodings: copy a whole run of it at once.
        const auto run =
            std::find_if_not(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end(), isAscii);
        const auto runEnd = static_cast<std::size_t>(run - text.begin());
        out.append(text, pos, runEnd - pos);
        pos = runEnd;
        if (pos == text.size()) {
            break;
        }
        const auto character = utf8::decode(text, pos);
        if (!character) {
            return std::nullopt;
        }
        const auto byte = byteOf(*character);
        if (!byte) {
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

} // namespace phonatlas
