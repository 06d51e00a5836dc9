// SPDX-License-Identifier: MIT
#include "web_links.h"

#include "system_library.h"
#include "wide_text.h"

#include <windows.h>

#include <shellapi.h>

// Looks up ShellExecuteW on the first call and keeps the result for later ones; without the
// function or an address, nothing happens.
void openWebPage(const std::optional<std::string> &address) {
    static const auto shellExecute =
        systemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (address && shellExecute) {
        shellExecute(nullptr, L"open", widen(*address).c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
    }
}
