#pragma once

#include "form1_description.h"
#include "tcontrol.h"

#include <windows.h>

#include <span>
#include <vector>

namespace phonatlas::win32 {

// A top-level window of fixed size, laid out in pixels at 96 pixels per inch for a window font
// whose text "0" is 13 pixels high: the window class, the window and its controls made from
// their description, the message dispatch (each control gets the messages about it), the fonts
// and the scaling rule, and the keyboard focus across deactivation and minimising.
class TForm {
public:
    TForm(const TForm &) = delete;
    TForm &operator=(const TForm &) = delete;
    virtual ~TForm();

    HWND Handle() const { return handle_; }

protected:
    TForm(HINSTANCE instance, const wchar_t *className, int clientWidth, int clientHeight);

    // Creates the window, hidden, and its controls in the description's order, which is the
    // keyboard order; attachControl binds each to its member. Then lays everything out for the
    // window's resolution. Throws when the system cannot create them.
    void create(std::span<const ControlDescription> controls, std::wstring_view caption);
    // Binds a created control to the form's member for it.
    virtual void attachControl(const ControlDescription &control, HWND created) = 0;
    // The form's member for the control with this id, or nothing for a control that needs no
    // messages of its own. Asked before the control is attached too: a list view measures its
    // rows while it is being created.
    virtual TControl *controlWithId(int id) = 0;

    HINSTANCE instance() const { return instance_; }
    // Destroys the window with its controls, before the members bound to them go: a subclass's
    // destructor calls it first, as the controls tell the form about their end.
    void destroy();

private:
    static LRESULT CALLBACK windowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handleMessage(UINT, WPARAM, LPARAM);
    TControl *controlFor(UINT message, WPARAM wParam, LPARAM lParam);
    void applyLayout(int dpi);
    void deleteFonts();
    void rememberFocus();
    void restoreFocus();

    HINSTANCE instance_;
    const wchar_t *className_;
    int clientWidth_;
    int clientHeight_;
    HWND handle_ = nullptr;
    std::vector<ControlDescription> description_;
    HWND focused_ = nullptr; // the control that had the focus when the window was deactivated
    bool minimised_ = false;
    HFONT windowFont_ = nullptr;
    HFONT searchFont_ = nullptr;
    HFONT linkFont_ = nullptr;
};

} // namespace phonatlas::win32
