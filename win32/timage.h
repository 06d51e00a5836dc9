#pragma once

#include "tcontrol.h"

namespace phonatlas::win32 {

// The picture control: the magnifier drawn unscaled at its top-left corner, in the size of the
// desktop's standard icon at the window's resolution; takes no focus and handles no event.
class TImage : public TControl {
public:
    ~TImage() override;

    void attach(HWND handle, HINSTANCE instance);
    HICON Picture() const { return picture_; }

    std::optional<LRESULT> notified(UINT message, WPARAM wParam, LPARAM lParam) override;
    void changeScale(const layout::Scale &scale, int pixelsPerInch) override;

private:
    HINSTANCE instance_ = nullptr;
    HICON picture_ = nullptr;
};

} // namespace phonatlas::win32
