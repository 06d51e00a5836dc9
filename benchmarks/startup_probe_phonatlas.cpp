// SPDX-License-Identifier: MIT
// Starts exactly as the program does (same application object, same main window, same creation
// handler filling the list), and ends at the window's first paint. With --print-size it prints
// the window's size as WIDTHxHEIGHT on the way out, for the bare probe to copy.

#include "application.h"
#include "desktop/display_guard.h"
#include "form1.h"
#include "quit_on_first_paint.h"

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char *argv[]) {
    const bool printSize = argc > 1 && std::strcmp(argv[argc - 1], "--print-size") == 0;
    std::unique_ptr<TApplication> application;
    TApplication::prepareWindowSystem();
    {
        const NoDisplayGuard guard;
        application = std::make_unique<TApplication>(argc, argv);
    }
    application->CreateForm(Form1);
    quitOnFirstPaint(*Form1);
    application->Run();
    if (printSize && Form1) {
        std::printf("%dx%d\n", Form1->width(), Form1->height());
    }
    return 0;
}
