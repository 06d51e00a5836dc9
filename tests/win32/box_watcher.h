// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Presses each box that this thread shows while the watcher lives, keeping what each said and
// telling `seen` of each before pressing it. A hook on this thread hears each box as soon as it
// has set its caption, text and icon, inside the call that shows it, so every box is recorded by
// the time that call returns. The hook is on the box's WM_INITDIALOG: Wine activates a box that
// has no owner before it sets its text, so that the activation a CBT hook hears, as Wine's own
// message box tests use, can come too early.
class BoxWatcher {
public:
    struct Box {
        std::wstring caption;
        std::wstring text;
        bool errorIcon;
    };

    explicit BoxWatcher(std::function<void(const Box &)> seen = {})
        : seen_(std::move(seen)), previous_(std::exchange(current, this)),
          hook_(SetWindowsHookExW(WH_CALLWNDPROCRET, onReturn, nullptr, GetCurrentThreadId())) {}
    ~BoxWatcher() {
        UnhookWindowsHookEx(hook_);
        current = previous_;
    }
    BoxWatcher(const BoxWatcher &) = delete;
    BoxWatcher &operator=(const BoxWatcher &) = delete;

    const std::vector<Box> &boxes() const { return boxes_; }

private:
    static LRESULT CALLBACK onReturn(int code, WPARAM wParam, LPARAM lParam) {
        const auto &returned = *reinterpret_cast<const CWPRETSTRUCT *>(lParam);
        if (code == HC_ACTION && current && returned.message == WM_INITDIALOG) {
            current->shown(returned.hwnd);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // A dialog box that has just set itself up, its caption, text and icon included.
    void shown(HWND window) {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (std::wstring_view(name) != L"#32770") {
            return;
        }
        wchar_t caption[256] = {};
        wchar_t text[1024] = {};
        GetWindowTextW(window, caption, 256);
        GetDlgItemTextW(window, 0xFFFF, text, 1024);
        bool errorIcon = false;
        for (HWND child = GetWindow(window, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == error_) {
                errorIcon = true;
            }
        }
        boxes_.push_back({caption, text, errorIcon});
        if (seen_) {
            seen_(boxes_.back());
        }
        // Posted: the box's own loop takes it once it runs, as it takes a click on OK.
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    }

    static inline thread_local BoxWatcher *current = nullptr;

    std::vector<Box> boxes_;
    const HICON error_ = LoadIconW(nullptr, IDI_ERROR);
    std::function<void(const Box &)> seen_;
    BoxWatcher *previous_;
    HHOOK hook_;
};
