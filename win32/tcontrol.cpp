// SPDX-License-Identifier: MIT
#include "tcontrol.h"

// Defaults that ignore the event: nullopt lets the form pass messages to DefWindowProcW.
std::optional<LRESULT> TControl::notified(UINT, WPARAM, LPARAM) {
    return std::nullopt;
}

void TControl::changeScale(const phonatlas::layout::Scale &, int) {}

void TControl::changeColours() {}
