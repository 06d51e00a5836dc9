// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <exception>
#include <memory>

class TForm;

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

// The application object: readies the process for the window (the common controls it uses and
// the window thread's COM apartment), owns the main window, runs the message loop and shows every
// failure that escapes a handler, so that one failing handler never ends the program.
class TApplication {
public:
    // `showCommand` is how the start-up asks the main window to be shown.
    TApplication(HINSTANCE instance, int showCommand);
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;
    ~TApplication();

    // Builds the main window, stores it in `form` and keeps it until the application ends.
    template <class Form> void CreateForm(Form *&form) {
        auto created = std::make_unique<Form>(instance_);
        form = created.get();
        adoptMainForm(std::move(created));
    }

    // Shows the main window and runs the message loop until the window is closed; Tab and
    // Shift+Tab move the focus between its controls.
    void Run();
    // Whether Run got as far as the message loop.
    bool reachedEventLoop() const { return reachedEventLoop_; }

    // Shows a failure that escaped an event handler, unless it is one that is dropped silently
    // (common/failures.h).
    static void HandleException(std::exception_ptr failure) noexcept;

    // Shows any failure in the error box, as the entry routine does, and returns when the user
    // has pressed OK.
    static void ShowException(std::exception_ptr failure) noexcept;

private:
    // Registers the common controls that the window uses; whether the system could.
    static bool registerCommonControls();
    void adoptMainForm(std::unique_ptr<TForm> form);

    HINSTANCE instance_;
    int showCommand_;
    bool commonControls_ = registerCommonControls(); // first, as before everything else
    ComApartment apartment_; // outlives the window, whose objects it carries
    std::unique_ptr<TForm> mainForm_;
    bool reachedEventLoop_ = false;
};

// Runs an event handler so that nothing it throws leaves it: a window procedure must never let a
// C++ exception through the system's code that called it.
template <class Handler> void guarded(Handler &&handler) noexcept {
    try {
        handler();
    } catch (...) {
        TApplication::HandleException(std::current_exception());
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
