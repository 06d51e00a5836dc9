// SPDX-License-Identifier: MIT
// What the program does before every other initialiser of its own and of its run time: from
// then on, DLLs come from the system folder only, and the stack protector has its guard.
#define _CRT_RAND_S
#include "system_library.h"

#include <cstring>
#include <stdlib.h>

// The guard of GCC's stack protector, defined by its library (libssp), which would otherwise
// draw it from a cryptographic provider that it loads for that alone (rsaenh, crypt32 and
// bcrypt: a megabyte more at start-up).
extern "C" void *__stack_chk_guard;

namespace {

// Unprotected: the guard changes while it runs. Left at 0, the library draws the guard itself.
[[gnu::no_stack_protector]] void drawStackGuard() noexcept {
    unsigned int parts[sizeof __stack_chk_guard / sizeof(unsigned int)];
    for (unsigned int &part : parts) {
        if (rand_s(&part) != 0) {
            return;
        }
    }
    std::memcpy(&__stack_chk_guard, parts, sizeof parts);
}

// Constructors of priority 101 run before those of the default priority, the library's among
// them; no function with a guarded frame has run yet.
[[gnu::constructor(101), gnu::no_stack_protector]] void startProcess() {
    phonatlas::win32::restrictLibrarySearch();
    drawStackGuard();
}

} // namespace
