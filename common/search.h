// SPDX-License-Identifier: MIT
#pragma once

#include "directory/code_search.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Which row of the directory list the user's input makes current, before any toolkit: a key
// release in the search box, and a turn of the mouse wheel over the list. Row 0 is the title
// row; entry i is on row i + 1.
namespace phonatlas {

// The list's entries, kept exactly as they were added (Windows-1252), in order: views over them
// side by side for a search to scan, the start of each value and the longest entry's length,
// each found once, when the entries are added.
class EntryStore {
public:
    void add(std::span<const std::string_view> entries);

    std::size_t size() const { return strings_.size(); }
    std::string_view entry(std::size_t index) const { return views_.at(index); }
    // The text after the entry's first '=', or the whole entry when it holds none.
    std::string_view value(std::size_t index) const {
        return entry(index).substr(valueStarts_.at(index));
    }
    std::span<const std::string_view> entries() const { return views_; }
    std::size_t longestEntryLength() const { return longest_; }

private:
    std::vector<std::string> strings_;
    std::vector<std::string_view> views_; // over strings_, made again whenever entries are added
    std::vector<std::size_t> valueStarts_;
    std::size_t longest_ = 0;
};

// The rows that a key release in the search box selects, in the order the list selects them:
// the name match's row, then the value match's, so that the value match ends up current when
// both exist. Each window runs its list's select row on each, in this order; select row does
// nothing for the row that is already current.
std::vector<int> rowsToSelect(const SearchMatch &match);

// How much of the box's text is searched, in UTF-16 units. A text longer than every entry
// matches nothing, however long: the longest entry's length and one unit more tell that, so a
// key in a box of millions of characters costs no more than one in a short one.
std::size_t searchedLength(const EntryStore &entries);

// The rows that a key release selects, in the order to select them, with `boxText` in the box
// (UTF-16: the whole text, or its first searchedLength units).
std::vector<int> rowsForKeyRelease(const EntryStore &entries, std::u16string_view boxText);

// The mouse wheel over the directory list moves its current row: each notch one row, up for a
// turn away from the user. A fine-grained wheel reports parts of a notch; they add up, and what
// is left over after whole notches waits for the next turn.
class WheelRows {
public:
    // The units of one notch, as both Windows and Qt report them.
    static constexpr int deltaPerNotch = 120;

    // The row that a turn by `delta` units makes current, from `currentRow` in a list whose data
    // rows are 1 to `lastRow`, kept within them; `currentRow` itself until a whole notch has been
    // turned, and always while the list has no current row (0).
    int turn(int delta, int currentRow, int lastRow);

private:
    int remainder_ = 0;
};

} // namespace phonatlas
