// SPDX-License-Identifier: MIT
#include "system_library.h"

#include <cwchar>

namespace phonatlas::win32 {

namespace {

using SetDefaultDllDirectoriesFunction = BOOL WINAPI(DWORD);

// It came with LoadLibraryExW's search flags (KB2533623), so it also tells whether they exist.
SetDefaultDllDirectoriesFunction *setDefaultDllDirectories() noexcept {
    static const auto function = loadedFunction<SetDefaultDllDirectoriesFunction>(
        L"kernel32.dll", "SetDefaultDllDirectories");
    return function;
}

} // namespace

void restrictLibrarySearch() noexcept {
    if (SetDefaultDllDirectoriesFunction *setDirectories = setDefaultDllDirectories()) {
        setDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    } else {
        SetDllDirectoryW(L"");
    }
}

HMODULE loadSystemLibrary(const wchar_t *library) noexcept {
    if (setDefaultDllDirectories()) {
        return LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
    // Without the flag, the full path in the system folder. The DLLs that this one imports are
    // then looked for in its own folder first, not in the program's.
    wchar_t path[MAX_PATH];
    const UINT folderLength = GetSystemDirectoryW(path, MAX_PATH);
    const std::size_t nameLength = std::wcslen(library);
    if (folderLength == 0 || folderLength + 1 + nameLength >= MAX_PATH) {
        return nullptr;
    }
    path[folderLength] = L'\\';
    std::wmemcpy(path + folderLength + 1, library, nameLength + 1);
    return LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

} // namespace phonatlas::win32
