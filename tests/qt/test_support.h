// SPDX-License-Identifier: MIT
#pragma once

#include "application.h"
#include "form1.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>
#include <QWindow>

// Builds the main window exactly as the program does and shows it, active, with row 1 current.
// A window made earlier in the same test run is replaced.
inline bool showMainWindow() {
    static_cast<TApplication *>(qApp)->CreateForm(Form1);
    Form1->show();
    return QTest::qWaitForWindowActive(Form1);
}

inline TEdit &searchBox() {
    return *Form1->Edit1;
}

inline TValueListEditor &list() {
    return *Form1->ValueListEditor1;
}

// Records the web pages the program asks the desktop to open while it exists, instead of
// opening them.
class PageRecorder : public QObject {
    Q_OBJECT
public:
    PageRecorder();
    ~PageRecorder() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// Sends a key press and release through the window system, so that each goes wherever the
// focus is at that moment, as typing does (a Tab's release lands in the control it moved to).
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString &text = {}) {
    QTest::sendKeyEvent(QTest::Click, static_cast<QWindow *>(nullptr), key, text, modifiers);
}

// Types each character as its own key press and release; a character beyond the Basic
// Multilingual Plane, two UTF-16 units, is one key.
inline void typeText(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t character = text[i].unicode();
        QString typed(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text[i], text[i + 1]);
            typed += text[++i];
        }
        pressKey(Qt::Key(QChar::toUpper(character)), Qt::NoModifier, typed);
    }
}

// Every test program runs its tests inside the real application object, so that failures
// thrown by handlers take the program's own way.
#define PHONATLAS_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char *argv[]) {                                                             \
        QApplication::setStyle(QStringLiteral("Fusion"));                                          \
        TApplication::prepareWindowSystem();                                                       \
        TApplication application(argc, argv);                                                      \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
