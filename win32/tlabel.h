#pragma once

#include "tcontrol.h"

#include <windows.h>

#include <functional>

namespace phonatlas::win32 {

// A link label: a static text that takes no focus, shows the hand pointer, reports clicks, and
// draws its caption in a link colour that reads on the colour scheme.
class TLabel : public TControl {
public:
    ~TLabel() override;

    void attach(HWND handle);

    std::function<void()> OnClick;

    std::optional<LRESULT> notified(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static LRESULT CALLBACK labelProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
};

} // namespace phonatlas::win32
