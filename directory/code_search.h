// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace phonatlas {

// Indices into the searched entries (0-based), each absent when no entry matches.
struct SearchMatch {
    std::optional<int> byName;  // the first entry that begins with the text, case ignored
    std::optional<int> byValue; // the first entry whose value equals the text exactly

    friend bool operator==(const SearchMatch &, const SearchMatch &) = default;
};

// `entries` are Windows-1252, in list order; `text` is UTF-8 as the search box holds it.
// The empty text gives byName = 0 (when there is an entry). A text that holds a character
// Windows-1252 cannot represent, or is not valid UTF-8, matches nothing. A front end selects
// byName and then byValue, so that the value wins when both are present.
SearchMatch findEntries(std::span<const std::string_view> entries, std::string_view text);

// The length, in characters, of the longest of `entries`. A longer text matches nothing: it can
// neither begin an entry nor equal a value. So a front end may hand the search only this many
// characters and one more of a longer text, and get the same match.
std::size_t longestEntryLength(std::span<const std::string_view> entries);

} // namespace phonatlas
