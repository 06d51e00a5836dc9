// SPDX-License-Identifier: MIT
#pragma once

#include "application.h"

#include <exception>

// Creates the main window and runs the event loop, showing any failure that escapes either.
// Returns the exit status: 0 for every run that reached the event loop, 1 when the program ends
// before it, since a program that could not open its window has not done its work.
template <class Form> int runMainWindow(TApplication &application, Form *&form) {
    try {
        application.CreateForm(form);
        application.Run();
    } catch (...) {
        TApplication::ShowException(std::current_exception());
    }
    return application.reachedEventLoop() ? 0 : 1;
}
