// SPDX-License-Identifier: MIT
#pragma once

#include "directory/code_search.h"

#include <vector>

namespace phonatlas {

// The rows that a key release in the search box selects, in the order the list selects them:
// the name match's row, then the value match's (entry i is on row i + 1), so that the value
// match ends up current when both exist. Each front end runs select row on each, in this order.
std::vector<int> rowsToSelect(const SearchMatch &match);

} // namespace phonatlas
