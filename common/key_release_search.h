// SPDX-License-Identifier: MIT
#pragma once

#include "common/entry_store.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace phonatlas {

// What a key release in the search box does before it reaches a toolkit.

// How much of the box's text is searched, in UTF-16 units. A text longer than every entry
// matches nothing, however long: the longest entry's length and one unit more tell that, so a
// key in a box of millions of characters costs no more than one in a short one.
std::size_t searchedLength(const EntryStore &entries);

// The rows that a key release selects, in the order to select them, with `boxText` in the box
// (UTF-16: the whole text, or its first searchedLength units).
std::vector<int> rowsForKeyRelease(const EntryStore &entries, std::u16string_view boxText);

} // namespace phonatlas
