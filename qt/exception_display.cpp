#include "exception_display.h"

#include "common/application_title.h"
#include "desktop/title_bar.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

namespace {

// Where along one axis a length stands centred on the owner's span, kept within the screen's.
int centredOn(int ownerStart, int ownerLength, int length, int screenStart, int screenLength) {
    const int centred = ownerStart + (ownerLength - length) / 2;
    return std::max(screenStart, std::min(centred, screenStart + screenLength - length));
}

// The message box, centred on the window it belongs to, frames included. Qt places a dialog
// before the window manager has framed it, taking the place of its frame for the place of its
// client area, and so too high by a title bar. The box is placed again once its size is known,
// by its client area, with the frame margins that the window manager gives its owner.
class ErrorBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override {
        QMessageBox::showEvent(event);
        const QWidget *owner = parentWidget();
        if (!owner || !isWindow()) {
            return;
        }
        const QRect ownerFrame = owner->frameGeometry();
        const QRect ownerClient = owner->geometry();
        const QPoint clientOffset = ownerClient.topLeft() - ownerFrame.topLeft();
        const QSize frameSize = size() + (ownerFrame.size() - ownerClient.size());
        const QRect screen = owner->screen()->availableGeometry();
        const QPoint frameTopLeft(centredOn(ownerFrame.x(), ownerFrame.width(), frameSize.width(),
                                            screen.x(), screen.width()),
                                  centredOn(ownerFrame.y(), ownerFrame.height(), frameSize.height(),
                                            screen.y(), screen.height()));
        setGeometry(QRect(frameTopLeft + clientOffset, size()));
    }
};

} // namespace

void showErrorBox(std::string_view text, QWidget *owner) {
    const QString fileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const std::string title = phonatlas::applicationTitle(fileName.toStdString());
    ErrorBox box(QMessageBox::Critical, QString::fromStdString(title),
                 QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                 QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText); // the message exactly as written, markup and all
    if (windowSystemLeavesTitleBarToWindow()) {
        addTitleBar(box); // the caption, where the window system draws none
    }
    box.exec();
}
