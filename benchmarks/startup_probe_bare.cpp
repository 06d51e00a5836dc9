// The floor for a Qt Widgets program: a plain window ending at its first paint, so that the
// main window's own start-up cost is what remains above it. Its size is WIDTHxHEIGHT when given
// (startup.sh passes the main window's actual size), else the main window's design size.

#include "quit_on_first_paint.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    int width = 261;
    int height = 260;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: %s [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    QWidget window;
    window.setFixedSize(width, height);
    quitOnFirstPaint(window);
    window.show();
    application.exec();
    return 0;
}
