# SPDX-License-Identifier: MIT
"""Cases that time the window's answers and run side by side with each other (the two Windows
builds' paste cases) share a lock, named by PHONATLAS_TIMING_LOCK: each holds it shared for its
whole run, the window's start and end included, and alone while a key that it times is on its
way, so that what the other computes meanwhile is not measured too. The Wine sessions they run
in take it shared as well to start and stop (tests/wine/wine_session.sh). Without the variable
a case runs apart from other tests anyway, and the lock does nothing.

Other work that runs beside the cases (CI's) names its session in PHONATLAS_TIMING_PAUSE: every
process of it is stopped while a key is timed, and goes on afterwards.
"""

import contextlib
import fcntl
import os
import signal
import subprocess

_lock = None


@contextlib.contextmanager
def held():
    """The lock held shared, for one whole run of a case."""
    global _lock
    path = os.environ.get("PHONATLAS_TIMING_LOCK")
    if not path:
        yield
        return
    with open(path, "a", encoding="utf-8") as _lock:
        fcntl.flock(_lock, fcntl.LOCK_SH)
        try:
            yield
        finally:
            _lock = None  # closing the file lets the lock go


@contextlib.contextmanager
def alone():
    """While no other case computes: each waits in `alone` or `held`."""
    if _lock:
        fcntl.flock(_lock, fcntl.LOCK_EX)
    paused = os.environ.get("PHONATLAS_TIMING_PAUSE")
    try:
        _signal(paused, signal.SIGSTOP)
        yield
    finally:
        _signal(paused, signal.SIGCONT)
        if _lock:
            fcntl.flock(_lock, fcntl.LOCK_SH)


def _signal(session, number):
    """Signals every process of the session, if any (pkill). A session, not a process group: a
    build tool gives each compiler a group of its own. A stop is sent again while any of them
    still runs, as one may have started another just before it was stopped."""
    if not session:
        return
    send = ["pkill", f"--signal={signal.Signals(number).name}", "--session", session]
    subprocess.run(send, check=False)
    while number == signal.SIGSTOP and subprocess.run(
            ["pgrep", "--session", session, "--runstates", "R,S,D"],
            stdout=subprocess.DEVNULL, check=False).returncode == 0:
        subprocess.run(send, check=False)
