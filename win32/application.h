// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

namespace phonatlas::win32 {

// The executable's file name, without the directory, cut before the first full stop, every
// character after the first in lower case: the caption of the error box.
std::wstring applicationTitle();

// The window thread's COM apartment, which screen readers' requests to the controls' accessible
// objects come in through, for as long as it lives. Without it the window still works, unnamed.
class ComApartment {
public:
    ComApartment();
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;
    ~ComApartment();

private:
    bool initialised_;
};

// Shows the main window as the start-up show command asks and runs the message loop until the
// window is closed; Tab and Shift+Tab move the focus between its controls. Returns 0.
int run(HWND mainWindow, int showCommand);

// The one exception display, called inside a catch block: shows the failure being handled in
// the system's error box (its message with a full stop, the application title as caption) and
// returns when the user has pressed OK. Anything that is not a std::exception shows an empty box.
void showException() noexcept;

// For a failure that escaped an event handler, inside a catch block: an EAbort is dropped
// silently, anything else goes to showException().
void handleException() noexcept;

// Runs an event handler so that nothing it throws leaves it: a window procedure must never let a
// C++ exception through the system's code that called it.
template <class Handler> void guarded(Handler &&handler) noexcept {
    try {
        handler();
    } catch (...) {
        handleException();
    }
}

// A window subclass procedure (SetWindowSubclass) that hands each message to the handler of the
// object given as the subclass's reference data, run as every event handler is.
template <class Control, LRESULT (Control::*handler)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK guardedSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR control) {
    LRESULT result = 0;
    guarded([&] {
        result = (reinterpret_cast<Control *>(control)->*handler)(window, message, wParam, lParam);
    });
    return result;
}

} // namespace phonatlas::win32
