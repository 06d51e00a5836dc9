// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// UTF-8 to the UTF-16 of the W functions; a malformed sequence becomes U+FFFD.
std::wstring widen(std::string_view utf8);

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string narrow(std::wstring_view utf16);

// A window's whole text: a control's caption or contents.
std::wstring windowText(HWND window);
