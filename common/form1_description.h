// SPDX-License-Identifier: MIT
#pragma once

#include "form_description.h"

namespace phonatlas {

// The main window: the search box with its magnifier above the directory list, and the maker's
// two links below it. The list comes first in keyboard order, then the box.
form::Form form1Description();

} // namespace phonatlas
