// SPDX-License-Identifier: MIT
#pragma once

// The numbers of the program's own resources, for resources.rc and the C++ code alike (windres
// runs the C preprocessor over the resource script). The program icon keeps its name, MAINICON:
// a PE file stores named resources before numbered ones, so a numbered magnifier leaves MAINICON
// the first icon group, the one Explorer, the taskbar and shortcuts show for the .exe.

// The magnifier picture beside the search box.
#define PHONATLAS_MAGNIFIER_ICON 100
