/*
 * Takes Qt's own repeat mark first, and otherwise waits for the X server to report which keys are
 * down at this moment.
 */
#include "key_state.h"

#include <QGuiApplication>
#include <QKeyEvent>

#ifdef PHONATLAS_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

bool isKeyStillDown(const QKeyEvent &release) {
    if (release.isAutoRepeat()) {
        return true;
    }
#ifdef PHONATLAS_HAVE_XCB
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const quint32 keycode = release.nativeScanCode();
    if (x11 == nullptr || keycode == 0 || keycode > 255) {
        return false; // not from the X server: a synthetic or another platform's release
    }
    xcb_connection_t *connection = x11->connection();
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    // The map has one bit per keycode: 38 is bit 6 of byte 4. Without a reply the key counts as
    // let go.
    return keymap && (keymap->keys[keycode / 8] & (1u << (keycode % 8))) != 0;
#else
    return false;
#endif
}
