// SPDX-License-Identifier: MIT
#pragma once

#include "directory/code_search.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plain, slow restatements of what the code search and the text conversions must do, for the
// fuzzer to hold the real ones against. Nothing here shares code or tables with them.
namespace reference {

// The Windows-1252 text for `utf8`, read by matching, at each position, the UTF-8 form of each of
// the code page's 256 characters; nullopt when some part of it is none of those forms.
std::optional<std::string> utf8ToWindows1252(std::string_view utf8);

// The UTF-8 form of Windows-1252 text.
std::string windows1252ToUtf8(std::string_view text);

// The UTF-8 form of UTF-16 text, each surrogate outside a pair replaced by `replacement`: U+FFFD
// as Windows' WideCharToMultiByte(CP_UTF8) does, '?' as Qt 6's QString::toStdString does.
std::string utf16ToUtf8(std::u16string_view text, char32_t replacement);

// The text with every letter that has another case in Windows-1252 turned into that case.
std::string swapCase(std::string_view text);

// What the search must find for `text` over `entries` (both Windows-1252; nullopt for a text
// that holds a character no entry can hold).
phonatlas::SearchMatch search(const std::vector<std::string> &entries,
                              const std::optional<std::string> &text);

} // namespace reference
