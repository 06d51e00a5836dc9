// SPDX-License-Identifier: MIT
#pragma once

// Asks the X server to repeat a held key as presses alone, and to send its release only when
// the key is let go, so that every key release Qt delivers is a real one. Without it, X repeats
// a key as pairs of a release and a press, and Qt can tell such a release from a real one only
// when the press that follows has already reached the program, which it often has not. One
// request, made once, with no reply awaited. Does nothing on other window systems.
// To be called once the application object exists.
void askForReleasesOnlyWhenKeysAreLetGo();
