// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

// Ends the event loop once `window` has been painted for the first time: the quit is queued, so
// the paint that triggered it (children included) finishes and reaches the screen first.
inline void quitOnFirstPaint(QWidget &window) {
    class FirstPaintWatcher : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                          Qt::QueuedConnection);
            }
            return false;
        }
    };
    window.installEventFilter(new FirstPaintWatcher(&window));
}
