// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

namespace phonatlas {

inline constexpr int entryCount = 255;

// The text of entry `index` (0 <= index < entryCount) in Windows-1252, NUL-terminated. The
// table is constant data: nothing is built at start-up and nothing ever changes it.
const char *entry(int index);

// The same entry with its length already known, for callers that would otherwise measure it.
std::string_view entryText(int index);

// Every entry's text, in table order: what the directory list is filled with, and what the
// search scans.
std::span<const std::string_view, entryCount> entryTexts();

// The text before the first '=', or an empty name when the entry holds no '='.
std::string_view entryName(std::string_view entry);

// The text after the first '=' (further '=' included), or the whole entry when it holds none.
std::string_view entryValue(std::string_view entry);

} // namespace phonatlas
