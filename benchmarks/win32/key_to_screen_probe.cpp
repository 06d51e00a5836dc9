// Key to screen in the real window: a key release in the search box until the list has painted
// the newly selected row, for texts that move the row each time. Prints the median and the
// quartiles in microseconds.
#include "form1.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main() {
    using Clock = std::chrono::steady_clock;
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    phonatlas::win32::TForm1 form(GetModuleHandleW(nullptr));
    ShowWindow(form.Handle(), SW_SHOWNORMAL);
    UpdateWindow(form.Handle());
    HWND box = form.Edit1.Handle();
    HWND list = form.ValueListEditor1.Handle();
    SetFocus(box);
    const wchar_t *texts[] = {L"Zimbabwe", L"Afg", L"+44", L"Co", L"Guinea="};
    std::vector<double> micros;
    for (int round = 0; round < 200; ++round) {
        SetWindowTextW(box, texts[round % 5]);
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
        const auto start = Clock::now();
        SendMessageW(box, WM_KEYUP, VK_END, static_cast<LPARAM>(0xC0000001u));
        UpdateWindow(list);
        GdiFlush();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    std::printf("key to screen: median %.0f us, quartiles %.0f-%.0f us, %zu runs\n",
                micros[micros.size() / 2], micros[micros.size() / 4], micros[micros.size() * 3 / 4],
                micros.size());
    return 0;
}
