#pragma once

#include <string_view>

// Shows a failure in a modal error box captioned with the application title, and returns when
// the user has pressed OK. `message` is UTF-8; the box adds the full stop the message lacks.
void showExceptionMessage(std::string_view message);
