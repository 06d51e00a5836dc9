// SPDX-License-Identifier: MIT
// The real window's start-up up to its first complete paint: the program's own steps, then every
// message the showing queued (the paints of the window and its controls), then the end.
#include "form1.h"

#include <windows.h>

#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    TForm1 form(instance);
    ShowWindow(form.Handle(), showCommand);
    UpdateWindow(form.Handle());
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&message);
    }
    // Ends as the floor ends, without destroying the window first: under Wine without a window
    // manager, destroying a shown window waits 2 s for the frame to be withdrawn, which is the
    // end of a run, not its start.
    ExitProcess(0);
}
