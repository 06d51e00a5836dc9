#pragma once

#include <QIcon>

// The magnifying glass in all the sizes the program carries (16, 32 and 48 pixels): the program's
// icon and the picture beside the search box.
QIcon magnifierIcon();
