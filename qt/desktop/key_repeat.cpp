// SPDX-License-Identifier: MIT
#include "key_repeat.h"

#include <QGuiApplication>

#include <xcb/xcb.h>
// The keyboard extension's header names a field `explicit`, a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <dlfcn.h>

#include <cstdint>

void askForReleasesOnlyWhenKeysAreLetGo() {
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    // The keyboard extension's library is taken at run time, from Qt's X platform, which has
    // loaded it already: linked into the program, it would be loaded on every platform.
    void *const library = dlopen("libxcb-xkb.so.1", RTLD_LAZY);
    if (!library) {
        return; // Qt's own guess, from the order of the events, is all there is
    }
    auto *const xkbExtension = static_cast<xcb_extension_t *>(dlsym(library, "xcb_xkb_id"));
    const auto perClientFlags = reinterpret_cast<decltype(&xcb_xkb_per_client_flags)>(
        dlsym(library, "xcb_xkb_per_client_flags"));
    xcb_connection_t *connection = x11->connection();
    // Qt's own keyboard handling has set up the keyboard extension on this connection.
    const xcb_query_extension_reply_t *xkb =
        xkbExtension ? xcb_get_extension_data(connection, xkbExtension) : nullptr;
    if (perClientFlags && xkb && xkb->present) {
        constexpr std::uint32_t detectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
        const xcb_xkb_per_client_flags_cookie_t cookie =
            perClientFlags(connection, XCB_XKB_ID_USE_CORE_KBD, detectable, detectable, 0, 0, 0);
        xcb_discard_reply(connection, cookie.sequence);
        xcb_flush(connection);
    }
    dlclose(library);
}
