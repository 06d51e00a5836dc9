// SPDX-License-Identifier: MIT
#include "common/search.h"

#include "directory/dialing_codes.h"
#include "directory/utf8.h"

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

std::vector<int> rowsToSelect(const SearchMatch &match) {
    std::vector<int> rows;
    for (const std::optional<int> &entry : {match.byName, match.byValue}) {
        if (entry) {
            rows.push_back(*entry + 1);
        }
    }
    return rows;
}

std::size_t searchedLength(const EntryStore &entries) {
    return entries.longestEntryLength() + 1;
}

std::vector<int> rowsForKeyRelease(const EntryStore &entries, std::u16string_view boxText) {
    const std::string searched = utf8::fromUtf16(boxText.substr(0, searchedLength(entries)));
    return rowsToSelect(findEntries(entries.entries(), searched));
}

int WheelRows::turn(int delta, int currentRow, int lastRow) {
    remainder_ += delta;
    const int notches = remainder_ / deltaPerNotch;
    remainder_ -= notches * deltaPerNotch;
    if (notches == 0 || currentRow <= 0 || lastRow <= 0) {
        return currentRow;
    }
    return std::clamp(currentRow - notches, 1, lastRow);
}

} // namespace phonatlas
