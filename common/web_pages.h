// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace phonatlas {

// A host name as the pages' addresses need it: labels of ASCII letters, digits and hyphens,
// separated by single dots, none starting or ending with a hyphen, at most 63 characters each
// and 253 in all.
bool isHostName(std::string_view host);

// "http://HOST/PATH" on the maker's host, or nothing when the configured host is not a host
// name, so that no odd setting can turn into another address.
std::optional<std::string> makerPageAddress(std::string_view host, std::string_view path);
std::optional<std::string> aboutPageAddress();
std::optional<std::string> contactPageAddress();

} // namespace phonatlas
