// SPDX-License-Identifier: MIT
#include "directory/utf8.h"

namespace phonatlas::utf8 {

void append(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::optional<char32_t> decode(std::string_view text, std::size_t &pos) {
    const std::size_t start = pos;
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    std::size_t continuationBytes = 0;
    char32_t smallest = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        continuationBytes = 1, smallest = 0x80, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        continuationBytes = 2, smallest = 0x800, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        continuationBytes = 3, smallest = 0x10000, c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < continuationBytes; ++i) {
        if (start + 1 + i == text.size() ||
            (static_cast<unsigned char>(text[start + 1 + i]) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (static_cast<unsigned char>(text[start + 1 + i]) & 0x3F);
    }
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    pos = start + 1 + continuationBytes;
    return c;
}

std::string fromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            append(out, 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            append(out, U'\uFFFD');
        } else {
            append(out, unit);
        }
    }
    return out;
}

} // namespace phonatlas::utf8
