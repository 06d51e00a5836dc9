// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <vector>

// When Qt's platform start-up fails (no display to reach, an unknown or missing platform
// plugin), Qt ends the process with a core dump. While a guard lives, a fatal Qt message instead
// prints one line on standard error saying what failed, in Qt's own words together with the
// warnings that led to it, and ends the process with status 1. Other messages are held back and
// passed on when the guard ends, so that a start-up failure reads as that one line.
class NoDisplayGuard {
public:
    NoDisplayGuard();
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard &) = delete;
    NoDisplayGuard &operator=(const NoDisplayGuard &) = delete;
};
