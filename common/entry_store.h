// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

} // namespace phonatlas
