#include "application.h"
#include "display_guard.h"
#include "form1.h"

#include <memory>

int main(int argc, char *argv[]) {
    std::unique_ptr<TApplication> application;
    {
        const NoDisplayGuard guard;
        application = std::make_unique<TApplication>(argc, argv);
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
