// SPDX-License-Identifier: MIT
#include "wide_text.h"

#include <windows.h>

#include <limits>
#include <stdexcept>

namespace {
// Converts text between UTF-8 and UTF-16 and reads a window's text. Both conversions call the
// system twice, first without a buffer to learn the length, then to fill a string of that size.
// The length check throws where a size would not fit the int that those calls take.
int checkedLength(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::length_error("The text is too long");
    }
    return static_cast<int>(size);
}
} // namespace

std::wstring widen(std::string_view utf8) {
    // The system call treats a length of 0 as an error.
    if (utf8.empty()) {
        return {};
    }
    const int length = checkedLength(utf8.size());
    const int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, result.data(), wide);
    return result;
}

std::string narrow(std::wstring_view utf16) {
    if (utf16.empty()) {
        return {};
    }
    const int length = checkedLength(utf16.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, result.data(), bytes, nullptr, nullptr);
    return result;
}

std::wstring windowText(HWND window) {
    // The extra place is for the terminator; the resize then keeps only the characters copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}
