/*
 * Splits each scale factor found in the environment into a whole part, written back for Qt to
 * read, and a remainder, kept in two globals. keepWholeScaleFactors() fills those globals, and
 * remainingScale() later multiplies together the ones that apply to a screen.
 */
#include "screen_scaling.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

struct ScreenRemainder {
    QByteArray name; // empty where the factors are listed by the screens' order
    int index;
    double remainder;
};

double globalRemainder = 1;
std::vector<ScreenRemainder> screenRemainders;

// A factor's whole part, at least 1, and the part of the factor it leaves.
std::pair<double, double> split(double factor) {
    // The small addition keeps a factor such as 1.9999999 from falling to 1. A factor of 2.5 gives
    // {2, 1.25}, and 0.75 gives {1, 0.75}.
    const double whole = std::max(1.0, std::floor(factor + 1e-6));
    return {whole, factor / whole};
}

QByteArray number(double value) {
    return QByteArray::number(value, 'g', 12);
}

} // namespace

void keepWholeScaleFactors() {
    bool valid = false;
    if (const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&valid);
        valid && factor > 0) {
        const auto [whole, remainder] = split(factor);
        globalRemainder = remainder;
        qputenv("QT_SCALE_FACTOR", number(whole));
    }
    // "factor;factor..." in the screens' order, or "name=factor;name=factor..."
    if (!qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        return;
    }
    QList<QByteArray> screens = qgetenv("QT_SCREEN_SCALE_FACTORS").split(';');
    for (int i = 0; i < screens.size(); ++i) {
        QByteArray &screen = screens[i];
        const qsizetype equals = screen.lastIndexOf('=');
        const QByteArray name = equals > 0 ? screen.left(equals) : QByteArray();
        const double factor = screen.mid(equals + 1).toDouble(&valid);
        if (!valid || factor <= 0) {
            // An entry that is no positive number stays in the list as it was written and leaves
            // no remainder.
            continue;
        }
        const auto [whole, remainder] = split(factor);
        screenRemainders.push_back({name, i, remainder});
        screen = (equals > 0 ? name + '=' : QByteArray()) + number(whole);
    }
    qputenv("QT_SCREEN_SCALE_FACTORS", screens.join(';'));
}

double remainingScale(const QScreen *screen) {
    double scale = globalRemainder;
    if (!screen) {
        return scale;
    }
    const int index = static_cast<int>(QGuiApplication::screens().indexOf(screen));
    for (const ScreenRemainder &entry : screenRemainders) {
        // An unnamed entry goes by position, a named one by the screen's name. Either multiplies
        // the global remainder: 1.25 there and 1.5 here give 1.875.
        if (entry.name.isEmpty() ? entry.index == index
                                 : QString::fromLocal8Bit(entry.name) == screen->name()) {
            scale *= entry.remainder;
        }
    }
    return scale;
}
