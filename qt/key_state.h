#pragma once

class QKeyEvent;

// Whether the key of this release is still held down, so that the release is one of a key's
// repeats rather than its end. X repeats a held key as pairs of a release and a press, which Qt
// marks as repeats only when it has already read the press that follows; on X this asks the
// server, which has taken both of a pair by the time it answers.
bool isKeyStillDown(const QKeyEvent &release);
