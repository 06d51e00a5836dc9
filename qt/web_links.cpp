#include "web_links.h"

#include <QDesktopServices>

namespace {

// Built from parts rather than pasted together, so that an odd host setting cannot turn into
// another path or scheme: it is either a valid host or the address is invalid and opens nothing.
QUrl makerPage(const QString &path) {
    QUrl page;
    page.setScheme(QStringLiteral("http"));
    page.setHost(QStringLiteral(PHONATLAS_MAKER_HOST), QUrl::StrictMode);
    page.setPath(path);
    return page;
}

} // namespace

QUrl aboutPageUrl() {
    return makerPage(QStringLiteral("/about.html"));
}

QUrl contactPageUrl() {
    return makerPage(QStringLiteral("/contact.html"));
}

void openWebPage(const QUrl &page) {
    if (page.isValid()) {
        QDesktopServices::openUrl(page);
    }
}
