// SPDX-License-Identifier: MIT
#include "tcontrol.h"

namespace phonatlas::win32 {

std::optional<LRESULT> TControl::notified(UINT, WPARAM, LPARAM) {
    return std::nullopt;
}

void TControl::changeScale(const layout::Scale &, int) {}

} // namespace phonatlas::win32
