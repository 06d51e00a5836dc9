// SPDX-License-Identifier: MIT
#include "common/texts.h"

#include "common/product_settings.h"
#include "directory/dialing_codes.h"
#include "directory/windows1252.h"

#include <algorithm>

namespace phonatlas::texts {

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

bool isPlaceholder(std::string_view boxText) {
    return boxText == placeholder;
}

std::string creditCaption(std::string_view makerName, std::string_view makerHost) {
    std::string text = "Coded By ";
    text += makerName;
    text += " - ";
    text += makerHost;
    return text;
}

std::string contactCaption(std::string_view makerEmail, std::string_view makerEmail2) {
    std::string text = "E-Mail: ";
    text += makerEmail;
    text += " | ";
    text += makerEmail2;
    return text;
}

std::string creditCaption() {
    return creditCaption(product::makerName, product::makerHost);
}

std::string contactCaption() {
    return contactCaption(product::makerEmail, product::makerEmail2);
}

bool isHostName(std::string_view host) {
    if (host.empty() || host.size() > 253) {
        return false;
    }
    for (std::size_t start = 0;;) {
        const std::size_t dot = host.find('.', start);
        if (!isLabel(host.substr(start, dot - start))) {
            return false;
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        start = dot + 1;
    }
}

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

std::string rowAnnouncement(std::string_view entry) {
    const std::string_view name = entryName(entry);
    const std::string value = windows1252ToUtf8(entryValue(entry));
    return name.empty() ? value : windows1252ToUtf8(name) + ' ' + value;
}

std::string codeToCopy(std::span<const std::string_view> strings, int row) {
    if (row < 1 || static_cast<std::size_t>(row) > strings.size()) {
        return {};
    }
    return windows1252ToUtf8(entryValue(strings[static_cast<std::size_t>(row) - 1]));
}

} // namespace phonatlas::texts
