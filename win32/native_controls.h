// SPDX-License-Identifier: MIT
#pragma once

#include "common/form_description.h"

#include <windows.h>

namespace phonatlas::win32 {

// What the system needs to create a control of the description: its window class and styles.
struct NativeControl {
    const wchar_t *className;
    DWORD style;
    DWORD exStyle;
};

NativeControl nativeControlFor(const form::Control &control);

} // namespace phonatlas::win32
