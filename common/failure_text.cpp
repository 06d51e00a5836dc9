// SPDX-License-Identifier: MIT
#include "common/failure_text.h"

namespace phonatlas {

// Turns a stored exception into display text: errorBoxText rethrows it to reach its message, which
// withFullStop then finishes.
std::string withFullStop(std::string_view message) {
    std::string shown(message);
    // Where char is signed, a UTF-8 byte from 0x80 up would compare as negative without the cast
    // and get no full stop.
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') {
        shown += '.';
    }
    return shown;
}

std::string errorBoxText(std::exception_ptr failure) {
    if (!failure) {
        return {};
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return withFullStop(error.what());
    } catch (...) {
        return {};
    }
}

} // namespace phonatlas
