#include "application.h"

#include "exception_display.h"
#include "exceptions.h"
#include "tform.h"

#include <QIcon>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addFile(QStringLiteral(":/icons/magnifier-%1.png").arg(size), QSize(size, size));
    }
    setWindowIcon(icon);
    // Docks and Wayland compositors find the window's launcher entry, and its icon, by this name:
    // it is the name the entry is installed under.
    setDesktopFileName(QStringLiteral("com.example.Phonatlas"));
    setApplicationVersion(QStringLiteral(PHONATLAS_VERSION));
}

// The main window goes before the application object's own clean-up.
TApplication::~TApplication() = default;

void TApplication::adoptMainForm(std::unique_ptr<TForm> form) {
    mainForm_ = std::move(form);
    try {
        emit mainForm_->created();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

void TApplication::Run() {
    if (mainForm_) {
        mainForm_->show();
        exec();
    }
}

void TApplication::ShowException(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        showExceptionMessage(error.what());
    } catch (...) {
        showExceptionMessage({});
    }
}

void TApplication::HandleException(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const EAbort &) {
        // the quiet failure: the user has already been told, or needs no telling
    } catch (...) {
        ShowException(std::current_exception());
    }
}

bool TApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}
