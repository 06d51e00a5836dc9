// SPDX-License-Identifier: MIT
// Key bursts and pastes into the search box of the whole window: how long the window takes to
// handle them, how much it allocates meanwhile, and its memory before and after.
//
//   burst_and_paste_benchmark [KEYS] [PASTE_MEGABYTES]   (defaults 60000 and 10;
//                                                          QT_QPA_PLATFORM picks the platform)
//
// The burst: KEYS presses and releases of "a" are all queued for the search box at once, as a
// burst of keys from another program waits in the window system's queue, and the clock stops
// when the last of them has been handled and the window has painted. The paste: a text of
// PASTE_MEGABYTES megabytes of "x" on the clipboard, pasted with Ctrl+V over the selected
// contents of the box, until the window has handled the key and painted. Then, with what the box
// kept of the paste in it and with the box empty to compare, the median of a key release in the
// box (Shift, pressed and released) and of Up in the list, each until painted; with the paste, a
// typed letter that replaces the whole text, and the share of a processor that the program uses
// while nothing happens, over three seconds of its event loop with the focus in the box. Allocation
// volume is every byte that malloc, calloc and realloc were asked for meanwhile. RSS is the
// resident set of the process (VmRSS). Prints a Markdown table.

#include "application.h"
#include "form1.h"
#include "shown_window.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

// glibc's own allocator, under the names it exports for programs that wrap it.
extern "C" void *__libc_malloc(std::size_t size);
extern "C" void *__libc_calloc(std::size_t count, std::size_t size);
extern "C" void *__libc_realloc(void *pointer, std::size_t size);

namespace {
std::size_t allocatedBytes = 0;
std::size_t allocations = 0;
} // namespace

extern "C" void *malloc(std::size_t size) {
    allocatedBytes += size;
    ++allocations;
    return __libc_malloc(size);
}

extern "C" void *calloc(std::size_t count, std::size_t size) {
    allocatedBytes += count * size;
    ++allocations;
    return __libc_calloc(count, size);
}

extern "C" void *realloc(void *pointer, std::size_t size) {
    allocatedBytes += size;
    ++allocations;
    return __libc_realloc(pointer, size);
}

