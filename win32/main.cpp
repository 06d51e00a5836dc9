// SPDX-License-Identifier: MIT
#include "application.h"
#include "form1.h"

#include <windows.h>

#include <commctrl.h>

// The entry routine: the main window, then the message loop until the window is closed. A
// failure before the loop is shown in the error box and ends the program with status 1.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    using namespace phonatlas::win32;
    try {
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                            ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        const ComApartment apartment; // outlives the window, whose objects it carries
        TForm1 form(instance);
        return run(form.Handle(), showCommand);
    } catch (...) {
        showException();
        return 1;
    }
}
