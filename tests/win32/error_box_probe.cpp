// SPDX-License-Identifier: MIT
// The program with one failing handler, for the error box's end-to-end case: the first key
// released in the search box while it holds "!" throws, as a handler that fails does.
// Everything else is the program itself.
#include "application.h"
#include "common/failures.h"
#include "form1.h"

#include <windows.h>

#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    using namespace phonatlas::win32;
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const ComApartment apartment;
    TForm1 form(instance);
    bool failed = false;
    form.Edit1.OnKeyUp = [&form, &failed] {
        if (!failed && form.Edit1.Text() == L"!") {
            failed = true;
            throw Exception("The handler failed");
        }
        form.Edit1KeyUp();
    };
    return run(form.Handle(), showCommand);
}
