// SPDX-License-Identifier: MIT
// Prints the full name of every registry key below each key given (HKLM\... or HKCU\...), the
// key itself first, one name per line in UTF-8, in the 64-bit registry view of a 64-bit system:
// the names that `reg export` writes as its [sections], without reading any value, which takes
// `reg export` seconds on a Wine prefix's tens of thousands of keys. Ends with status 1, saying
// why, when a key cannot be read.
//   registry_keys.exe KEY...
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

struct Failure {
    std::wstring key;
    LONG status;
};

void print(const std::wstring &name) {
    const int wide = static_cast<int>(name.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, name.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, name.data(), wide, text.data(), size, nullptr, nullptr);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
}

struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

// KEY_WOW64_64KEY: a 32-bit lister sees the whole registry too, Wow6432Node included, as a
// 64-bit one does.
Key open(HKEY parent, const std::wstring &path, const std::wstring &name) {
    HKEY key = nullptr;
    const LONG status =
        RegOpenKeyExW(parent, path.c_str(), 0, KEY_ENUMERATE_SUB_KEYS | KEY_WOW64_64KEY, &key);
    if (status != ERROR_SUCCESS)
        throw Failure{name, status};
    return Key(key);
}

void listBelow(HKEY key, const std::wstring &name) {
    print(name);
    // Perflib's language keys open as the performance counters' texts, a predefined key that
    // holds no keys.
    if (key == HKEY_PERFORMANCE_TEXT || key == HKEY_PERFORMANCE_NLSTEXT)
        return;
    wchar_t subkey[256]; // the longest key name and its terminator
    for (DWORD index = 0;; ++index) {
        DWORD length = sizeof subkey / sizeof *subkey;
        const LONG status =
            RegEnumKeyExW(key, index, subkey, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS)
            return;
        if (status != ERROR_SUCCESS)
            throw Failure{name, status};
        const std::wstring childName = name + L'\\' + subkey;
        listBelow(open(key, subkey, childName).get(), childName);
    }
}

} // namespace

int wmain(int argc, wchar_t **argv) {
    try {
        for (int i = 1; i < argc; ++i) {
            const std::wstring_view given = argv[i];
            const auto separator = given.find(L'\\');
            const std::wstring_view hive = given.substr(0, separator);
            const std::wstring path(separator == given.npos ? L"" : given.substr(separator + 1));
            HKEY root;
            std::wstring rootName;
            if (hive == L"HKLM") {
                root = HKEY_LOCAL_MACHINE;
                rootName = L"HKEY_LOCAL_MACHINE";
            } else if (hive == L"HKCU") {
                root = HKEY_CURRENT_USER;
                rootName = L"HKEY_CURRENT_USER";
            } else {
                std::fwprintf(stderr, L"registry_keys: %ls is not below HKLM or HKCU\n", argv[i]);
                return 2;
            }
            const std::wstring name = path.empty() ? rootName : rootName + L'\\' + path;
            listBelow(open(root, path, name).get(), name);
        }
    } catch (const Failure &failure) {
        std::fwprintf(stderr, L"registry_keys: %ls: error %ld\n", failure.key.c_str(),
                      failure.status);
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
