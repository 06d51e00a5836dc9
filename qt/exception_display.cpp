// SPDX-License-Identifier: MIT
#include "exception_display.h"

#include "common/application_title.h"
#include "common/centring.h"
#include "desktop/title_bar.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>

#include <utility>

namespace {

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
        const auto rect = [](const QRect &r) {
            return phonatlas::layout::Rect{r.x(), r.y(), r.width(), r.height()};
        };
        const phonatlas::layout::Rect frame =
            phonatlas::layout::centredOn(rect(ownerFrame), frameSize.width(), frameSize.height(),
                                         rect(owner->screen()->availableGeometry()));
        setGeometry(QRect(QPoint(frame.left, frame.top) + clientOffset, size()));
    }
};

void runModally(QMessageBox &box) {
    box.exec();
}

ErrorBoxRun errorBoxRun = runModally;

} // namespace

ErrorBoxRun replaceErrorBoxRun(ErrorBoxRun run) {
    return std::exchange(errorBoxRun, run);
}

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
    errorBoxRun(box);
}
