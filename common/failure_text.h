// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace phonatlas {

// The message as the error box shows it: a full stop is added when the last character's code,
// as an unsigned byte, comes after '.'; so a letter, digit, ':' or '?' gets one, while '.', a
// blank, '!', ')' or ',' do not, and an empty message stays empty.
std::string withFullStop(std::string_view message);

// The error box's text for a failure: its message with the full-stop rule applied, or no text
// at all for anything thrown that is not a std::exception, or for no failure.
std::string errorBoxText(std::exception_ptr failure);

} // namespace phonatlas
