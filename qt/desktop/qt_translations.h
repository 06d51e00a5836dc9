// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QTranslator>

#include <memory>

// The texts that Qt itself draws (a box's context menu, a message box's buttons) in the
// language of the locale, from Qt's own translations where they are installed (Debian's
// qt6-translations-l10n); nothing where they are not, and Qt's English stays. The program's own
// texts are not translated.
std::unique_ptr<QTranslator> qtTranslations(const QLocale &locale);
