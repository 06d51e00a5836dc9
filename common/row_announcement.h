// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace phonatlas {

// What a screen reader is told when a search in the box selects another row, while the keyboard
// stays in the box: the row's two cells as the list shows them, in UTF-8, "Albania +355"; only the
// value where the name is empty, as for "Senegal +221".
std::string rowAnnouncement(std::string_view entry);

} // namespace phonatlas
