// SPDX-License-Identifier: MIT
#include "application.h"

#include "common/failures.h"
#include "error_box.h"
#include "wide_text.h"

#include <windows.h>

#include <objbase.h>

#include <exception>

namespace phonatlas::win32 {

std::wstring applicationTitle() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::wstring fileName = slash == std::wstring::npos ? path : path.substr(slash + 1);
    return widen(phonatlas::applicationTitle(narrow(fileName)));
}

ComApartment::ComApartment()
    : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComApartment::~ComApartment() {
    if (initialised_) {
        CoUninitialize();
    }
}

int run(HWND mainWindow, int showCommand) {
    ShowWindow(mainWindow, showCommand);
    UpdateWindow(mainWindow);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(mainWindow, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}

void showException() noexcept {
    try {
        showErrorBox(widen(errorBoxText(std::current_exception())), applicationTitle());
    } catch (...) {
        // Out of memory for the texts: the box with no text still tells the user something broke.
        MessageBoxW(nullptr, L"", L"", MB_OK | MB_ICONERROR | MB_TASKMODAL);
    }
}

void handleException() noexcept {
    if (!isDroppedSilently(std::current_exception())) {
        showException();
    }
}

} // namespace phonatlas::win32
