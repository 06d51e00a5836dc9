// SPDX-License-Identifier: MIT
#pragma once

#include "common/geometry.h"

#include <QList>
#include <QString>
#include <QStringView>

class QScreen;

// Qt applies the scale factors that the user gives it (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS)
// exactly, fractions included: at 1.25 four pixels of the window's layout cover five on the
// screen, so a grid line or a row spans one device pixel more here than there. This keeps the
// whole part of each factor for Qt and leaves the rest to the window's own scaling rule, which
// lays the window out again in whole pixels, as it does at a text resolution of 120 dpi
// (common/geometry.h: scalingResolution).
// An infinite factor, which Qt would take and then show no window at all, counts as 1.
// To be called before the application object is made.
void keepWholeScaleFactors();

// The factors the user set that apply to `screen`, as Qt applies them: the one for every screen,
// and the one for this screen if any entry of QT_SCREEN_SCALE_FACTORS is for it.
phonatlas::layout::ScaleSettings userScaleSettings(const QScreen *screen);

// One entry of QT_SCREEN_SCALE_FACTORS that Qt takes.
struct ScreenScaleFactor {
    QString name;  // null for an entry without "=": then the screen at the entry's position
    double factor; // positive; infinite if so written

    friend bool operator==(const ScreenScaleFactor &, const ScreenScaleFactor &) = default;
};

// QT_SCREEN_SCALE_FACTORS as Qt 6.4 reads it: entries separated by ";", each a factor or
// "name=factor" (split at the last "="; "=2" names the screen with the empty name). An entry
// whose factor is not a number, or not above 0, is dropped. The entries without a name apply to
// the screens in Qt's order by their position among the entries kept, named ones included.
QList<ScreenScaleFactor> parseScreenScaleFactors(QStringView factors);
