// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace phonatlas {

// What Ctrl+C (and Ctrl+Insert) in the directory list puts on the clipboard: the dialing code of
// `row`, as its value column shows it, in UTF-8; nothing while no data row is current.
std::string codeToCopy(std::span<const std::string_view> strings, int row);

} // namespace phonatlas
