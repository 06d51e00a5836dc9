// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace phonatlas {

// The title the program goes by in its error boxes, from the executable's file name (UTF-8,
// without its directory): cut before the first '.', every character after the first in lower
// case. Letters are lowered as Windows-1252 lowers them; letters outside it stay as they are.
std::string applicationTitle(std::string_view fileName);

} // namespace phonatlas
