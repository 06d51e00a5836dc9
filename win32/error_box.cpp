// SPDX-License-Identifier: MIT
#include "error_box.h"

#include "common/geometry.h"

#include <windows.h>

namespace phonatlas::win32 {

namespace {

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
        return layout::Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
    };
    const layout::Rect placed =
        layout::centredOn(rect(ownerRect), boxRect.right - boxRect.left,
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

void showErrorBox(const std::wstring &text, const std::wstring &caption) noexcept {
    const UINT kind = MB_OK | MB_ICONERROR;
    if (HWND owner = shownWindowOfThisThread()) {
        // Application-modal: the owner is disabled while the box is shown, and the system brings
        // the box forward when the owner is clicked.
        const CentringOnOwner centring(owner);
        MessageBoxW(owner, text.c_str(), caption.c_str(), kind | MB_APPLMODAL);
    } else {
        // Task-modal: with no window to belong to, the box still keeps every window of the
        // program from input.
        MessageBoxW(nullptr, text.c_str(), caption.c_str(), kind | MB_TASKMODAL);
    }
}

} // namespace phonatlas::win32
