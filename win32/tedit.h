#pragma once

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <string_view>

namespace phonatlas::win32 {

// The search box: a native edit control with the two events the window handles. OnClick is a
// left click pressed and released inside the box; OnKeyUp every key release while the box has
// the focus (a held key repeats as presses alone, so it counts once, at its release).
class TEdit {
public:
    TEdit() = default;
    TEdit(const TEdit &) = delete;
    TEdit &operator=(const TEdit &) = delete;
    ~TEdit();

    void attach(HWND handle);
    HWND Handle() const { return handle_; }

    std::wstring Text() const;
    void SetText(std::wstring_view text);

    std::function<void()> OnClick;
    std::function<void()> OnKeyUp;

private:
    static const SUBCLASSPROC editProc;
    LRESULT handleMessage(HWND, UINT, WPARAM, LPARAM);

    HWND handle_ = nullptr;
    bool pressed_ = false;
};

} // namespace phonatlas::win32
