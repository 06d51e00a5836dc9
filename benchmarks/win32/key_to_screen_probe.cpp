// SPDX-License-Identifier: MIT
// Key to screen in the real window: a key release in the search box until the list has painted
// the newly selected row, for texts that move the row each time. Prints the median and the
// quartiles in microseconds.
#include "shown_form.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main() {
    using Clock = std::chrono::steady_clock;
    const auto form = shownForm();
    HWND box = form->Edit1.Handle();
    HWND list = form->ValueListEditor1.Handle();
    SetFocus(box);
    const wchar_t *texts[] = {L"Zimbabwe", L"Afg", L"+44", L"Co", L"Guinea="};
    std::vector<double> micros;
    std::vector<double> keyMicros; // the key release alone: search, select row, scroll
    std::vector<double> paintMicros;
    for (int round = 0; round < 200; ++round) {
        SetWindowTextW(box, texts[round % 5]);
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
        const auto start = Clock::now();
        SendMessageW(box, WM_KEYUP, VK_END, static_cast<LPARAM>(0xC0000001u));
        const auto released = Clock::now();
        UpdateWindow(list);
        GdiFlush();
        const auto end = Clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        keyMicros.push_back(std::chrono::duration<double, std::micro>(released - start).count());
        paintMicros.push_back(std::chrono::duration<double, std::micro>(end - released).count());
    }
    const auto print = [](const char *what, std::vector<double> &figures) {
        std::sort(figures.begin(), figures.end());
        std::printf("%s: median %.0f us, quartiles %.0f-%.0f us, %zu runs\n", what,
                    figures[figures.size() / 2], figures[figures.size() / 4],
                    figures[figures.size() * 3 / 4], figures.size());
    };
    print("key to screen", micros);
    print("  the key release (search, select row, scroll)", keyMicros);
    print("  the list's paint", paintMicros);
    return 0;
}
