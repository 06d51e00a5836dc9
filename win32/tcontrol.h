// SPDX-License-Identifier: MIT
#pragma once

#include "common/form_description.h"
#include "common/geometry.h"
#include "native_controls.h"

#include <windows.h>

#include <optional>

// A control of a form; each kind of control says which it is (its `kind`). The system tells the
// control's parent, the form, about the control (commands, notifications, measuring, drawing,
// colours); the form hands each such message to the control it concerns, so that every control
// keeps its own behaviour.
class TControl {
public:
    TControl() = default;
    TControl(const TControl &) = delete;
    TControl &operator=(const TControl &) = delete;
    virtual ~TControl() = default;

    HWND Handle() const { return handle_; }

    // Takes over the control that the form has just created from its description.
    virtual void attach(HWND handle, const phonatlas::form::Control &control) = 0;

    // A message that the form received about this control: WM_COMMAND, WM_NOTIFY,
    // WM_MEASUREITEM, WM_DRAWITEM or WM_CTLCOLORSTATIC. Gives the result, or nothing to leave the
    // message to the system.
    virtual std::optional<LRESULT> notified(UINT message, WPARAM wParam, LPARAM lParam);

    // The form has laid itself out again: at `pixelsPerInch`, positions and sizes by `scale`.
    virtual void changeScale(const phonatlas::layout::Scale &scale, int pixelsPerInch);

    // The system's colours or visual style have changed while the window runs: the control
    // takes up the new ones before it is drawn again.
    virtual void changeColours();

protected:
    HWND handle_ = nullptr;
};