namespace {

long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

// Handles everything queued, the paints included.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

struct Measured {
    double milliseconds;
    std::size_t bytes;
    std::size_t calls;
};

template <class Action> Measured measure(Action action) {
    const std::size_t bytesBefore = allocatedBytes;
    const std::size_t callsBefore = allocations;
    QElapsedTimer clock;
    clock.start();
    action();
    settle();
    return {static_cast<double>(clock.nsecsElapsed()) / 1e6, allocatedBytes - bytesBefore,
            allocations - callsBefore};
}

// Each of the figures of `rounds` runs of the action (after `prepare`, not measured): the
// median of each.
template <class Prepare, class Action>
Measured medianOf(int rounds, Prepare prepare, Action action) {
    std::vector<double> milliseconds;
    std::vector<std::size_t> bytes;
    std::vector<std::size_t> calls;
    for (int round = 0; round < rounds; ++round) {
        prepare();
        settle();
        const Measured measured = measure(action);
        milliseconds.push_back(measured.milliseconds);
        bytes.push_back(measured.bytes);
        calls.push_back(measured.calls);
    }
    const auto median = [](auto values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    return {median(milliseconds), median(bytes), median(calls)};
}

double processorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The share of a processor used while the event loop runs for three seconds with nothing to do
// but what the window does by itself, such as blinking the caret.
double idleShare() {
    QElapsedTimer clock;
    clock.start();
    const double used = processorSeconds();
    QTest::qWait(3000);
    return (processorSeconds() - used) / (static_cast<double>(clock.nsecsElapsed()) / 1e9);
}

void print(const char *what, const Measured &measured, long rssBefore, long rssAfter) {
    std::printf("| %s | %.2f | %.1f | %zu | %ld | %ld |\n", what, measured.milliseconds,
                static_cast<double>(measured.bytes) / 1e6, measured.calls, rssBefore, rssAfter);
}

void pressKey(Qt::Key key, const QString &text = {}, Qt::KeyboardModifiers modifiers = {}) {
    QTest::sendKeyEvent(QTest::Click, static_cast<QWindow *>(nullptr), key, text, modifiers);
}

} // namespace

int main(int argc, char *argv[]) {
    const int keys = argc > 1 ? std::atoi(argv[1]) : 60000;
    const int megabytes = argc > 2 ? std::atoi(argv[2]) : 10;
    if (keys <= 0 || megabytes <= 0) {
        std::fprintf(stderr, "usage: %s [KEYS] [PASTE_MEGABYTES]\n", argv[0]);
        return 2;
    }
    TApplication::prepareWindowSystem();
    TApplication application(argc, argv);
    if (!showWindowForTyping(application)) {
        return 1;
    }
    TEdit &box = *Form1->Edit1;
    settle();

    std::printf("| input | ms until handled and painted | MB allocated | allocations | RSS KiB "
                "before | RSS KiB after |\n|---|---:|---:|---:|---:|---:|\n");

    const long rssBeforeBurst = residentKiB();
    const Measured burst = measure([&] {
        for (int i = 0; i < keys; ++i) {
            QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, Qt::Key_A,
                                                            Qt::NoModifier, QStringLiteral("a")));
            QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A,
                                                            Qt::NoModifier, QStringLiteral("a")));
        }
    });
    const long rssAfterBurst = residentKiB();
    char burstName[64];
    std::snprintf(burstName, sizeof burstName, "%d-key burst (%lld characters kept)", keys,
                  static_cast<long long>(box.text().size()));
    print(burstName, burst, rssBeforeBurst, rssAfterBurst);

    QGuiApplication::clipboard()->setText(QString(megabytes * 1024 * 1024, u'x'));
    pressKey(Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
    settle();
    const long rssBeforePaste = residentKiB();
    const Measured paste =
        measure([] { pressKey(Qt::Key_V, QStringLiteral("v"), Qt::ControlModifier); });
    char pasteName[64];
    std::snprintf(pasteName, sizeof pasteName, "%d MB paste (%lld characters kept)", megabytes,
                  static_cast<long long>(box.text().size()));
    print(pasteName, paste, rssBeforePaste, residentKiB());

    // Keys with the box empty, and with what it kept of the paste.
    TValueListEditor &list = *Form1->ValueListEditor1;
    const QString pasted = box.text();
    constexpr int rounds = 100;
    for (const QString &text : {QString(), pasted}) {
        const char *held = text.isEmpty() ? "the box empty" : "the paste in the box";
        char name[96];
        const long rss = residentKiB();
        std::snprintf(name, sizeof name, "Shift in the box, %s (median)", held);
        print(name,
              medianOf(
                  rounds,
                  [&] {
                      box.setText(text);
                      box.setFocus();
                  },
                  [] { pressKey(Qt::Key_Shift); }),
              rss, residentKiB());
        std::snprintf(name, sizeof name, "Up in the list, %s (median)", held);
        print(name,
              medianOf(
                  rounds,
                  [&] {
                      list.setFocus();
                      list.SelectRow(255);
                  },
                  [] { pressKey(Qt::Key_Up); }),
              rss, residentKiB());
    }
    const long rss = residentKiB();
    print("a letter over the pasted text (median)",
          medianOf(
              rounds / 10,
              [&] {
                  list.SelectRow(1);
                  box.setText(pasted);
                  box.setFocus();
                  box.selectAll();
              },
              [] { pressKey(Qt::Key_Z, QStringLiteral("z")); }),
          rss, residentKiB());
    if (list.Row() != 253) {
        std::fprintf(stderr, "the letter selected row %d, not 253\n", list.Row());
        return 1;
    }
    box.setText(pasted);
    box.setFocus();
    settle();
    std::printf("\nWith the paste in the box and the focus in it, %.1f %% of a processor while "
                "nothing happens.\n",
                idleShare() * 100);
    return 0;
}
