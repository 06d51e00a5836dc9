// SPDX-License-Identifier: MIT
#include "web_links.h"

#include <QDesktopServices>
#include <QUrl>

// Hands a web address to the desktop; an absent address, or one that fails strict parsing, does
// nothing.
void openWebPage(const std::optional<std::string> &address) {
    if (!address) {
        return;
    }
    const QUrl page(QString::fromStdString(*address), QUrl::StrictMode);
    if (page.isValid()) {
        QDesktopServices::openUrl(page);
    }
}
