#pragma once

class QScreen;

// Qt applies the scale factors that the user gives it (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS)
// exactly, fractions included: at 1.25 four pixels of the window's layout cover five on the
// screen, so a grid line or a row spans one device pixel more here than there. This keeps the
// whole part of each factor for Qt and leaves the rest to the window's own scaling rule, which
// lays the window out again in whole pixels, as it does at a text resolution of 120 dpi.
// To be called before the application object is made.
void keepWholeScaleFactors();

// What the user's factors for `screen` leave to the window's scaling rule: 1 where they are
// whole or not set.
double remainingScale(const QScreen *screen);
