#pragma once

#include <string>
#include <string_view>

namespace phonatlas {

// The UTF-8 form of UTF-16 text, as a Windows edit control's text reaches the search. A
// surrogate that is not part of a pair becomes U+FFFD, as WideCharToMultiByte(CP_UTF8) makes it,
// so that no text is refused here; the search then finds nothing for it.
std::string utf16ToUtf8(std::u16string_view text);

} // namespace phonatlas
