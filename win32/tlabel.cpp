// SPDX-License-Identifier: MIT
#include "tlabel.h"

#include "common/text_contrast.h"
#include "wide_text.h"

#include <utility>

#include <commctrl.h>

namespace {

phonatlas::Rgb fromColorRef(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// The designed colour (navy) where it reads on the colour scheme's button face, else the
// scheme's own link colour, as a high-contrast scheme's yellow, else the designed colour
// lightened until it reads.
COLORREF linkColour(phonatlas::Rgb designed) {
    const phonatlas::Rgb colour =
        phonatlas::linkTextColour(designed, fromColorRef(GetSysColor(COLOR_BTNFACE)),
                                  fromColorRef(GetSysColor(COLOR_HOTLIGHT)));
    return RGB(colour.red, colour.green, colour.blue);
}

} // namespace

TLabel::~TLabel() {
    if (handle_) {
        RemoveWindowSubclass(handle_, labelProc, 0);
    }
}

void TLabel::attach(HWND handle, const phonatlas::form::Control &control) {
    handle_ = handle;
    if (control.font && control.font->colour) {
        designedColour_ = phonatlas::rgb(*control.font->colour);
    }
    colour_ = linkColour(designedColour_);
    SetWindowSubclass(handle_, labelProc, 0, reinterpret_cast<DWORD_PTR>(this));

    AccessibleFacts facts;
    facts.role = ROLE_SYSTEM_LINK;
    facts.addedStates = STATE_SYSTEM_LINKED;
    facts.removedStates = STATE_SYSTEM_FOCUSABLE; // a link takes no focus
    facts.namedByText = true;                     // the caption
    facts.description = widen(control.accessibleDescription);
    facts.clickAction = L"Jump"; // a link's action, in MSAA's words
    accessible_.attach(handle_, std::move(facts));
}

void TLabel::changeColours() {
    colour_ = linkColour(designedColour_);
}

std::optional<LRESULT> TLabel::notified(UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && HIWORD(wParam) == STN_CLICKED) {
        if (OnClick) {
            OnClick();
        }
        return 0;
    }
    if (message == WM_CTLCOLORSTATIC) {
        auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, colour_);
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    return std::nullopt;
}

LRESULT CALLBACK TLabel::labelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR, DWORD_PTR) {
    if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
