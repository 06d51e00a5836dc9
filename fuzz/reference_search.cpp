#include "reference_search.h"

#include "windows1252.h"

#include <map>

namespace reference {
namespace {

char lower(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
        return static_cast<char>(byte + 0x20);
    }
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

char upper(char c) {
    const auto byte = static_cast<unsigned char>(c);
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

std::string lower(std::string_view text) {
    std::string lowered;
    for (const char c : text) {
        lowered += lower(c);
    }
    return lowered;
}

std::string valueOf(const std::string &entry) {
    const auto equals = entry.find('=');
    return equals == std::string::npos ? entry : entry.substr(equals + 1);
}

} // namespace

std::string swapCase(std::string_view text) {
    std::string swapped;
    for (const char c : text) {
        swapped += lower(c) != c ? lower(c) : upper(c);
    }
    return swapped;
}

std::optional<std::string> utf8ToWindows1252(std::string_view utf8) {
    static const auto byteOfForm = [] {
        std::map<std::string, char, std::less<>> forms;
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            forms.emplace(phonatlas::windows1252ToUtf8(std::string_view(&c, 1)), c);
        }
        return forms;
    }();
    std::string text;
    while (!utf8.empty()) {
        bool matched = false;
        for (std::size_t length = 1; length <= 4 && length <= utf8.size() && !matched; ++length) {
            if (const auto found = byteOfForm.find(utf8.substr(0, length));
                found != byteOfForm.end()) {
                text += found->second;
                utf8.remove_prefix(length);
                matched = true;
            }
        }
        if (!matched) {
            return std::nullopt;
        }
    }
    return text;
}

std::vector<int> searchSelections(const std::vector<std::string> &entries,
                                  const std::optional<std::string> &text) {
    if (entries.empty() || !text) {
        return {};
    }
    if (text->empty()) {
        return {1};
    }
    std::vector<int> rows;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (lower(entries[i].substr(0, text->size())) == lower(*text)) {
            rows.push_back(static_cast<int>(i) + 1);
            break;
        }
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (valueOf(entries[i]) == *text) {
            rows.push_back(static_cast<int>(i) + 1);
            break;
        }
    }
    return rows;
}

} // namespace reference
