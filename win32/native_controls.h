// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// The kinds of control a form holds; each control's class says which it is.
enum class ControlKind {
    valueList, // the two-column list under a title row
    edit,      // a one-line edit box
    image,     // a picture
    label,     // a line of text that sizes itself to its caption and reports clicks
};

// What the system needs to create a control: its window class and styles.
struct NativeControl {
    const wchar_t *className;
    DWORD style;
    DWORD exStyle;
};

NativeControl nativeControlFor(ControlKind kind, bool tabStop);
