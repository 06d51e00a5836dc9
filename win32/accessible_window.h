// SPDX-License-Identifier: MIT
#pragma once

#include "accessible_object.h"

#include <windows.h>

#include <commctrl.h>

// Gives a control's window its own accessible object: the window answers a screen reader's
// request for its client object (WM_GETOBJECT) with an AccessibleObject carrying the facts, made
// at the first request, and cuts that object off its clients when the window is destroyed.
class AccessibleWindow {
public:
    AccessibleWindow() = default;
    AccessibleWindow(const AccessibleWindow &) = delete;
    AccessibleWindow &operator=(const AccessibleWindow &) = delete;
    ~AccessibleWindow();

    void attach(HWND window, AccessibleFacts facts);

private:
    static const SUBCLASSPROC subclassProc;
    LRESULT handleMessage(HWND, UINT, WPARAM, LPARAM);
    void release();

    HWND window_ = nullptr;
    AccessibleFacts facts_;
    AccessibleObject *object_ = nullptr; // one reference, while the window exists
};
