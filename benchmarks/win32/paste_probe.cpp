// SPDX-License-Identifier: MIT
// The real window with a long text in the search box, as a paste leaves it, and with the box
// empty to compare: how long a key release in the box takes (it reads only the start that is
// searched) and a key in the list until the list has painted its new row; then, with the text,
// the share of a processor that the window uses while nothing happens, over three seconds of its
// message loop, and a typed letter that replaces the whole text, until the list has painted the
// row it selects. Prints the median and the quartiles of each time, in microseconds.
#include "shown_form.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t pastedLength = 10 * 1024 * 1024; // characters: a paste of 10 MB of ASCII
constexpr int rounds = 100;                            // of each key
constexpr int letterRounds = 5; // of the letter, which replaces the whole text each time

void pumpMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Microseconds that `action` took, the list's paint included.
double timed(HWND list, const std::function<void()> &action) {
    const auto start = Clock::now();
    action();
    UpdateWindow(list);
    GdiFlush();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void print(const char *what, std::vector<double> figures) {
    std::sort(figures.begin(), figures.end());
    std::printf("%s: median %.0f us, quartiles %.0f-%.0f us, %zu rounds\n", what,
                figures[figures.size() / 2], figures[figures.size() / 4],
                figures[figures.size() * 3 / 4], figures.size());
}

double processorSeconds() {
    FILETIME created{}, ended{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto seconds = [](const FILETIME &time) {
        return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) |
                                   time.dwLowDateTime) /
               1e7;
    };
    return seconds(kernel) + seconds(user);
}

// The share of a processor used while the message loop runs for `seconds` with nothing to do
// but what the window does by itself, such as blinking the caret.
double idleShare(double seconds) {
    const auto start = Clock::now();
    const double used = processorSeconds();
    const auto end = start + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left.count()) + 1,
                                  QS_ALLINPUT);
        pumpMessages();
    }
    return (processorSeconds() - used) /
           std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main() {
    const auto shown = shownForm();
    phonatlas::win32::TForm1 &form = *shown;
    HWND box = form.Edit1.Handle();
    HWND list = form.ValueListEditor1.Handle();

    // Every start of the text is "Zimbabwe=+263", or a part of it, or longer than every entry:
    // a search of it leaves the row where it is.
    std::wstring pasted;
    pasted.reserve(pastedLength + 14);
    while (pasted.size() < pastedLength) {
        pasted += L"Zimbabwe=+263 ";
    }
    const auto hold = [&](const std::wstring &text) {
        form.ValueListEditor1.SelectRow(1);
        form.Edit1.SetText(text);
        SetFocus(box);
        SendMessageW(box, EM_SETSEL, 0, -1);
        pumpMessages();
    };
    // A key release in the box and Up in the list, with the text in the box.
    const auto keysWith = [&](const std::wstring &text, const char *named) {
        hold(text);
        std::vector<double> releases;
        for (int round = 0; round < rounds; ++round) {
            releases.push_back(timed(list, [&] {
                SendMessageW(box, WM_KEYUP, VK_SHIFT, static_cast<LPARAM>(0xC0000001u));
            }));
        }
        SetFocus(list);
        form.ValueListEditor1.SelectRow(255);
        pumpMessages();
        std::vector<double> ups;
        for (int round = 0; round < rounds; ++round) {
            ups.push_back(timed(list, [&] {
                SendMessageW(list, WM_KEYDOWN, VK_UP, 1);
                SendMessageW(list, WM_KEYUP, VK_UP, static_cast<LPARAM>(0xC0000001u));
            }));
        }
        std::printf("%s:\n", named);
        print("  a key release in the box", releases);
        print("  Up in the list, to its paint", ups);
    };

    keysWith(L"", "the box empty");
    const std::string named = std::to_string(pasted.size()) + " characters in the box";
    keysWith(pasted, named.c_str());
    hold(pasted);
    std::printf("  %.1f %% of a processor while nothing happens, the focus in the box\n",
                idleShare(3.0) * 100);
    std::vector<double> letters;
    for (int round = 0; round < letterRounds; ++round) {
        hold(pasted);
        letters.push_back(timed(list, [&] {
            SendMessageW(box, WM_CHAR, L'z', 1);
            SendMessageW(box, WM_KEYUP, 'Z', static_cast<LPARAM>(0xC0000001u));
        }));
        if (form.ValueListEditor1.Row() != 253) {
            std::fprintf(stderr, "the letter selected row %d, not 253\n",
                         form.ValueListEditor1.Row());
            return 1;
        }
    }
    print("  a letter over the whole text, to the list's paint", letters);
    return 0;
}
