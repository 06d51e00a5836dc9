// SPDX-License-Identifier: MIT
// The program with one failing handler, for the error box's end-to-end case: the first key
// released in the search box while it holds "!" throws, as a handler that fails does.
// Everything else is the program itself.
#include "application.h"
#include "common/failures.h"
#include "form1.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    TApplication application(instance, showCommand);
    application.CreateForm(Form1);
    bool failed = false;
    Form1->Edit1.OnKeyUp = [&failed] {
        if (!failed && Form1->Edit1.Text() == L"!") {
            failed = true;
            throw Exception("The handler failed");
        }
        Form1->Edit1KeyUp();
    };
    application.Run();
    return 0;
}
