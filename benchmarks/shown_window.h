// SPDX-License-Identifier: MIT
#pragma once

#include "application.h"
#include "form1.h"

#include <QTest>

#include <cstdio>

// The main window made as the program makes it, shown and active, with the focus in the emptied
// search box: where the benchmarks that type start. False, with a message, when it was not shown.
inline bool showWindowForTyping(TApplication &application) {
    application.CreateForm(Form1);
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1)) {
        std::fprintf(stderr, "the window was not shown\n");
        return false;
    }
    Form1->activateWindow();
    Form1->Edit1->setFocus();
    Form1->Edit1->clear();
    return true;
}
