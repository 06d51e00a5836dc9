// SPDX-License-Identifier: MIT
#include "screen_scaling.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double globalRemainder = 1;
QList<ScreenScaleFactor> screenRemainders; // in the order and with the names that Qt is given

// A factor's whole part, at least 1, for Qt, and the part of the factor it leaves to the
// window's rule. A factor that is not finite, or not above 0, is no scale at all: both are 1.
std::pair<double, double> split(double factor) {
    if (!std::isfinite(factor) || factor <= 0) {
        return {1, 1};
    }
    const double whole = std::max(1.0, std::floor(factor + 1e-6));
    return {whole, factor / whole};
}

QString number(double value) {
    return QString::number(value, 'g', 12);
}

} // namespace

QList<ScreenScaleFactor> parseScreenScaleFactors(QStringView factors) {
    QList<ScreenScaleFactor> kept;
    for (const QStringView entry : factors.split(u';')) {
        const qsizetype equals = entry.lastIndexOf(u'=');
        bool isNumber = false;
        const double factor = entry.mid(equals + 1).toDouble(&isNumber);
        if (isNumber && factor > 0) {
            kept.append({equals < 0 ? QString() : entry.left(equals).toString(), factor});
        }
    }
    return kept;
}

void keepWholeScaleFactors() {
    bool isNumber = false;
    if (const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
        isNumber) {
        // Qt takes any number here, and shows no window for one that is not finite or not above
        // 0.
        const auto [whole, remainder] = split(factor);
        globalRemainder = remainder;
        qputenv("QT_SCALE_FACTOR", number(whole).toUtf8());
    }
    if (!qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        return;
    }
    // Qt is given only the entries it takes, in their order, so that each keeps its position.
    QStringList forQt;
    screenRemainders.clear();
    for (const auto &[name, factor] :
         parseScreenScaleFactors(qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS"))) {
        const auto [whole, remainder] = split(factor);
        screenRemainders.append({name, remainder});
        forQt.append(name.isNull() ? number(whole) : name + u'=' + number(whole));
    }
    qputenv("QT_SCREEN_SCALE_FACTORS", forQt.join(u';').toLocal8Bit());
}

double remainingScale(const QScreen *screen) {
    if (!screen) {
        return globalRemainder;
    }
    // As Qt applies them, in order, a later entry for the same screen replacing an earlier one:
    // an entry without a name to the screen at its position, a named one to the first screen of
    // that name.
    const QList<QScreen *> screens = QGuiApplication::screens();
    double screenRemainder = 1;
    for (qsizetype position = 0; position < screenRemainders.size(); ++position) {
        const auto &[name, remainder] = screenRemainders[position];
        const auto named = std::find_if(screens.begin(), screens.end(),
                                        [&](const QScreen *s) { return s->name() == name; });
        if (name.isNull() ? position < screens.size() && screens[position] == screen
                          : named != screens.end() && *named == screen) {
            screenRemainder = remainder;
        }
    }
    return globalRemainder * screenRemainder;
}
