// SPDX-License-Identifier: MIT
#include "screen_scaling.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <algorithm>

namespace {

// As the user set them, in the order and with the names that Qt is given.
double userFactor = 1;
QList<ScreenScaleFactor> userScreenFactors;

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
    using phonatlas::layout::wholeScaleFactor;
    bool isNumber = false;
    if (const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
        isNumber) {
        // Qt takes any number here, and shows no window for one that is not finite or not above
        // 0.
        userFactor = factor;
        qputenv("QT_SCALE_FACTOR", number(wholeScaleFactor(factor)).toUtf8());
    }
    if (!qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        return;
    }
    // Qt is given only the entries it takes, in their order, so that each keeps its position.
    QStringList forQt;
    userScreenFactors = parseScreenScaleFactors(qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS"));
    for (const auto &[name, factor] : userScreenFactors) {
        const QString whole = number(wholeScaleFactor(factor));
        forQt.append(name.isNull() ? whole : name + u'=' + whole);
    }
    qputenv("QT_SCREEN_SCALE_FACTORS", forQt.join(u';').toLocal8Bit());
}

phonatlas::layout::ScaleSettings userScaleSettings(const QScreen *screen) {
    phonatlas::layout::ScaleSettings settings{.screenFactor = std::nullopt, .factor = userFactor};
    if (!screen) {
        return settings;
    }
    // As Qt applies them, in order, a later entry for the same screen replacing an earlier one:
    // an entry without a name to the screen at its position, a named one to the first screen of
    // that name.
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (qsizetype position = 0; position < userScreenFactors.size(); ++position) {
        const auto &[name, factor] = userScreenFactors[position];
        const auto named = std::find_if(screens.begin(), screens.end(),
                                        [&](const QScreen *s) { return s->name() == name; });
        if (name.isNull() ? position < screens.size() && screens[position] == screen
                          : named != screens.end() && *named == screen) {
            settings.screenFactor = factor;
        }
    }
    return settings;
}
