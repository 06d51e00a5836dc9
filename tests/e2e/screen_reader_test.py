# SPDX-License-Identifier: MIT
"""The window with a real screen reader: what Orca says while the user searches and moves.

Usage: screen_reader_test.py --program PATH

Runs inside a private X server and session bus (xvfb_session.sh). Orca runs there with a
private home and settings kept in memory, its speech and braille output switched off, and
writes every line it would speak to its debug log, which this test reads. Orca drops events that
later ones supersede, so the test checks the last row spoken, not every line.

Orca refuses to start while another Orca of the same user runs, and stops that one when told to
replace it. So that the test runs beside the user's own screen reader, or another run of the
tests, and never touches either, Orca runs in a process namespace of its own, where it sees no
process outside (unshare; a user namespace lets any user make one). Ending the namespace's first
process ends everything Orca started.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

from qt_window import Window, states, wait_for
from support import TIMEOUT, Failure, check, run

ORCA_START = 40.0  # seconds for Orca to start: it loads its scripts and asks every application
# Starts a program as the same user, with process ids and a /proc of its own.
OWN_PROCESSES = ["unshare", "--map-current-user", "--pid", "--mount-proc", "--kill-child"]
# Orca's debug log is block-buffered; this makes it write each line as it comes.
LINE_BUFFERED_LOG = """import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile = open(orca.debug.debugFile.name, "a", buffering=1)
"""


class Orca:
    def __init__(self, home):
        self.log = os.path.join(home, "orca.log")
        environment = dict(os.environ, HOME=home, GSETTINGS_BACKEND="memory",
                           XDG_DATA_HOME=os.path.join(home, "data"),
                           XDG_CONFIG_HOME=os.path.join(home, "config"),
                           XDG_CACHE_HOME=os.path.join(home, "cache"))
        customizations = os.path.join(environment["XDG_DATA_HOME"], "orca")
        os.makedirs(customizations)
        with open(os.path.join(customizations, "orca-customizations.py"), "w") as script:
            script.write(LINE_BUFFERED_LOG)
        errors = os.path.join(home, "orca.errors")
        with open(errors, "w") as error_output:
            self.process = subprocess.Popen(
                [*OWN_PROCESSES, "orca", "--disable", "speech", "--disable", "braille",
                 "--debug-file", self.log],
                env=environment, stdout=subprocess.DEVNULL, stderr=error_output)
        deadline = time.monotonic() + ORCA_START
        while "ORCA: Initialized" not in self.text():
            if self.process.poll() is not None:
                with open(errors, encoding="utf-8", errors="replace") as error_output:
                    said = "\n".join(error_output.read().strip().splitlines()[-10:])
                raise Failure(f"orca, in a process namespace of its own, exited with status "
                              f"{self.process.returncode} at start: {said}")
            if time.monotonic() > deadline:
                raise Failure("orca did not start")
            time.sleep(0.1)

    def text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def spoken(self):
        """Every line Orca has spoken so far."""
        return re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{", self.text())

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def test_screen_reader(window, orca):
    window.focus()

    def spoken_since(mark):
        return orca.spoken()[mark:]

    # Into the search box: Orca follows the focus there.
    mark = len(orca.spoken())
    run("xdotool", "key", "Tab")
    wait_for("search box focused by Tab", lambda: "focused" in states(window.box), True)
    wait_for("Orca speaking the search box", lambda: "Search text." in spoken_since(mark), True)

    # Typing: Orca tells the row found, and never that the focus went into the list.
    mark = len(orca.spoken())
    run("xdotool", "type", "--delay", "150", "ger")
    wait_for("last thing Orca says after typing 'ger'", lambda: spoken_since(mark)[-1:],
             ["notification Germany +49."], settle=1.0)
    said = spoken_since(mark)
    print("after typing:", said)
    moves = [line for line in said if line.startswith(("Dialing codes", "table with"))]
    check("Orca following the focus into the list while typing", moves, [])
    check("search box keeps the keyboard", "focused" in states(window.box), True)

    # Back in the list, a key moves the row: Orca speaks the new row's cells.
    run("xdotool", "key", "shift+Tab")
    wait_for("list focused by Shift+Tab", lambda: "focused" in states(window.list), True)
    mark = len(orca.spoken())
    run("xdotool", "key", "Down")
    wait_for("last row Orca says after Down", lambda: spoken_since(mark)[-2:],
             ["Ghana.", "+233."], settle=0.5)
    print("after Down:", spoken_since(mark))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    options = parser.parse_args()
    orca = window = None
    with tempfile.TemporaryDirectory() as home:
        try:
            orca = Orca(home)
            window = Window(options.program)
            test_screen_reader(window, orca)
            window.check_running()
            window.close()
        except (Failure, subprocess.TimeoutExpired) as error:
            print(f"FAILED: screen reader: {error}", file=sys.stderr)
            if orca:
                print("Orca said:", orca.spoken(), file=sys.stderr)
            sys.exit(1)
        finally:
            if window:
                window.kill()
            if orca:
                orca.stop()
    print("passed: screen reader")


if __name__ == "__main__":
    main()
