// SPDX-License-Identifier: MIT
// A failure that nothing can handle, linked with the program's own terminate handler: the error
// box must show it before the program ends. Prints each box the watcher presses.
#include "box_watcher.h"

#include "common/failures.h"

#include <cstdio>

namespace {

[[noreturn]] void fail() {
    throw Exception("The table is missing");
}

void failWhereNothingMayThrow() noexcept {
    fail();
}

} // namespace

int main() {
    const BoxWatcher watcher([](const BoxWatcher::Box &box) {
        std::wprintf(L"box: %ls | %ls | error icon %d\n", box.caption.c_str(), box.text.c_str(),
                     box.errorIcon ? 1 : 0);
        std::fflush(stdout);
    });
    // Said first, so that a run with no box tells whether the probe got this far at all.
    std::puts("failing where nothing may throw");
    std::fflush(stdout);
    failWhereNothingMayThrow();
    std::puts("still running");
    return 0;
}
