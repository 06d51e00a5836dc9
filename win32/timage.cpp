// SPDX-License-Identifier: MIT
#include "timage.h"

#include "icon_images.h"
#include "resource_ids.h"
#include "wide_text.h"

#include <utility>

// Paints the magnifier icon on a button-face background when the form passes on WM_DRAWITEM. The
// attach call must come first, as it stores the instance from which changeScale loads a picture
// for each new resolution; the object owns that picture until it is replaced or destroyed.
TImage::~TImage() {
    if (picture_) {
        DestroyIcon(picture_);
    }
}

void TImage::attach(HWND handle, const phonatlas::form::Control &control) {
    handle_ = handle;
    instance_ = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(handle_, GWLP_HINSTANCE));
    AccessibleFacts facts;
    facts.role = ROLE_SYSTEM_GRAPHIC;
    facts.removedStates = STATE_SYSTEM_FOCUSABLE;
    facts.name = widen(control.accessibleName);
    accessible_.attach(handle_, std::move(facts));
}

void TImage::changeScale(const phonatlas::layout::Scale &, int pixelsPerInch) {
    HICON picture = iconOfSize(instance_, MAKEINTRESOURCEW(PHONATLAS_MAGNIFIER_ICON),
                               systemIconSize(SM_CXICON, pixelsPerInch));
    if (picture_) {
        DestroyIcon(picture_);
    }
    picture_ = picture;
    InvalidateRect(handle_, nullptr, TRUE);
}

std::optional<LRESULT> TImage::notified(UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_DRAWITEM) {
        return std::nullopt;
    }
    const auto &item = *reinterpret_cast<const DRAWITEMSTRUCT *>(lParam);
    // Erases the old picture first, since the icon's transparent parts leave the background
    // showing.
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    if (picture_) {
        // Zero sizes without DI_DEFAULTSIZE keep the icon's own size, so it is not stretched.
        DrawIconEx(item.hDC, 0, 0, picture_, 0, 0, 0, nullptr, DI_NORMAL);
    }
    return TRUE;
}
