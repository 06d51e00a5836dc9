#pragma once

#include <windows.h>

#include <functional>

namespace phonatlas::win32 {

// A link label: a static text that takes no focus, shows the hand pointer and reports clicks.
class TLabel {
public:
    TLabel() = default;
    TLabel(const TLabel &) = delete;
    TLabel &operator=(const TLabel &) = delete;
    ~TLabel();

    void attach(HWND handle);
    HWND Handle() const { return handle_; }

    std::function<void()> OnClick;

private:
    static LRESULT CALLBACK labelProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

    HWND handle_ = nullptr;
};

} // namespace phonatlas::win32
