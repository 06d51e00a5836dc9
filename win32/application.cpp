// SPDX-License-Identifier: MIT
#include "application.h"

#include "common/failures.h"
#include "error_box.h"
#include "tform.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <utility>

// S_FALSE, returned when the thread already has such an apartment, counts as success and also
// needs its CoUninitialize; a thread already in the other mode gives a failure, which must not be
// balanced.
ComApartment::ComApartment()
    : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComApartment::~ComApartment() {
    if (initialised_) {
        CoUninitialize();
    }
}

bool TApplication::registerCommonControls() {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    return InitCommonControlsEx(&controls) != FALSE;
}

TApplication::TApplication(HINSTANCE instance, int showCommand)
    : instance_(instance), showCommand_(showCommand) {}

// The main window goes before the apartment that carries its objects.
TApplication::~TApplication() = default;

void TApplication::adoptMainForm(std::unique_ptr<TForm> form) {
    mainForm_ = std::move(form);
}

void TApplication::Run() {
    if (!mainForm_) {
        return;
    }
    const HWND mainWindow = mainForm_->Handle();
    ShowWindow(mainWindow, showCommand_);
    UpdateWindow(mainWindow);
    reachedEventLoop_ = true;
    MSG message{};
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; the comparison ends the loop on both,
    // where a plain truth test would carry on after -1.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // A message that IsDialogMessageW has handled, such as Tab, must not be dispatched a
        // second time.
        if (!IsDialogMessageW(mainWindow, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void TApplication::HandleException(std::exception_ptr failure) noexcept {
    if (!phonatlas::isDroppedSilently(failure)) {
        ShowException(failure);
    }
}

void TApplication::ShowException(std::exception_ptr failure) noexcept {
    // The function is noexcept, so an exception from building the texts would end the program if
    // it left here.
    try {
        showErrorBox(phonatlas::errorBoxText(failure));
    } catch (...) {
        // Out of memory for the texts: the box with no text still tells the user something broke.
        MessageBoxW(nullptr, L"", L"", MB_OK | MB_ICONERROR | MB_TASKMODAL);
    }
}
