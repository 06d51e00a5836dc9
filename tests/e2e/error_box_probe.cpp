// SPDX-License-Identifier: MIT
// The program with one failing handler, for the error box's end-to-end case: the first key
// released in the search box while it holds "!" throws, as a handler that fails does.
// Everything else is the program itself.
#include "application.h"
#include "common/failures.h"
#include "form1.h"

#include <QEvent>
#include <QObject>

namespace {

class FailsOnExclamationMark : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::KeyRelease && !failed_ &&
            Form1->Edit1->text() == QStringLiteral("!")) {
            failed_ = true;
            throw Exception("The handler failed");
        }
        return false;
    }

private:
    bool failed_ = false;
};

} // namespace

int main(int argc, char *argv[]) {
    static char programName[] = "phonatlas";
    int qtArgc = 1;
    char *qtArgv[] = {argc > 0 && argv[0] ? argv[0] : programName, nullptr};
    TApplication::prepareWindowSystem();
    TApplication application(qtArgc, qtArgv);
    application.CreateForm(Form1);
    FailsOnExclamationMark failing;
    Form1->Edit1->installEventFilter(&failing);
    application.Run();
    return 0;
}
