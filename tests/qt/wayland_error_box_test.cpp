// SPDX-License-Identifier: MIT
// The error box where the window system leaves the frame to the program (Wayland): run inside a
// compositor (tests/e2e/wayland_test.py program), with the window system's own events.

#include "desktop/title_bar.h"
#include "error_box.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

// What the box showed, read while it was open.
struct ShownBox {
    bool found = false;
    Qt::WindowFlags flags;
    QSize size;
    QRect bar;
    int lowestControlTop = 0; // of the box's controls other than the bar
    QStringList barButtons;
    bool captionDrawn = false;
    bool closedByItsButton = false;
    bool belongsToWindow = false;
};

constexpr qint64 settleMilliseconds = 300;

ShownBox boxShownFor(const std::string &text) {
    ShownBox shown;
    QTimer inspector;
    QElapsedTimer waited;
    waited.start();
    QElapsedTimer exposed;
    QObject::connect(&inspector, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed()) {
            if (box && waited.elapsed() > 5000) {
                box->accept(); // never shown on the screen: closed, so that the test goes on
            }
            return;
        }
        // Read and closed only once the compositor has long answered the box's first frame:
        // Qt 6.4's Wayland plugin can free a frame callback twice, and abort, when a window is
        // hidden while the compositor's answer to its last frame is on its way. A person's
        // click never comes that soon.
        if (!exposed.isValid()) {
            exposed.start();
        }
        if (exposed.elapsed() < settleMilliseconds) {
            return;
        }
        inspector.stop();
        shown.found = true;
        shown.flags = box->windowFlags();
        shown.size = box->size();
        shown.belongsToWindow = box->windowHandle()->transientParent() == Form1->windowHandle();
        auto *bar = box->findChild<TitleBar *>(QString(), Qt::FindDirectChildrenOnly);
        if (!bar) {
            box->accept();
            return;
        }
        shown.bar = bar->geometry();
        shown.lowestControlTop = box->height();
        for (QWidget *control : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control != bar && control->isVisible()) {
                shown.lowestControlTop = std::min(shown.lowestControlTop, control->y());
            }
        }
        QAbstractButton *close = nullptr;
        for (QAbstractButton *button : bar->findChildren<QAbstractButton *>()) {
            shown.barButtons.append(button->accessibleName());
            if (button->accessibleName() == QStringLiteral("Close")) {
                close = button;
            }
        }
        const QImage withCaption = bar->grab().toImage();
        const QString caption = box->windowTitle();
        box->setWindowTitle(QString());
        shown.captionDrawn = bar->grab().toImage() != withCaption;
        box->setWindowTitle(caption);
        if (close) {
            // Held as a person holds it, for the same reason as the wait above: the press
            // repaints the button and asks the compositor for a frame.
            QTest::mousePress(close, Qt::LeftButton);
            QTest::qWait(settleMilliseconds);
            QTest::mouseRelease(close, Qt::LeftButton);
        }
        shown.closedByItsButton = !box->isVisible();
        if (box->isVisible()) {
            box->accept();
        }
    });
    inspector.start(20);
    showErrorBox(text, Form1);
    return shown;
}

} // namespace

class WaylandErrorBoxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName().startsWith(QStringLiteral("wayland")),
                 qPrintable(QGuiApplication::platformName()));
        QVERIFY(windowSystemLeavesTitleBarToWindow());
        // Wayland lets no program activate a window, so the window is only waited for on screen.
        static_cast<TApplication *>(qApp)->CreateForm(Form1);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    // The compositor draws no frame, so the box draws its own title bar, as the main window
    // does: the caption above the message, a close button that closes the box, and no minimise
    // button on a dialog.
    void errorBoxHasItsOwnTitleBar() {
        const ShownBox shown = boxShownFor("Access violation at address 00000000.");
        QVERIFY2(shown.found, "no error box was shown on the screen");
        QVERIFY2(shown.bar.isValid(), "the error box has no title bar");
        QCOMPARE(shown.bar.topLeft(), QPoint(0, 0));
        QCOMPARE(shown.bar.width(), shown.size.width());
        QVERIFY(shown.bar.height() > 0);
        QVERIFY2(shown.lowestControlTop >= shown.bar.height(),
                 "the message is drawn under the title bar");
        QVERIFY(shown.captionDrawn);
        QCOMPARE(shown.barButtons, QStringList{QStringLiteral("Close")});
        QVERIFY(shown.closedByItsButton);
        // Still a dialog of the main window, with no frame from Qt.
        QVERIFY(shown.belongsToWindow);
        QCOMPARE(shown.flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(shown.flags.testFlag(Qt::FramelessWindowHint));
    }
};

PHONATLAS_TEST_MAIN(WaylandErrorBoxTest)
#include "wayland_error_box_test.moc"
