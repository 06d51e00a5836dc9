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
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                    QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // the message exactly as written, markup and all
    box.exec();
}
