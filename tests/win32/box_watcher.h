// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Presses the boxes that the window shows from another thread, keeping what each said and telling
// `seen` of each before pressing it.
class BoxWatcher {
public:
    struct Box {
        std::wstring caption;
        std::wstring text;
        bool errorIcon;
    };

    explicit BoxWatcher(std::function<void(const Box &)> seen = {})
        : seen_(std::move(seen)), thread_([this] { watch(); }) {}
    ~BoxWatcher() {
        stop_ = true;
        thread_.join();
    }
    std::vector<Box> boxes() {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return boxes_;
    }

private:
    // A dialog box of this process on the screen: the error box.
    static BOOL CALLBACK findBox(HWND window, LPARAM result) {
        wchar_t name[16] = {};
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        GetClassNameW(window, name, 16);
        if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
            std::wstring(name) == L"#32770") {
            *reinterpret_cast<HWND *>(result) = window;
            return FALSE;
        }
        return TRUE;
    }
    static HWND shownBox() {
        HWND found = nullptr;
        EnumWindows(findBox, reinterpret_cast<LPARAM>(&found));
        return found;
    }

    void watch() {
        while (!stop_) {
            HWND box = shownBox();
            if (box) {
                wchar_t caption[256] = {};
                wchar_t text[1024] = {};
                GetWindowTextW(box, caption, 256);
                GetDlgItemTextW(box, 0xFFFF, text, 1024);
                bool errorIcon = false;
                for (HWND child = GetWindow(box, GW_CHILD); child;
                     child = GetWindow(child, GW_HWNDNEXT)) {
                    if (reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == error_) {
                        errorIcon = true;
                    }
                }
                boxes_.push_back({caption, text, errorIcon});
                if (seen_) {
                    seen_(boxes_.back());
                }
                SendMessageW(box, WM_COMMAND, IDOK, 0);
                while (IsWindow(box)) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::vector<Box> boxes_;
    // Loaded here, before the window can show a box: Wine can hand two threads that load a
    // shared icon at the same moment two different handles for it.
    const HICON error_ = LoadIconW(nullptr, IDI_ERROR);
    std::function<void(const Box &)> seen_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
