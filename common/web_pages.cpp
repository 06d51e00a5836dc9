// SPDX-License-Identifier: MIT
#include "common/web_pages.h"

#include "common/product_settings.h"

#include <algorithm>

namespace phonatlas {
namespace {

bool isLabel(std::string_view label) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-';
    };
    return !label.empty() && label.size() <= 63 && label.front() != '-' && label.back() != '-' &&
           std::ranges::all_of(label, allowed);
}

} // namespace

bool isHostName(std::string_view host) {
    if (host.empty() || host.size() > 253) {
        return false;
    }
    for (std::size_t start = 0;;) {
        const std::size_t dot = host.find('.', start);
        // At the last label `dot` is npos and substr cuts the oversized count to what is left.
        // After a trailing dot, as in "a.b.", that is an empty label, which isLabel rejects.
        if (!isLabel(host.substr(start, dot - start))) {
            return false;
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        start = dot + 1;
    }
}

// The path is appended unchanged, so it must bring its own leading slash. A host with a port
// fails, because ':' is not a label character.
std::optional<std::string> makerPageAddress(std::string_view host, std::string_view path) {
    if (!isHostName(host)) {
        return std::nullopt;
    }
    std::string address = "http://";
    address += host;
    address += path;
    return address;
}

std::optional<std::string> aboutPageAddress() {
    return makerPageAddress(product::makerHost, "/about.html");
}

std::optional<std::string> contactPageAddress() {
    return makerPageAddress(product::makerHost, "/contact.html");
}

} // namespace phonatlas
