#pragma once

#include <QString>

// The title the program goes by in its error boxes: the executable's file name without its
// directory, cut before the first '.', every character after the first in lower case.
QString applicationTitle(const QString &executablePath);
