// SPDX-License-Identifier: MIT
#pragma once

#include "accessible_window.h"
#include "common/form_description.h"
#include "common/text_contrast.h"
#include "tcontrol.h"

#include <windows.h>

#include <commctrl.h>

#include <functional>

// A link label: a static text that takes no focus, shows the hand pointer, reports clicks, and
// draws its caption, underlined by its font, in its font's colour, or a link colour where that
// does not read on the colour scheme. It is as large as its caption drawn in its font, whatever
// the resolution. A screen reader meets it as a link named by its caption, described as the
// control's accessible description says, whose default action, "Jump", is a click.
class TLabel : public TControl {
public:
    static constexpr ControlKind kind = ControlKind::label;

    std::function<void()> OnClick;

    ~TLabel() override;
    void attach(HWND handle, const phonatlas::form::Control &control) override;
    // Clicks, the colours the label is drawn in, and its drawing.
    std::optional<LRESULT> notified(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The link colour is worked out again for the new scheme.
    void changeColours() override;

private:
    static const SUBCLASSPROC labelProc;
    LRESULT handleMessage(HWND, UINT, WPARAM, LPARAM);
    // Sets the label's colours in `dc`; gives the brush of its background.
    HBRUSH useColours(HDC dc) const;
    void drawCaption(const DRAWITEMSTRUCT &item) const;
    // Makes the label as large as its caption drawn in its font.
    void fitCaption();

    AccessibleWindow accessible_;
    phonatlas::Rgb designedColour_{0, 0, 0};
    COLORREF colour_ = 0; // the designed colour, or the one that reads on the scheme
};
