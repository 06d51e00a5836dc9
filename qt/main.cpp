// SPDX-License-Identifier: MIT
#include "application.h"
#include "desktop/display_guard.h"
#include "form1.h"

#include "common/failures.h"

#include <cstdio>
#include <memory>

int main(int argc, char *argv[]) {
    // The program reads no command line: Qt is given the program's name alone, so that none of
    // its own options (-reverse, -qwindowtitle, ...) apply. Its environment variables still do.
    static char programName[] = "phonatlas";
    int qtArgc = 1;
    char *qtArgv[] = {argc > 0 && argv[0] ? argv[0] : programName, nullptr};

    std::unique_ptr<TApplication> application;
    TApplication::prepareWindowSystem();
    try {
        const NoDisplayGuard guard;
        application = std::make_unique<TApplication>(qtArgc, qtArgv);
    } catch (const std::exception &error) {
        // Without the application object there is no window to show the failure in.
        std::fprintf(stderr, "phonatlas: cannot start: %s\n", error.what());
        return 1;
    }
    return phonatlas::runMainWindow(*application, Form1);
}
