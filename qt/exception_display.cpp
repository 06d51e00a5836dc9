#include "exception_display.h"

#include "common/application_title.h"
#include "common/failure_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

void showExceptionMessage(std::string_view message) {
    const std::string shown = phonatlas::withFullStop(message);
    const QString fileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const std::string title = phonatlas::applicationTitle(fileName.toStdString());
    QMessageBox::critical(nullptr, QString::fromStdString(title),
                          QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())));
}
