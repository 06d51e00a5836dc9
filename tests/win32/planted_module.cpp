// SPDX-License-Identifier: MIT
// A file that someone could have put where a program looks for its parts: built as a DLL, to be
// copied under the name of each DLL that the program imports or loads, and as a program, to
// stand in for an installed uninstaller. Whichever runs leaves a marker beside itself, its own
// path with ".ran" added. The program also loads each library named after --load, so that a test
// can show that a DLL put beside a program is found, where a planted one would be.
#include <windows.h>

#include <string>
#include <string_view>

namespace {

void leaveMarker(HMODULE module) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return;
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    HANDLE marker = CreateFileW((path + L".ran").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (marker != INVALID_HANDLE_VALUE) {
        CloseHandle(marker);
    }
}

} // namespace

#ifdef PHONATLAS_PLANTED_DLL

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        leaveMarker(instance);
    }
    return TRUE;
}

#else

int wmain(int count, wchar_t **arguments) {
    leaveMarker(nullptr);
    int status = 0;
    bool loading = false;
    for (int i = 1; i < count; ++i) {
        if (std::wstring_view(arguments[i]) == L"--load") {
            loading = true;
        } else if (loading && !LoadLibraryW(arguments[i])) {
            status = 1;
        }
    }
    return status;
}

#endif
