// SPDX-License-Identifier: MIT
// The floor for a Qt Widgets window with text: a plain window of the main window's size showing
// one line of text and nothing else, ending at its first paint. Any window with text pays for
// Qt, the platform plugin and the font system; what the main window costs above this is its own.
// Its size is WIDTHxHEIGHT when given (startup.py passes the main window's actual size), else
// the main window's design size.

#include "quit_on_first_paint.h"

#include <QApplication>
#include <QLabel>

#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    int width = 261;
    int height = 260;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: %s [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    QLabel window(QStringLiteral("International dialing codes"));
    window.setFixedSize(width, height);
    quitOnFirstPaint(window);
    window.show();
    application.exec();
    return 0;
}
