#include "exception_display.h"

#include "common/application_title.h"
#include "desktop/title_bar.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

void showErrorBox(std::string_view text) {
    const QString fileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const std::string title = phonatlas::applicationTitle(fileName.toStdString());
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // the message exactly as written, markup and all
    if (windowSystemLeavesTitleBarToWindow()) {
        addTitleBar(box); // the caption, where the window system draws none
    }
    box.exec();
}
