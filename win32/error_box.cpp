// SPDX-License-Identifier: MIT
#include "error_box.h"

#include "common/failures.h"
#include "common/geometry.h"
#include "wide_text.h"

#include <windows.h>

namespace {

// The executable's file name, without the directory, as the application title.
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

// A shown, enabled top-level window of the calling thread that no other window owns: the window
// whose handler failed.
BOOL CALLBACK findOwner(HWND window, LPARAM found) {
    if (IsWindowVisible(window) && IsWindowEnabled(window) && !GetWindow(window, GW_OWNER)) {
        *reinterpret_cast<HWND *>(found) = window;
        return FALSE;
    }
    return TRUE;
}

HWND shownWindowOfThisThread() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findOwner, reinterpret_cast<LPARAM>(&found));
    return found;
}

// The system places a message box in the middle of the screen; the hook moves it, as it is
// activated, to the middle of its owner, kept inside the owner's monitor's work area.
thread_local HWND centringOwner = nullptr;
thread_local HHOOK centringHook = nullptr;

void centreOnOwner(HWND box, HWND owner) {
    RECT ownerRect{};
    RECT boxRect{};
    GetWindowRect(owner, &ownerRect);
    GetWindowRect(box, &boxRect);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return; // the box stays where the system put it
    }
    const auto rect = [](const RECT &r) {
        return phonatlas::layout::Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
    };
    const phonatlas::layout::Rect placed =
        phonatlas::layout::centredOn(rect(ownerRect), boxRect.right - boxRect.left,
                                     boxRect.bottom - boxRect.top, rect(monitor.rcWork));
    SetWindowPos(box, nullptr, placed.left, placed.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK centreWhenActivated(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const HWND activated = reinterpret_cast<HWND>(wParam);
        if (centringOwner && GetWindow(activated, GW_OWNER) == centringOwner) {
            centreOnOwner(activated, centringOwner);
            centringOwner = nullptr; // the box only, not what it may show in turn
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Centres the next window that the owner's thread activates with that owner, for as long as it
// lives.
class CentringOnOwner {
public:
    explicit CentringOnOwner(HWND owner) {
        if (!centringHook) {
            centringHook =
                SetWindowsHookExW(WH_CBT, centreWhenActivated, nullptr, GetCurrentThreadId());
            installed_ = centringHook != nullptr;
        }
        centringOwner = owner;
    }
    CentringOnOwner(const CentringOnOwner &) = delete;
    CentringOnOwner &operator=(const CentringOnOwner &) = delete;
    ~CentringOnOwner() {
        centringOwner = nullptr;
        if (installed_) {
            UnhookWindowsHookEx(centringHook);
            centringHook = nullptr;
        }
    }

private:
    bool installed_ = false;
};

} // namespace

void showErrorBox(std::string_view text) {
    const std::wstring shown = widen(text);
    const std::wstring caption = applicationTitle();
    const UINT kind = MB_OK | MB_ICONERROR;
    if (HWND owner = shownWindowOfThisThread()) {
        // Application-modal: the owner is disabled while the box is shown, and the system brings
        // the box forward when the owner is clicked.
        const CentringOnOwner centring(owner);
        MessageBoxW(owner, shown.c_str(), caption.c_str(), kind | MB_APPLMODAL);
    } else {
        // Task-modal: with no window to belong to, the box still keeps every window of the
        // program from input.
        MessageBoxW(nullptr, shown.c_str(), caption.c_str(), kind | MB_TASKMODAL);
    }
}
