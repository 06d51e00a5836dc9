// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

// The program's own failures. One that escapes an event handler is shown in the error box and
// the program goes on, except an EAbort, which is dropped silently; one that escapes the
// start-up steps is shown the same way and ends the program. Anything derived from
// std::exception shows its message; anything else thrown, an empty box.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The quiet failure: whoever throws it has told the user already, or needs no telling.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

namespace phonatlas {

// Whether a failure that escaped an event handler is dropped without a word: an EAbort, or no
// failure at all. Each window's TApplication::HandleException asks this before it shows
// anything.
bool isDroppedSilently(std::exception_ptr failure);

// The entry routine's steps, with either window's application object: creates the main window
// and runs the event loop, showing any failure that escapes either. Returns the exit status: 0
// for every run that reached the event loop, 1 when the program ends before it, since a program
// that could not open its window has not done its work, and 0 would report that failure as
// success.
template <class Application, class Form> int runMainWindow(Application &application, Form *&form) {
    try {
        application.CreateForm(form);
        application.Run();
    } catch (...) {
        Application::ShowException(std::current_exception());
    }
    return application.reachedEventLoop() ? 0 : 1;
}

// The message as the error box shows it: a full stop is added when the last character's code,
// as an unsigned byte, comes after '.'; so a letter, digit, ':' or '?' gets one, while '.', a
// blank, '!', ')' or ',' do not, and an empty message stays empty.
std::string withFullStop(std::string_view message);

// The error box's text for a failure: its message with the full-stop rule applied, or no text
// at all for anything thrown that is not a std::exception, or for no failure.
std::string errorBoxText(std::exception_ptr failure);

// The title the program goes by in its error boxes, from the executable's file name (UTF-8,
// without its directory): cut before the first '.', every character after the first in lower
// case. Letters are lowered as Windows-1252 lowers them; letters outside it stay as they are.
std::string applicationTitle(std::string_view fileName);

} // namespace phonatlas
