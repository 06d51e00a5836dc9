// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QTranslator>

#include <exception>
#include <memory>

class TForm;

// The application object: owns the main window, runs the event loop and shows every failure
// that escapes a handler, so that one failing handler never ends the program.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    // How the program meets screens of other resolutions and the window system; to be called
    // before the application object is made.
    static void prepareWindowSystem();

    // Builds the main window, stores it in `form` (before its creation handler runs, so that the
    // handler can use it) and keeps it until the application ends. A failure in the creation
    // handler is shown; the window still opens.
    template <class Form> void CreateForm(Form *&form) {
        auto created = std::make_unique<Form>();
        form = created.get();
        adoptMainForm(std::move(created));
    }

    // Shows the main window and runs the event loop until the window is closed.
    void Run();
    // Whether Run got as far as the event loop.
    bool reachedEventLoop() const { return reachedEventLoop_; }

    // Shows a failure that escaped an event handler, unless it is one that is dropped silently
    // (common/failures.h).
    static void HandleException(std::exception_ptr failure);

    // Shows any failure in the error box, as the entry routine does: above the main window while
    // it is shown, else on its own.
    static void ShowException(std::exception_ptr failure);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void adoptMainForm(std::unique_ptr<TForm> form);

    std::unique_ptr<QTranslator> qtTexts_;
    std::unique_ptr<TForm> mainForm_;
    bool reachedEventLoop_ = false;
};
