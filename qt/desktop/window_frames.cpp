// SPDX-License-Identifier: MIT
#include "window_frames.h"

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace {

const char frameSetting[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

// The user's setting, absent where the user has not set it.
const std::optional<QByteArray> &usersSetting() {
    static const std::optional<QByteArray> setting = qEnvironmentVariableIsSet(frameSetting)
                                                         ? std::optional(qgetenv(frameSetting))
                                                         : std::nullopt;
    return setting;
}

} // namespace

void leaveWindowFramesToTheProgram() {
    usersSetting(); // read before it is changed
    qputenv(frameSetting, "1");
}

void restoreWindowFrameSetting() {
    if (usersSetting()) {
        qputenv(frameSetting, *usersSetting());
    } else {
        qunsetenv(frameSetting);
    }
}

bool userTurnedWindowFramesOff() {
    return usersSetting() && usersSetting()->toInt() != 0;
}
