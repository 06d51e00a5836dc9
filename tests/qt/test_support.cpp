// SPDX-License-Identifier: MIT
#include "test_support.h"

// Diverts http links, not https, to a living recorder.
PageRecorder::PageRecorder() {
    // The slot is looked up by name at run time.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
}

PageRecorder::~PageRecorder() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}
