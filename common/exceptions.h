// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

// The program's own failures. Anything derived from std::exception that escapes a handler is
// shown to the user; an EAbort is the quiet one, dropped by the event loop without a message.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};
