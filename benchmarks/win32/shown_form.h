// SPDX-License-Identifier: MIT
#pragma once

#include "form1.h"

#include <windows.h>

#include <commctrl.h>

#include <memory>

// The real window made as the program makes it, with the common controls it uses, shown and
// painted: where the probes that type start.
inline std::unique_ptr<phonatlas::win32::TForm1> shownForm() {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    auto form = std::make_unique<phonatlas::win32::TForm1>(GetModuleHandleW(nullptr));
    ShowWindow(form->Handle(), SW_SHOWNORMAL);
    UpdateWindow(form->Handle());
    return form;
}
