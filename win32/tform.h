// SPDX-License-Identifier: MIT
#pragma once

#include "common/form_description.h"
#include "native_controls.h"
#include "tcontrol.h"

#include <windows.h>

#include <array>
#include <string>
#include <vector>

// A top-level window of fixed size, laid out in the design units and scaled to the screen by the
// scaling rule (common/geometry.h): the window class, the window and its controls made from
// their description, the message dispatch (each control gets the messages about it), the fonts,
// the colour scheme followed while it runs, and the keyboard focus across deactivation and
// minimising.
class TForm {
public:
    TForm(const TForm &) = delete;
    TForm &operator=(const TForm &) = delete;
    virtual ~TForm();

    HWND Handle() const { return handle_; }

protected:
    explicit TForm(HINSTANCE instance);

    // Adds a control to make, after those added before it (the order they are made in is also
    // the keyboard order of those with a tab stop), with the member that takes it over and gets
    // the messages about it. Its kind is the member's.
    template <class Control> void add(const phonatlas::form::Control &control, Control &member) {
        controls_.push_back({control, Control::kind, &member});
    }
    // Creates the window, hidden, and the controls added, each taken over by its member as soon
    // as it exists; then lays everything out for the window's resolution. Throws when the system
    // cannot create them.
    void create(const phonatlas::form::Window &window);

    // Destroys the window with its controls, before the members bound to them go: a subclass's
    // destructor calls it first, as the controls tell the form about their end.
    void destroy();

private:
    static LRESULT CALLBACK windowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handleMessage(UINT, WPARAM, LPARAM);
    TControl *controlWithId(int id) const;
    TControl *controlFor(UINT message, WPARAM wParam, LPARAM lParam) const;
    void applyScalingRule(int dpi);
    void setIcons(int dpi);
    // The colour scheme or visual style changed while the window runs: each control takes up
    // the new colours, and everything is drawn again in them.
    void followColourScheme();
    // Every font the window holds, which it then holds no longer.
    std::vector<HFONT> takeFonts();
    static void deleteFonts(const std::vector<HFONT> &fonts);
    void rememberFocus();
    void restoreFocus();

    // A control to make, and the member that takes it over.
    struct Child {
        phonatlas::form::Control control;
        ControlKind kind;
        TControl *member;
    };

    HINSTANCE instance_;
    phonatlas::form::Window window_;
    std::vector<Child> controls_; // in the order they are made
    HWND handle_ = nullptr;
    HWND focused_ = nullptr; // the control that had the focus when the window was deactivated
    bool minimised_ = false;
    HFONT windowFont_ = nullptr;
    std::vector<HFONT> controlFonts_; // by control: its own font, or none for the window's
    std::array<HICON, 2> icons_{};    // the title bar's small icon and the big one
};
