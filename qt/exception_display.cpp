#include "exception_display.h"

#include "application_title.h"

#include <QCoreApplication>
#include <QMessageBox>

std::string withFullStop(std::string_view message) {
    std::string shown(message);
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') {
        shown += '.';
    }
    return shown;
}

void showExceptionMessage(std::string_view message) {
    const std::string shown = withFullStop(message);
    QMessageBox box(
        QMessageBox::Critical, applicationTitle(QCoreApplication::applicationFilePath()),
        QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // the message exactly as written, markup and all
    box.exec();
}
