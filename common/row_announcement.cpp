// SPDX-License-Identifier: MIT
#include "common/row_announcement.h"

#include "directory/dialing_codes.h"
#include "directory/windows1252.h"

namespace phonatlas {

std::string rowAnnouncement(std::string_view entry) {
    const std::string_view name = entryName(entry);
    const std::string value = windows1252ToUtf8(entryValue(entry));
    return name.empty() ? value : windows1252ToUtf8(name) + ' ' + value;
}

} // namespace phonatlas
