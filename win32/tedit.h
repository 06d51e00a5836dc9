// SPDX-License-Identifier: MIT
#pragma once

#include "tcontrol.h"

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <string_view>

// The search box: a native edit control with the two events the window handles. OnClick is a
// left click pressed and released inside the box; OnKeyUp every key release while the box has
// the focus (a held key repeats as presses alone, so it counts once, at its release).
class TEdit : public TControl {
public:
    static constexpr ControlKind kind = ControlKind::edit;

    std::wstring Text() const;
    // The first `length` characters (UTF-16 units) of the text, or all of it where it is
    // shorter: only these are copied out of the control, however long its text.
    std::wstring textStart(std::size_t length) const;
    void SetText(std::wstring_view text);

    std::function<void()> OnClick;
    std::function<void()> OnKeyUp;

    ~TEdit() override;
    void attach(HWND handle, const phonatlas::form::Control &control) override;

private:
    static const SUBCLASSPROC editProc;
    LRESULT handleMessage(HWND, UINT, WPARAM, LPARAM);

    bool pressed_ = false;
};
