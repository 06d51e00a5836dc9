// SPDX-License-Identifier: MIT
#include "common/copied_code.h"

#include "directory/dialing_codes.h"
#include "directory/windows1252.h"

namespace phonatlas {

// Maps a row counted from 1 to its entry and converts that entry's value to UTF-8.
std::string codeToCopy(std::span<const std::string_view> strings, int row) {
    // Row 1 is strings[0], so row 0 must be turned away before 1 is subtracted.
    if (row < 1 || static_cast<std::size_t>(row) > strings.size()) {
        return {};
    }
    return windows1252ToUtf8(entryValue(strings[static_cast<std::size_t>(row) - 1]));
}

} // namespace phonatlas
