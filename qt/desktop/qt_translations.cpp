// SPDX-License-Identifier: MIT
#include "qt_translations.h"

#include <QLibraryInfo>

std::unique_ptr<QTranslator> qtTranslations(const QLocale &locale) {
    auto translator = std::make_unique<QTranslator>();
    // For a German locale this looks for qtbase_de in Qt's translations directory, trying less
    // specific names before it fails.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    return translator;
}
