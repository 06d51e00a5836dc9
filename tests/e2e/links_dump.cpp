// SPDX-License-Identifier: MIT
// Prints the maker's two links as the program makes them, in UTF-8, one a line: the credit
// link's caption and the page it opens, then the contact link's, so that the window test checks
// the window against the program's own texts and addresses.
#include "common/texts.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

bool printLine(const std::string &text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fputc('\n', stdout) != EOF;
}

} // namespace

int main() {
    const std::optional<std::string> about = phonatlas::texts::aboutPageAddress();
    const std::optional<std::string> contact = phonatlas::texts::contactPageAddress();
    if (!about || !contact) {
        std::fputs("the configured host is no host name: the links open no page\n", stderr);
        return 1;
    }
    const bool printed = printLine(phonatlas::texts::creditCaption()) && printLine(*about) &&
                         printLine(phonatlas::texts::contactCaption()) && printLine(*contact);
    return printed && std::fflush(stdout) == 0 ? 0 : 1;
}
