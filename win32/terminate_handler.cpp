// SPDX-License-Identifier: MIT
#include "application.h"

#include <cstdlib>
#include <exception>

// What ends the program when a failure cannot be handled where it happens (one thrown where
// nothing may throw): the failure is shown in the program's error box, then the program ends.
//
// This replaces the C++ run time's default handler by name, rather than through
// std::set_terminate, so that the default stays out of the .exe: it writes the failure's type to
// standard error, which a window program does not have, and brings a type-name demangler and a
// printf of its own: a fifth of the program's size.
namespace __gnu_cxx {

void __verbose_terminate_handler() {
    if (const std::exception_ptr failure = std::current_exception()) {
        TApplication::ShowException(failure);
    }
    std::abort();
}

} // namespace __gnu_cxx
