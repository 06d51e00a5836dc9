#pragma once

#include <QUrl>

// The maker's about and contact pages, on the web host the build was configured with.
QUrl aboutPageUrl();
QUrl contactPageUrl();

// Asks the desktop to open `page` in the default web browser, and returns at once; whether the
// desktop manages is not the program's business.
void openWebPage(const QUrl &page);
