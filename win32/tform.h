// SPDX-License-Identifier: MIT
#pragma once

#include "common/form_description.h"
#include "tcontrol.h"

#include <windows.h>

#include <string>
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
    TForm(HINSTANCE instance, form::Form description);

    // Creates the window, hidden, and its controls in the description's order, which is the
    // keyboard order; attachControl binds each to its member. Then lays everything out for the
    // window's resolution. Throws when the system cannot create them.
    void create();
    // The form's member for the control, which gets the messages about it, or nothing for a
    // control that needs none. Asked before the control is created: a list view measures its
    // rows while it is being created.
    virtual TControl *memberFor(const form::Control &control) = 0;
    // Binds a created control to the form's member for it.
    virtual void attachControl(const form::Control &control, HWND created) = 0;

    HINSTANCE instance() const { return instance_; }
    // Destroys the window with its controls, before the members bound to them go: a subclass's
    // destructor calls it first, as the controls tell the form about their end.
    void destroy();

private:
    static LRESULT CALLBACK windowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handleMessage(UINT, WPARAM, LPARAM);
    TControl *controlWithId(int id) const;
    TControl *controlFor(UINT message, WPARAM wParam, LPARAM lParam) const;
    void applyLayout(int dpi);
    // Every font the window holds, which it then holds no longer.
    std::vector<HFONT> takeFonts();
    static void deleteFonts(const std::vector<HFONT> &fonts);
    void rememberFocus();
    void restoreFocus();

    HINSTANCE instance_;
    form::Form description_;
    std::wstring className_;
    std::vector<TControl *> members_; // by control, in the description's order
    HWND handle_ = nullptr;
    HWND focused_ = nullptr; // the control that had the focus when the window was deactivated
    bool minimised_ = false;
    HFONT windowFont_ = nullptr;
    std::vector<HFONT> controlFonts_; // by control: its own font, or none for the window's
};

} // namespace phonatlas::win32
