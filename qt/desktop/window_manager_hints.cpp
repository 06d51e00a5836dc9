// SPDX-License-Identifier: MIT
#include "window_manager_hints.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

// The Motif window manager hints, as window managers read them from _MOTIF_WM_HINTS.
constexpr std::uint32_t hintFunctions = 1U << 0;
// A window manager heeds the functions or decorations field only when that field's bit is set in
// the flags.
constexpr std::uint32_t hintDecorations = 1U << 1;
// Bit 0 of either field would mean everything except the bits listed, so permissions are named
// singly, leaving out resize and maximise.
constexpr std::uint32_t functionMove = 1U << 2;
constexpr std::uint32_t functionMinimise = 1U << 3;
constexpr std::uint32_t functionClose = 1U << 5;
constexpr std::uint32_t decorationBorder = 1U << 1;
constexpr std::uint32_t decorationTitle = 1U << 3;
constexpr std::uint32_t decorationMenu = 1U << 4;
constexpr std::uint32_t decorationMinimise = 1U << 5;

// Waits for the server's reply. The false argument has the atom created if it does not exist yet,
// so XCB_ATOM_NONE comes back only when the request fails.
xcb_atom_t internAtom(xcb_connection_t *connection, std::string_view name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, false, static_cast<std::uint16_t>(name.size()), name.data());
    // The caller owns the reply, which xcb allocates with malloc.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

void offerOnlyMoveMinimiseAndClose(QWidget &window) {
    // Other platforms, the offscreen one among them, may offer the same interface without a
    // connection to an X server.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window.isWindow() ||
        QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t motifHints = internAtom(connection, "_MOTIF_WM_HINTS");
    if (motifHints == XCB_ATOM_NONE) {
        return;
    }
    // flags, functions, decorations, input mode, status
    const std::array<std::uint32_t, 5> hints{
        hintFunctions | hintDecorations, functionMove | functionMinimise | functionClose,
        decorationBorder | decorationTitle | decorationMenu | decorationMinimise, 0, 0};
    // Replaces the whole property, whose type is its own atom, with five 32-bit items: flags 3,
    // functions 4 + 8 + 32 = 44, decorations 2 + 8 + 16 + 32 = 58.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), motifHints, motifHints, 32,
                        hints.size(), hints.data());
    // xcb only queues the change until a flush sends it.
    xcb_flush(connection);
}
