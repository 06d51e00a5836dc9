// SPDX-License-Identifier: MIT
// Key to screen: how long from one key press in the search box until the list has repainted its
// new current row. Builds the window as the program does, shows it, and types into it through the
// window system (press, then release); each measured key moves the current row, so that there is
// a repaint to wait for. The clock stops once the paint event that draws the new current row has
// been handled, on the same event-loop turn that hands the window's contents to the platform.
//
//   key_to_screen_benchmark [ROUNDS]     (default 20; QT_QPA_PLATFORM picks the platform)
//
// Each round types every letter that selects a row other than the first, each followed by a
// Backspace that empties the box and so goes back to row 1: "z" then Backspace are jumps across
// the whole list. Prints the median, 99th percentile and maximum, in microseconds, as Markdown.

#include "application.h"
#include "form1.h"
#include "shown_window.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Sees the list's paint events and notes the first that draws a current row other than the one
// current when it was armed.
class RowPaintWatcher : public QObject {
public:
    explicit RowPaintWatcher(TValueListEditor &list) : list_(list) {
        list_.viewport()->installEventFilter(this);
    }

    void arm() {
        rowBefore_ = list_.currentIndex().row();
        painted_ = false;
    }
    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        const int current = list_.currentIndex().row();
        if (event->type() == QEvent::Paint && current != rowBefore_) {
            const QRect row = list_.visualRect(list_.model()->index(current, 0))
                                  .united(list_.visualRect(list_.model()->index(current, 1)));
            painted_ = painted_ || static_cast<QPaintEvent *>(event)->region().intersects(row);
        }
        return false;
    }

private:
    TValueListEditor &list_;
    int rowBefore_ = -1;
    bool painted_ = false;
};

void sendKey(QTest::KeyAction action, Qt::Key key, const QString &text) {
    QTest::sendKeyEvent(action, static_cast<QWindow *>(nullptr), key, text, Qt::NoModifier);
}

struct Sample {
    double microseconds;
    bool farJump; // from the first row to the last rows or back
};

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

void printRow(const char *what, const std::vector<Sample> &samples, bool onlyFar) {
    std::vector<double> values;
    for (const Sample &sample : samples) {
        if (!onlyFar || sample.farJump) {
            values.push_back(sample.microseconds);
        }
    }
    if (values.empty()) {
        return;
    }
    std::printf("| %s | %zu | %.0f | %.0f | %.0f |\n", what, values.size(), percentile(values, 0.5),
                percentile(values, 0.99), *std::max_element(values.begin(), values.end()));
}

} // namespace

int main(int argc, char *argv[]) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
    if (rounds <= 0) {
        std::fprintf(stderr, "usage: %s [ROUNDS]\n", argv[0]);
        return 2;
    }
    TApplication::prepareWindowSystem();
    TApplication application(argc, argv);
    if (!showWindowForTyping(application)) {
        return 1;
    }
    TValueListEditor &list = *Form1->ValueListEditor1;
    RowPaintWatcher watcher(list);

    // Presses the key and returns the time until the new current row is on screen, or a
    // negative time when the key left the current row where it was.
    const auto timeKey = [&](Qt::Key key, const QString &text) {
        const int before = list.currentIndex().row();
        watcher.arm();
        QElapsedTimer clock;
        clock.start();
        // Each key event is delivered, and the events it posts handled, before the call returns:
        // the paint may be done by then.
        sendKey(QTest::Press, key, text);
        sendKey(QTest::Release, key, text);
        if (list.currentIndex().row() == before) {
            QCoreApplication::processEvents();
            return -1.0;
        }
        while (!watcher.painted()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return static_cast<double>(clock.nsecsElapsed()) / 1000.0;
    };

    std::vector<Sample> samples;
    for (int round = 0; round < rounds; ++round) {
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            const double typed =
                timeKey(Qt::Key(Qt::Key_A + (letter - 'a')), QString(QLatin1Char(letter)));
            const bool far = list.currentIndex().row() >= 200;
            const double erased = timeKey(Qt::Key_Backspace, {});
            if (typed >= 0) {
                samples.push_back({typed, far});
            }
            if (erased >= 0) {
                samples.push_back({erased, far});
            }
        }
    }

    std::printf("| keys | count | median µs | 99th percentile µs | max µs |\n");
    std::printf("|---|---:|---:|---:|---:|\n");
    printRow("all", samples, false);
    printRow("to or from rows 201-255", samples, true);
    return 0;
}
