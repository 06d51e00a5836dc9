/*
 * Swaps Qt's process-wide message handler for the guard's lifetime. Messages collect in a
 * file-level list until the destructor restores the earlier handler and replays them in order. A
 * fatal one exits at once, so those held are never shown.
 */
#include "display_guard.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage {
    QtMsgType type;
    // A copy, since the log context only points to its category.
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

void holdOrExit(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type == QtFatalMsg) {
        std::fputs("phonatlas: no display is available, so the window cannot be opened "
                   "(set DISPLAY or WAYLAND_DISPLAY to a running display server)\n",
                   stderr);
        std::_Exit(1); // the platform is half set up: run no clean-up that could touch it
    }
    heldMessages.push_back({type, QByteArray(context.category), text});
}

} // namespace

NoDisplayGuard::NoDisplayGuard() {
    previousHandler = qInstallMessageHandler(holdOrExit);
}

NoDisplayGuard::~NoDisplayGuard() {
    // Restored first, or the replayed messages would be held again.
    qInstallMessageHandler(previousHandler);
    for (const auto &held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
}
