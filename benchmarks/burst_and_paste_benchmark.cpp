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
// contents of the box, until the window has handled the key and painted. Allocation volume is
// every byte that malloc, calloc and realloc were asked for meanwhile. RSS is the resident set
// of the process (VmRSS). Prints a Markdown table.

#include "application.h"
#include "form1.h"
#include "shown_window.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

#include <cstddef>
#include <cstdio>
#include <cstdlib>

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

void print(const char *what, const Measured &measured, long rssBefore, long rssAfter) {
    std::printf("| %s | %.1f | %.1f | %zu | %ld | %ld |\n", what, measured.milliseconds,
                static_cast<double>(measured.bytes) / 1e6, measured.calls, rssBefore, rssAfter);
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
    QTest::sendKeyEvent(QTest::Click, static_cast<QWindow *>(nullptr), Qt::Key_A,
                        QStringLiteral("a"), Qt::ControlModifier);
    settle();
    const long rssBeforePaste = residentKiB();
    const Measured paste = measure([] {
        QTest::sendKeyEvent(QTest::Click, static_cast<QWindow *>(nullptr), Qt::Key_V,
                            QStringLiteral("v"), Qt::ControlModifier);
    });
    char pasteName[64];
    std::snprintf(pasteName, sizeof pasteName, "%d MB paste (%lld characters kept)", megabytes,
                  static_cast<long long>(box.text().size()));
    print(pasteName, paste, rssBeforePaste, residentKiB());
    return 0;
}
