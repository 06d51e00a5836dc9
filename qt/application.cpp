// SPDX-License-Identifier: MIT
#include "application.h"

#include "accessible_controls.h"
#include "common/failures.h"
#include "desktop/key_repeat.h"
#include "desktop/qt_translations.h"
#include "desktop/screen_scaling.h"
#include "desktop/window_frames.h"
#include "error_box.h"
#include "magnifier_images.h"
#include "qt_text.h"
#include "tform.h"

#include "common/product_settings.h"

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {
    setWindowIcon(magnifierIcon());
    installAccessibleControls();
    askForReleasesOnlyWhenKeysAreLetGo();
    setDesktopFileName(qtText(phonatlas::product::applicationId));
    setApplicationVersion(qtText(phonatlas::product::version));
    // The window's texts are the program's own, in English, at fixed places, and the codes are
    // read left to right ("+93"): the window keeps that layout in every language. Set here, the
    // direction also stays when a translation of Qt's texts into a right-to-left language would
    // turn it (Arabic, Hebrew).
    setLayoutDirection(Qt::LeftToRight);
    // Qt's own texts follow the desktop's language, as the system's do on Windows.
    qtTexts_ = qtTranslations(QLocale());
    if (qtTexts_) {
        installTranslator(qtTexts_.get());
    }
}

void TApplication::prepareWindowSystem() {
    leaveWindowFramesToTheProgram();
    // Whole multiples of the screen's resolution become the device pixel ratio; what remains
    // (120 dpi is 1.25 times 96) goes to the window's own scaling rule, which lays it out again in
    // whole pixels, so that grid lines and text stay sharp instead of being drawn at fractional
    // positions. QT_SCALE_FACTOR_ROUNDING_POLICY still overrides this. Factors that the user sets
    // are split the same way.
    setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    keepWholeScaleFactors();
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
        restoreWindowFrameSetting();
        reachedEventLoop_ = true;
        exec();
    }
}

void TApplication::ShowException(std::exception_ptr failure) {
    // The box belongs to the main window while it is shown; a failure before it opens, or
    // after it has closed, has no window to belong to.
    QWidget *owner = nullptr;
    if (const auto *application = qobject_cast<TApplication *>(QCoreApplication::instance());
        application && application->mainForm_ && application->mainForm_->isVisible()) {
        owner = application->mainForm_.get();
    }
    showErrorBox(phonatlas::errorBoxText(failure), owner);
}

void TApplication::HandleException(std::exception_ptr failure) {
    if (!phonatlas::isDroppedSilently(failure)) {
        ShowException(failure);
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
