// SPDX-License-Identifier: MIT
#include "application.h"
#include "form1.h"

#include "common/failures.h"

#include <windows.h>

// The entry routine: the application object, the main window, then the message loop until the
// window is closed.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    TApplication application(instance, showCommand);
    return phonatlas::runMainWindow(application, Form1);
}
