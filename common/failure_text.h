#pragma once

#include <string>
#include <string_view>

namespace phonatlas {

// The message as the error box shows it: a full stop is added when the last character's code,
// as an unsigned byte, comes after '.'; so a letter, digit, ':' or '?' gets one, while '.', a
// blank, '!', ')' or ',' do not, and an empty message stays empty.
std::string withFullStop(std::string_view message);

} // namespace phonatlas
