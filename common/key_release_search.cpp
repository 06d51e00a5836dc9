// SPDX-License-Identifier: MIT
#include "common/key_release_search.h"

#include "common/search_rows.h"
#include "directory/code_search.h"
#include "directory/utf8.h"

namespace phonatlas {

std::size_t searchedLength(const EntryStore &entries) {
    return entries.longestEntryLength() + 1;
}

std::vector<int> rowsForKeyRelease(const EntryStore &entries, std::u16string_view boxText) {
    const std::string searched = utf8::fromUtf16(boxText.substr(0, searchedLength(entries)));
    return rowsToSelect(findEntries(entries.entries(), searched));
}

} // namespace phonatlas
