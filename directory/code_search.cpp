// SPDX-License-Identifier: MIT
#include "directory/code_search.h"

#include "directory/dialing_codes.h"
#include "directory/windows1252.h"

#include <algorithm>
#include <cstddef>

namespace phonatlas {
namespace {

// The two sides are equal once lowered, over the first `length` characters of each.
bool equalIgnoringCase(const char *a, const char *b, std::size_t length) {
    for (std::size_t k = 0; k < length; ++k) {
        if (toLowerWindows1252(a[k]) != toLowerWindows1252(b[k])) {
            return false;
        }
    }
    return true;
}

std::optional<int> findByName(std::span<const std::string_view> entries, std::string_view text) {
    // Most entries differ from the text in their first character, so that one is looked at
    // before the rest.
    const char firstLowered = toLowerWindows1252(text.front());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view entry = entries[i];
        if (entry.size() >= text.size() && toLowerWindows1252(entry.front()) == firstLowered &&
            equalIgnoringCase(entry.data() + 1, text.data() + 1, text.size() - 1)) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::optional<int> findByValue(std::span<const std::string_view> entries, std::string_view text) {
    // A value equal to the text is the entry's tail, so an entry is rejected on its length and
    // last character before its '=' is looked for.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view entry = entries[i];
        if (entry.size() >= text.size() && entry.back() == text.back() && entry.ends_with(text) &&
            entryValue(entry).size() == text.size()) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

} // namespace

SearchMatch findEntries(std::span<const std::string_view> entries, std::string_view text) {
    if (entries.empty()) {
        return {};
    }
    if (text.empty()) {
        return {.byName = 0, .byValue = std::nullopt};
    }
    // Converted once per search; entries are never converted.
    const auto converted = utf8ToWindows1252(text);
    if (!converted) {
        return {};
    }
    return {.byName = findByName(entries, *converted), .byValue = findByValue(entries, *converted)};
}

std::size_t longestEntryLength(std::span<const std::string_view> entries) {
    std::size_t longest = 0;
    for (const std::string_view entry : entries) {
        longest = std::max(longest, entry.size());
    }
    return longest;
}

} // namespace phonatlas
