// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// UTF-8, as RFC 3629 defines it: the one place that reads and writes its sequences.
namespace phonatlas::utf8 {

// Appends the UTF-8 form of the code point `c` (at most U+10FFFF) to `out`.
void append(std::string &out, char32_t c);

// Decodes the sequence that starts at `pos` (before the end of `text`) and advances `pos` past
// it. An ill-formed sequence gives nullopt and advances `pos` by its first byte only: a
// truncated sequence, a stray continuation byte, an overlong form, a surrogate, a value beyond
// U+10FFFF or a byte that never starts one (C0, C1, F5-FF).
std::optional<char32_t> decode(std::string_view text, std::size_t &pos);

// The UTF-8 form of a UTF-16 text; a lone surrogate becomes U+FFFD, as both toolkits make it.
std::string fromUtf16(std::u16string_view text);

} // namespace phonatlas::utf8
