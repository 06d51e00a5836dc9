// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

namespace phonatlas::win32 {

// Keeps every DLL that the process loads from now on, whether the program or the system loads
// it, to the system folder: never the program's own folder or the current one, where anyone who
// could put a file beside the .exe (a Downloads folder, a shared folder) could have left a DLL
// under a system DLL's name. Windows 8 and later, and Windows 7 with KB2533623, have
// SetDefaultDllDirectories; without it only the current folder is taken out of the search. The
// DLLs that the .exe imports are all ones that Windows maps from its own known copies.
void restrictLibrarySearch() noexcept;

// The address of a function of a DLL that is loaded already (one the program imports), or
// nullptr where that Windows lacks it.
template <class Function>
Function *loadedFunction(const wchar_t *module, const char *name) noexcept {
    return reinterpret_cast<Function *>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(module), name)));
}

// The module of a Windows DLL that the program loads only when it first needs it, always from
// the system folder whatever the search order; nullptr where it cannot be loaded.
HMODULE loadSystemLibrary(const wchar_t *library) noexcept;

// A function of such a DLL, or nullptr where the DLL or the function is missing. The DLL stays
// loaded for as long as the program runs.
template <class Function>
Function *systemFunction(const wchar_t *library, const char *name) noexcept {
    HMODULE module = loadSystemLibrary(library);
    return module ? reinterpret_cast<Function *>(
                        reinterpret_cast<void *>(GetProcAddress(module, name)))
                  : nullptr;
}

} // namespace phonatlas::win32
