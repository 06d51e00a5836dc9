#pragma once

#include <QtGlobal>

#include <vector>

// Without a display, Qt's platform start-up ends the process with a core dump. While a guard
// lives, a fatal Qt message instead prints one line on standard error saying that no display is
// available, and ends the process with status 1. Other messages are held back and passed on
// when the guard ends, so that a start-up failure reads as that one line.
class NoDisplayGuard {
public:
    NoDisplayGuard();
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard &) = delete;
    NoDisplayGuard &operator=(const NoDisplayGuard &) = delete;
};
