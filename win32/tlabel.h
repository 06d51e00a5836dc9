// SPDX-License-Identifier: MIT
#pragma once

#include "accessible_window.h"
#include "common/form_description.h"
#include "common/text_contrast.h"
#include "tcontrol.h"

#include <windows.h>

#include <functional>
#include <string_view>

// A link label: a static text that takes no focus, shows the hand pointer, reports clicks, and
// draws its caption in its font's colour, or a link colour where that does not read on the
// colour scheme. A screen reader meets it as a link named by its caption, described as the
// control's accessible description says, whose default action, "Jump", is a click.
class TLabel : public TControl {
public:
    static constexpr ControlKind kind = ControlKind::label;

    std::function<void()> OnClick;

    ~TLabel() override;
    void attach(HWND handle, const phonatlas::form::Control &control) override;
    std::optional<LRESULT> notified(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The link colour is worked out again for the new scheme.
    void changeColours() override;

private:
    static LRESULT CALLBACK labelProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

    AccessibleWindow accessible_;
    phonatlas::Rgb designedColour_{0, 0, 0};
    COLORREF colour_ = 0; // the designed colour, or the one that reads on the scheme
};
