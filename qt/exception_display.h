#pragma once

#include <string>
#include <string_view>

// The message as the error box shows it: a full stop is added when the last character's code,
// as an unsigned byte, comes after '.'; so a letter, digit, ':' or '?' gets one, while '.', a
// blank, '!', ')' or ',' do not, and an empty message stays empty.
std::string withFullStop(std::string_view message);

// Shows a failure in a modal error box captioned with the application title, and returns when
// the user has pressed OK. `message` is UTF-8.
void showExceptionMessage(std::string_view message);
