"""Drives the built phonatlas window the way a user does and reads it back like a screen reader.

Usage: window_test.py PATH-TO-PHONATLAS

Runs inside a private X server and session bus (see CMakeLists.txt): xdotool finds the window,
clicks and types into it through the X server, and the accessibility tree (AT-SPI) tells which
row of the list is selected and what its cells show. Every wait is a bounded poll.

Needs Debian's python3-pyatspi, hence the system /usr/bin/python3.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi

# Typed into the emptied search box: (text, 1-based row then selected, its name, its value).
# Each key release searches, so "Zx" selects Zambia at "Z" and keeps it at the unmatched "x".
SEARCHES = [
    ("c", 37, "Cambodia", "+855"),
    ("T", 178, "thern Marianas Islands(Saipan, Rota, & Tinian)", "+1-670*"),
    ("Se", 205, "", "Senegal +221"),
    ("us", 241, "US Virgin Islands", "+1-340"),
    ("United S", 240, "United States of America", "+1"),
    ("Cuba ", 58, "Cuba (Guantanamo Bay)", "+5399"),
    ("Guinea", 100, "Guinea-Bissau", "+245"),
    ("Guinea=", 101, "Guinea", "+224"),
    ("+1", 39, "Canada", "+1"),
    ("+672", 14, "Australian External Territories", "+672"),
    ("+808", 249, "Wake Island\t", "+808"),
    ("Côte", 55, "Côte d'Ivoire (Ivory Coast)", "+225"),
    ("SÃO TOMÉ", 203, "São Tomé and Principe", "+239"),
    ("Zx", 253, "Zambia", "+260"),
    ("zimbabwe", 255, "Zimbabwe", "+263"),
]

PLACEHOLDER = "Search..."
ROWS = 255
TIMEOUT = 10.0  # seconds for any one thing to happen
SETTLE = 0.3  # seconds a reached state must hold, so that a late key release cannot hide


class Failure(Exception):
    pass


def run(*command):
    result = subprocess.run(command, capture_output=True, text=True, timeout=TIMEOUT)
    if result.returncode != 0:
        raise Failure(f"{' '.join(command)} failed: {result.stderr.strip()}")
    return result.stdout.strip()


def map_letters(texts):
    """Puts the non-ASCII letters of texts, small and capital, on spare keys of the keyboard.

    Otherwise xdotool binds such a letter to a spare key only for its one keystroke: the program
    may read the key before it has learnt the new binding, and a capital comes out small.
    """
    def keysym(letter):
        return hex(ord(letter) if ord(letter) < 0x100 else 0x1000000 + ord(letter))

    letters = sorted({c.lower() for c in "".join(texts) if not c.isascii()})
    run("xmodmap", *[arg for letter in letters
                     for arg in ("-e", f"keycode any = {keysym(letter)} {keysym(letter.upper())}")])


def wait_for(what, read, expected, settle=0.0):
    """Polls read() until it returns expected and keeps returning it for `settle` seconds."""
    deadline = time.monotonic() + TIMEOUT
    since = None
    while True:
        try:
            value = read()
        except Exception as error:  # the object is not there yet, or the program is gone
            value = error
        now = time.monotonic()
        if value == expected:
            since = since or now
            if now - since >= settle:
                return
        else:
            since = None
            if now > deadline:
                raise Failure(f"{what}: expected {expected!r}, got {value!r}")
        time.sleep(0.02)


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


class Window:
    def __init__(self, program):
        map_letters(typed for typed, *_ in SEARCHES)
        # Bring up the accessibility bus before the program asks for it.
        self.desktop = pyatspi.Registry.getDesktop(0)
        self.process = subprocess.Popen([program])

    def attach(self):
        desktop = self.desktop
        self.id = run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Phonatlas$")
        self.id = self.id.split()[0]

        def application():
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                if child is not None and child.get_process_id() == self.process.pid:
                    return child
            return None

        wait_for("program in the accessibility tree", lambda: application() is not None, True)
        app = application()
        app.set_cache_mask(Atspi.Cache.NONE)  # nothing here listens for updates: always ask
        controls = {}
        for child in app.getChildAtIndex(0):
            controls[(child.getRole(), child.name)] = child
        try:
            self.list = controls[(pyatspi.ROLE_TABLE, "Dialing codes")]
            self.box = controls[(pyatspi.ROLE_TEXT, "Search")]
        except KeyError as missing:
            raise Failure(f"no control {missing} among {sorted(controls)}") from None
        self.table = self.list.queryTable()
        self.text = self.box.queryText()

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def check_running(self):
        if self.process.poll() is not None:
            raise Failure(f"phonatlas exited with status {self.process.returncode}")

    def box_text(self):
        return self.text.getText(0, -1)

    def selection(self):
        """The 1-based selected rows, and the cells of the first with whether they show."""
        rows = [row + 1 for row in self.table.getSelectedRows()]
        if not rows:
            return rows, None
        cells = [self.table.getAccessibleAt(rows[0] - 1, column) for column in (0, 1)]
        return rows, [c.name for c in cells] + [all("showing" in states(c) for c in cells)]

    def click_box(self):
        x, y, width, height = self.box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        run("xdotool", "mousemove", str(x + width - 4), str(y + height // 2), "click", "1")


def expect_row(window, what, row, name, value, settle=SETTLE):
    wait_for(what, window.selection, ([row], [name, value, True]), settle)


def test(window):
    title = run("xdotool", "getwindowname", window.id)
    geometry = dict(line.split("=") for line in
                    run("xdotool", "getwindowgeometry", "--shell", window.id).splitlines())
    if (title, geometry["WIDTH"], geometry["HEIGHT"]) != ("Phonatlas", "261", "260"):
        raise Failure(f"window {title!r} {geometry['WIDTH']}x{geometry['HEIGHT']}, "
                      "expected 'Phonatlas' 261x260")
    columns = [window.table.getColumnDescription(c) for c in range(window.table.nColumns)]
    if (window.table.nRows, columns) != (ROWS, ["Country Name", "Dialing Code"]):
        raise Failure(f"list has {window.table.nRows} rows and columns {columns}")
    wait_for("search box at start", window.box_text, PLACEHOLDER)
    expect_row(window, "row at start", 1, "Afghanistan", "+93")

    # No window manager runs here: give the window the keyboard explicitly.
    run("xdotool", "windowfocus", "--sync", window.id)
    wait_for("list focused at start", lambda: "focused" in states(window.list), True)

    run("xdotool", "key", "Tab")
    wait_for("search box focused by Tab", lambda: "focused" in states(window.box), True)
    wait_for("search box text selected by Tab",
             lambda: [window.text.getSelection(i) for i in range(window.text.getNSelections())],
             [(0, len(PLACEHOLDER))])

    window.click_box()
    wait_for("search box after a click on its placeholder", window.box_text, "")

    for typed, row, name, value in SEARCHES:
        run("xdotool", "key", "ctrl+a", "BackSpace")
        wait_for("search box emptied", window.box_text, "")
        # No need to settle: the text typed next is seen only after this key release.
        expect_row(window, "row for an empty search box", 1, "Afghanistan", "+93", settle=0)
        run("xdotool", "type", "--", typed)
        wait_for(f"search box after typing {typed!r}", window.box_text, typed)
        expect_row(window, f"row for {typed!r}", row, name, value)
        window.check_running()

    # A click clears only the placeholder: now it just puts the cursor at the end of the text.
    window.click_box()
    run("xdotool", "type", "!")
    wait_for("search box after a click on typed text", window.box_text, SEARCHES[-1][0] + "!")


def main():
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} PATH-TO-PHONATLAS")
    window = None
    try:
        window = Window(sys.argv[1])
        window.attach()
        test(window)
    except (Failure, subprocess.TimeoutExpired) as error:
        print(f"FAILED: {error}", file=sys.stderr)
        sys.exit(1)
    finally:
        if window:
            window.close()
    print(f"passed: start state, Tab, placeholder click and {len(SEARCHES)} searches")


if __name__ == "__main__":
    main()
