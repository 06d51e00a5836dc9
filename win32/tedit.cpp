// SPDX-License-Identifier: MIT
#include "tedit.h"

#include "application.h"
#include "wide_text.h"

#include <commctrl.h>
#include <windowsx.h>

TEdit::~TEdit() {
    if (handle_) {
        RemoveWindowSubclass(handle_, editProc, 0);
    }
}

void TEdit::attach(HWND handle, const phonatlas::form::Control &) {
    handle_ = handle;
    // No limit on the length of the text (the system's default would cut it at 32767).
    SendMessageW(handle_, EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(handle_, editProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

std::wstring TEdit::Text() const {
    return windowText(handle_);
}

std::wstring TEdit::textStart(std::size_t length) const {
    // GetWindowTextW copies at most the buffer's size less its terminating zero.
    std::wstring start(length + 1, L'\0');
    start.resize(static_cast<std::size_t>(
        GetWindowTextW(handle_, start.data(), static_cast<int>(start.size()))));
    return start;
}

void TEdit::SetText(std::wstring_view text) {
    // A view need not end in a null character, which SetWindowTextW requires.
    const std::wstring terminated(text);
    SetWindowTextW(handle_, terminated.c_str());
}

const SUBCLASSPROC TEdit::editProc = guardedSubclassProc<TEdit, &TEdit::handleMessage>;

LRESULT TEdit::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    // A press soon after another at the same spot comes as a double-click, even where the
    // first press was released outside the box and made no click: it is a press all the same.
    case WM_LBUTTONDBLCLK:
        pressed_ = true;
        break;
    case WM_LBUTTONUP: {
        RECT client{};
        GetClientRect(window, &client);
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const bool click = pressed_ && PtInRect(&client, at);
        pressed_ = false;
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        if (click && OnClick) {
            guarded(OnClick);
        }
        return result;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        if (OnKeyUp) {
            guarded(OnKeyUp);
        }
        return result;
    }
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
