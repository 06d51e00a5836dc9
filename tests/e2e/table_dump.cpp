// SPDX-License-Identifier: MIT
// Prints the dialing-code table as the program holds it, one entry a line, in Windows-1252 and
// table order, so that the window test compares the list against the program's own table.
#include "directory/dialing_codes.h"

#include <cstdio>

int main() {
    for (const std::string_view entry : phonatlas::entryTexts()) {
        std::fwrite(entry.data(), 1, entry.size(), stdout);
        std::fputc('\n', stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
