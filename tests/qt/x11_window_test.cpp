// SPDX-License-Identifier: MIT
// The main window on X itself, on Qt's xcb platform: run in a private X server by the end-to-end
// tests (tests/e2e), since the offscreen platform has neither native windows nor an X server to
// ask.

#include "test_support.h"

#include <xcb/xcb.h>
// The keyboard extension's header names a field `explicit`, a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
#include <memory>

namespace {

// Counts the native windows a widget is given.
class NativeWindowCounter : public QObject {
public:
    int made = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::WinIdChange &&
            static_cast<const QWidget *>(watched)->internalWinId()) {
            ++made;
        }
        return false;
    }
};

} // namespace

class X11WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }

    // The application object has asked X, on its connection, to repeat a held key as presses
    // alone (desktop/key_repeat.h).
    void heldKeysRepeatAsPressesAlone() {
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        QVERIFY(x11 && x11->connection());
        xcb_connection_t *connection = x11->connection();
        const std::unique_ptr<xcb_xkb_per_client_flags_reply_t, decltype(&std::free)> flags(
            xcb_xkb_per_client_flags_reply(
                connection,
                xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 0, 0, 0),
                nullptr),
            &std::free);
        QVERIFY(flags);
        QVERIFY(flags->value & XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT);
    }

    // Closed, the window has no native window, and is given none while its own goes: asking
    // for one then would send the caption and the icon to the X server again.
    void closingLeavesNoNativeWindow() {
        // With no window manager here, no window is ever active: shown is enough.
        static_cast<TApplication *>(qApp)->CreateForm(Form1);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        NativeWindowCounter counter;
        Form1->installEventFilter(&counter);
        Form1->windowHandle()->close(); // as the window manager's close button asks
        QCOMPARE(Form1->internalWinId(), WId(0));
        QCOMPARE(counter.made, 0);
    }
};

PHONATLAS_TEST_MAIN(X11WindowTest)
#include "x11_window_test.moc"
