#pragma once

#include <string_view>

// Shows a failure's text (UTF-8, as phonatlas::errorBoxText makes it) in a modal error box
// captioned with the application title, and returns when the user has pressed OK.
void showErrorBox(std::string_view text);
