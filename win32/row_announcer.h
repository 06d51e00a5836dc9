// SPDX-License-Identifier: MIT
#pragma once

#include "accessible_window.h"

#include <windows.h>

#include <string_view>

// A notice in a window for screen readers alone: a static control that takes no room, no focus
// and no clicks. Each announcement makes the text its accessible name and raises a live region's
// change, which a screen reader reads out wherever its focus is, without moving it.
class RowAnnouncer {
public:
    RowAnnouncer() = default;
    RowAnnouncer(const RowAnnouncer &) = delete;
    RowAnnouncer &operator=(const RowAnnouncer &) = delete;

    // Announces `text` in `window`, where the announcer is made at the first announcement.
    void announce(HWND window, std::wstring_view text);

private:
    void create(HWND window);

    HWND handle_ = nullptr;
    AccessibleWindow accessible_;
};
