// SPDX-License-Identifier: MIT
#include "common/search_rows.h"

namespace phonatlas {

std::vector<int> rowsToSelect(const SearchMatch &match) {
    std::vector<int> rows;
    for (const std::optional<int> &entry : {match.byName, match.byValue}) {
        if (entry) {
            rows.push_back(*entry + 1);
        }
    }
    return rows;
}

} // namespace phonatlas
