#include "application.h"
#include "display_guard.h"
#include "form1.h"

#include <cstdio>
#include <memory>

int main(int argc, char *argv[]) {
    std::unique_ptr<TApplication> application;
    TApplication::chooseScreenScaling();
    try {
        const NoDisplayGuard guard;
        application = std::make_unique<TApplication>(argc, argv);
    } catch (const std::exception &error) {
        // Without the application object there is no window to show the failure in.
        std::fprintf(stderr, "phonatlas: cannot start: %s\n", error.what());
        return 1;
    }
    try {
        application->CreateForm(Form1);
        application->Run();
    } catch (...) {
        // A failure before or outside the event loop is shown too, and ends the program.
        TApplication::ShowException(std::current_exception());
    }
    return 0;
}
