#pragma once

#include <string>
#include <string_view>

namespace phonatlas {

// What the search needs of the list it searches. Row 0 is the title row; entry i is row i + 1.
class DirectoryList {
public:
    virtual ~DirectoryList() = default;
    virtual int rowCount() const = 0;                // entries + 1 (row 0 is the title row)
    virtual std::string_view entry(int i) const = 0; // Windows-1252, 0 <= i <= rowCount() - 2
    virtual std::string_view value(int i) const = 0; // what the value column shows for entry i
    virtual void selectRow(int row) = 0;             // 1 <= row <= rowCount() - 1
    virtual std::string searchText() const = 0;      // UTF-8, as the search box holds it
};

// Selects the row for the list's search text: row 1 for an empty text; otherwise first the
// first entry that begins with the text (both sides lowered), then the first entry whose value
// equals it exactly, so that the value wins when both match. A text that matches nothing, or
// holds a character no entry can hold, leaves the current row alone.
void codeSearch(DirectoryList &list);

} // namespace phonatlas
