#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plain, slow restatements of what the code search must do, for the fuzzer to hold the real
// search against. Nothing here shares code with the search itself.
namespace reference {

// The Windows-1252 text for `utf8`, read by matching, at each position, the UTF-8 form that
// phonatlas::windows1252ToUtf8 gives each of the 256 characters; nullopt when some part of it is
// none of those forms.
std::optional<std::string> utf8ToWindows1252(std::string_view utf8);

// The text with every letter that has another case in Windows-1252 turned into that case.
std::string swapCase(std::string_view text);

// The rows a search must select, in the order it selects them, for `text` over `entries` (both
// Windows-1252; nullopt for a text that holds a character no entry can hold).
std::vector<int> searchSelections(const std::vector<std::string> &entries,
                                  const std::optional<std::string> &text);

} // namespace reference
