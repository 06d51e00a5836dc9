// SPDX-License-Identifier: MIT
#include "common/entry_store.h"

#include "directory/dialing_codes.h"

#include <algorithm>

namespace phonatlas {

void EntryStore::add(std::span<const std::string_view> entries) {
    for (const std::string_view entry : entries) {
        strings_.emplace_back(entry);
        valueStarts_.push_back(static_cast<std::size_t>(entryValue(entry).data() - entry.data()));
        longest_ = std::max(longest_, entry.size());
    }
    // Growing the vector may have moved the strings (a short one keeps its characters inside).
    views_.assign(strings_.begin(), strings_.end());
}

} // namespace phonatlas
