// SPDX-License-Identifier: MIT
#include "display_guard.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

// Qt's fatal message, cut at the end of its first sentence (what follows is advice that does not
// fit every cause), then the reasons that the held warnings gave, all on one line.
QString failureLine(const QString &fatal) {
    QString line = fatal.simplified();
    if (const qsizetype end = line.indexOf(QStringLiteral(". ")); end >= 0) {
        line.truncate(end);
    }
    if (line.endsWith(u'.')) {
        line.chop(1);
    }
    QStringList reasons;
    for (const auto &held : heldMessages) {
        if (held.type == QtWarningMsg || held.type == QtCriticalMsg) {
            reasons << held.text.simplified();
        }
    }
    if (!reasons.isEmpty()) {
        line += QStringLiteral(": ") + reasons.join(QStringLiteral("; "));
    }
    return line;
}

void holdOrExit(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "phonatlas: the window cannot be opened: %s\n",
                     failureLine(text).toLocal8Bit().constData());
        std::_Exit(1); // the platform is half set up: run no clean-up that could touch it
    }
    heldMessages.push_back({type, QByteArray(context.category), text});
}

} // namespace

NoDisplayGuard::NoDisplayGuard() {
    previousHandler = qInstallMessageHandler(holdOrExit);
}

NoDisplayGuard::~NoDisplayGuard() {
    qInstallMessageHandler(previousHandler);
    for (const auto &held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
}
