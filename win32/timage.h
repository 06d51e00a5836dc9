// SPDX-License-Identifier: MIT
#pragma once

#include "accessible_window.h"
#include "tcontrol.h"

#include <string_view>

// The picture control: the magnifier drawn unscaled at its top-left corner, in the size of the
// desktop's standard icon at the window's resolution (made as icon_images.h tells where the
// picture has no image of that size); takes no focus and handles no event. A
// screen reader meets it as a graphic with the control's accessible name.
class TImage : public TControl {
public:
    static constexpr ControlKind kind = ControlKind::image;

    ~TImage() override;
    void attach(HWND handle, const phonatlas::form::Control &control) override;
    std::optional<LRESULT> notified(UINT message, WPARAM wParam, LPARAM lParam) override;
    void changeScale(const phonatlas::layout::Scale &scale, int pixelsPerInch) override;

private:
    HINSTANCE instance_ = nullptr;
    HICON picture_ = nullptr;
    AccessibleWindow accessible_;
};
