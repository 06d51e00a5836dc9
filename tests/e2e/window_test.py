"""Drives the built phonatlas window the way a user does and reads it back like a screen reader.

Usage: window_test.py CASE --program PATH [--table-program PATH] [--links-program PATH]
                      [--scale 1|2|dpi]

Runs inside a private X server and session bus (xvfb_session.sh): xdotool finds the window,
clicks and types into it through the X server, xwininfo and xprop read what the window tells the
window manager, and the accessibility tree (AT-SPI) tells what the controls are, which row of the
list is selected and what its cells show. Each CASE starts the program afresh and ends by closing
its window, which must end the program with status 0. Every wait is a bounded poll.

Needs Debian's python3-pyatspi, hence the system /usr/bin/python3.
"""

import argparse
import ctypes
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Atspi, GLib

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
# Where the window's controls stand, in pixels of its client area at 96 dpi: x, y, width, height.
CLIENT = (261, 260)
LIST = (8, 57, 241, 160)
DESIGN_TEXT_HEIGHT = 13  # the window font's text height the layout was made for
ROW_HEIGHT = 18  # without the grid line of 1 pixel below it
TIMEOUT = 10.0  # seconds for any one thing to happen
SETTLE = 0.3  # seconds a reached state must hold, so that a late key release cannot hide


class Failure(Exception):
    pass


def run(*command):
    result = subprocess.run(command, capture_output=True, text=True, timeout=TIMEOUT)
    if result.returncode != 0:
        raise Failure(f"{' '.join(command)} failed: {result.stderr.strip()}")
    return result.stdout.strip()


def check(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: expected {expected!r}, got {actual!r}")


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


def pump_events():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, read, expected, settle=0.0):
    """Polls read() until it returns expected and keeps returning it for `settle` seconds.

    Delivers the accessibility events that arrived meanwhile to their listeners.
    """
    deadline = time.monotonic() + TIMEOUT
    since = None
    while True:
        pump_events()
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


def send_client_message(window_id, message_type, data, to_root=True):
    """Sends a client message: to the root window, as a pager or a window manager's keyboard
    shortcut does, or (to_root False) to the window itself, as a window manager does."""
    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class XEvent(ctypes.Union):
        _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(XEvent)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    if not display:
        raise Failure("cannot open the X display")
    try:
        event = XEvent()
        event.message.type = 33  # ClientMessage
        event.message.window = window_id
        event.message.message_type = xlib.XInternAtom(display, message_type.encode(), 0)
        event.message.format = 32
        for i, value in enumerate(data):
            event.message.data[i] = (xlib.XInternAtom(display, value.encode(), 0)
                                     if isinstance(value, str) else value)
        # SubstructureRedirect | SubstructureNotify: the window manager gets it
        target, mask = ((xlib.XDefaultRootWindow(display), (1 << 20) | (1 << 19)) if to_root
                        else (window_id, 0))
        if not xlib.XSendEvent(display, target, 0, mask, ctypes.byref(event)):
            raise Failure(f"could not send {message_type}")
        xlib.XFlush(display)
    finally:
        xlib.XCloseDisplay(display)


def send_close_request(window_id):
    """Asks the window to close as a window manager's close button does (WM_DELETE_WINDOW).

    No window manager runs here, and xdotool can only destroy a window, not ask it to close.
    """
    send_client_message(window_id, "WM_PROTOCOLS", ["WM_DELETE_WINDOW", 0], to_root=False)


class Window:
    """The running program, its window and its controls as a screen reader sees them."""

    def __init__(self, program, listeners=(), environment=None, arguments=(), stderr=None):
        map_letters(typed for typed, *_ in SEARCHES)
        # Bring up the accessibility bus, and register for events, before the program asks which
        # events anyone listens to.
        self.desktop = pyatspi.Registry.getDesktop(0)
        self.events = []
        for event_type in listeners:
            pyatspi.Registry.registerEventListener(self.events.append, event_type)
        self.process = subprocess.Popen([program, *arguments], env=environment, stderr=stderr)
        self.attach()

    def attach(self):
        self.find_window()
        desktop = self.desktop

        def application():
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                if child is not None and child.get_process_id() == self.process.pid:
                    return child
            return None

        wait_for("program in the accessibility tree", lambda: application() is not None, True)
        app = application()
        app.set_cache_mask(Atspi.Cache.NONE)  # always ask the program, never a stale copy
        wait_for("window in the accessibility tree", lambda: app.childCount > 0, True)
        self.frame = app.getChildAtIndex(0)
        self.controls = {(child.getRole(), child.name): child for child in self.frame}
        self.list = self.control(pyatspi.ROLE_TABLE, "Dialing codes")
        self.box = self.control(pyatspi.ROLE_TEXT, "Search")
        self.table = self.list.queryTable()
        self.text = self.box.queryText()

    def find_window(self):
        """The window's X id, once it is shown."""
        found = run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Phonatlas$")
        self.id = int(found.split()[0])

    def control(self, role, name):
        try:
            return self.controls[(role, name)]
        except KeyError:
            raise Failure(f"no control {(role, name)} among {sorted(self.controls)}") from None

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def close(self):
        """Closes the window as its close button does; the program must end with status 0."""
        send_close_request(self.id)
        try:
            status = self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("phonatlas still runs after its window was asked to close") from None
        check("exit status after closing the window", status, 0)

    def check_running(self):
        if self.process.poll() is not None:
            raise Failure(f"phonatlas exited with status {self.process.returncode}")

    def focus(self):
        # No window manager runs here: give the window the keyboard explicitly.
        run("xdotool", "windowfocus", "--sync", str(self.id))
        wait_for("list focused at start", lambda: "focused" in states(self.list), True)

    def box_text(self):
        return self.text.getText(0, -1)

    def selection(self):
        """The 1-based selected rows, and the cells of the first with whether they show."""
        rows = [row + 1 for row in self.table.getSelectedRows()]
        if not rows:
            return rows, None
        cells = [self.table.getAccessibleAt(rows[0] - 1, column) for column in (0, 1)]
        return rows, [c.name for c in cells] + [all("showing" in states(c) for c in cells)]

    def click(self, accessible, right=False):
        """Clicks inside a control: near its right end, or a little way into its left end."""
        x, y, width, height = extents(accessible)
        run("xdotool", "mousemove", str(x + (width - 4 if right else 4)), str(y + height // 2),
            "click", "1")

    def client_geometry(self):
        """Where the client area is on the screen, and its size, as the X server has it."""
        info = run("xwininfo", "-id", str(self.id))
        fields = dict(re.findall(r"^\s*([\w -]+):\s+(-?\d+)\s*$", info, re.M))
        return tuple(int(fields[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                              "Width", "Height"))


def extents(accessible):
    x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x, y, width, height


def expect_row(window, what, row, name, value, settle=SETTLE):
    wait_for(what, window.selection, ([row], [name, value, True]), settle)


def table_rows(table_program):
    """The rows the list must show: each entry of the program's table split at its first '=',
    in Unicode."""
    dump = subprocess.run([table_program], capture_output=True, check=True, timeout=TIMEOUT)
    entries = [line.decode("cp1252") for line in dump.stdout.split(b"\n")[:-1]]
    return [tuple(entry.split("=", 1)) if "=" in entry else ("", entry) for entry in entries]


def size_hints(window_id):
    hints = run("xprop", "-id", str(window_id), "WM_NORMAL_HINTS")
    return {kind: tuple(int(n) for n in size) for kind, *size in
            re.findall(r"program specified (minimum|maximum) size: (\d+) by (\d+)", hints)}


def icon_sizes(window_id):
    icons = run("xprop", "-id", str(window_id), "_NET_WM_ICON")
    return sorted({int(size) for size in re.findall(r"Icon \((\d+) x \d+\)", icons)})


# The cases. Each gets the started window and the command line's options.

def test_window(window, options, scaled):
    """Title, fixed client size, where the list stands, the icons, and all 255 rows."""
    check("window title", run("xdotool", "getwindowname", str(window.id)), "Phonatlas")
    left, top, width, height = window.client_geometry()
    check("client size", (width, height), scaled(CLIENT))
    # Only a window manager keeps a window from being resized, by these hints: the smallest and
    # the largest size the window allows are both its size.
    check("size the window allows", size_hints(window.id),
          {"minimum": (width, height), "maximum": (width, height)})
    # Qt gives screen readers places and sizes in its own pixels, which are device pixels only
    # while the device pixel ratio is 1.
    ratio = options.pixel_ratio
    x, y, list_width, list_height = extents(window.list)
    check("list's place in the client area",
          (x - left // ratio, y - top // ratio, list_width, list_height),
          tuple(v // ratio for v in scaled(LIST)))
    name_cell, value_cell = (extents(window.table.getAccessibleAt(0, c)) for c in (0, 1))
    check("name column left of the value column", name_cell[0] < value_cell[0], True)
    first, second = (extents(window.table.getAccessibleAt(row, 0)) for row in (0, 1))
    check("row pitch", second[1] - first[1], scaled((ROW_HEIGHT,))[0] // ratio + 1)

    # Every caption fits whole in the client area: each label is as wide as its text.
    client_right = (left + width) // ratio
    for (role, name), control in window.controls.items():
        if role in (pyatspi.ROLE_LINK, pyatspi.ROLE_LABEL):
            x, _, caption_width, _ = extents(control)
            if x + caption_width > client_right:
                raise Failure(f"caption {name!r} ends at {x + caption_width}, past the client "
                              f"area's right edge at {client_right}")
    box_height = extents(window.box)[3] * ratio

    # The icon is offered in the sizes the window manager may show at this resolution, each
    # taken from an image at least that large: at two device pixels per pixel none below 32.
    smallest = 16 * ratio
    check("window icon sizes", icon_sizes(window.id),
          sorted({max(smallest, size) for size in (16, 32, 48)}))

    if options.table_program:
        columns = [window.table.getColumnDescription(c) for c in range(window.table.nColumns)]
        check("column titles", columns, ["Country Name", "Dialing Code"])
        expected = table_rows(options.table_program)
        check("rows in the table", len(expected), ROWS)
        check("rows in the list", window.table.nRows, ROWS)
        shown = [tuple(window.table.getAccessibleAt(row, column).name for column in (0, 1))
                 for row in range(ROWS)]
        for row, (got, want) in enumerate(zip(shown, expected), start=1):
            check(f"row {row}", got, want)
    print(f"client area {width}x{height}, list {list_width}x{list_height}, "
          f"row pitch {second[1] - first[1]}, search box height {box_height}, "
          f"captions end at {[sum(extents(c)[0:3:2]) for (r, _), c in window.controls.items() if r == pyatspi.ROLE_LINK]} "
          f"of {client_right}, icons {icon_sizes(window.id)}")


def test_typing(window, options, scaled):
    """Tab into the box, a click on the placeholder, and searches typed into the box."""
    wait_for("search box at start", window.box_text, PLACEHOLDER)
    expect_row(window, "row at start", 1, "Afghanistan", "+93")
    window.focus()

    run("xdotool", "key", "Tab")
    wait_for("search box focused by Tab", lambda: "focused" in states(window.box), True)
    wait_for("search box text selected by Tab",
             lambda: [window.text.getSelection(i) for i in range(window.text.getNSelections())],
             [(0, len(PLACEHOLDER))])

    window.click(window.box, right=True)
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
    window.click(window.box, right=True)
    run("xdotool", "type", "!")
    wait_for("search box after a click on typed text", window.box_text, SEARCHES[-1][0] + "!")


def expect_row_number(window, what, row, settle=SETTLE):
    """Waits for `row` to be the one selected row, showing, whatever its cells say."""
    name, value = (window.table.getAccessibleAt(row - 1, column).name for column in (0, 1))
    expect_row(window, what, row, name, value, settle)


def type_into_emptied_box(window, text):
    run("xdotool", "key", "ctrl+a", "BackSpace")
    wait_for("search box emptied", window.box_text, "")
    run("xdotool", "type", "--", text)
    wait_for(f"search box after typing {text!r}", window.box_text, text)


# Keys held down until X repeats them: (text typed first, whether it is then selected, key held,
# 1-based row while it is held, what the box then holds, row after the key's release).
HELD_KEYS = [
    ("Cuba", True, "a", 57, re.compile("aaa+"), 57),
    ("Zimbabwe", False, "BackSpace", 255, re.compile(""), 1),
]
HOLD = 1.5  # seconds; X starts repeating after 0.66


def test_held_keys(window, options, scaled):
    """A key held down searches once, at its final release, with X repeating it meanwhile."""
    # A screen reader listens to every key, which makes Qt hand each key event to it first.
    listener = pyatspi.Registry.registerKeystrokeListener(
        lambda event: False, mask=pyatspi.allModifiers(),
        kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT))
    window.focus()
    run("xdotool", "key", "Tab")
    wait_for("search box focused by Tab", lambda: "focused" in states(window.box), True)
    run("xset", "r", "on")
    for typed, select, key, held_row, held_text, row in HELD_KEYS:
        type_into_emptied_box(window, typed)
        if select:
            run("xdotool", "key", "ctrl+a")
        expect_row_number(window, f"row for {typed!r}", held_row)
        run("xdotool", "keydown", key)
        try:
            end = time.monotonic() + HOLD
            while time.monotonic() < end:
                rows = window.selection()[0]
                if rows != [held_row]:
                    raise Failure(f"while {key} was held the selected rows became {rows}")
                time.sleep(0.02)
            text = window.box_text()
        finally:
            run("xdotool", "keyup", key)
        if not held_text.fullmatch(text):
            raise Failure(f"X did not repeat {key}: the box holds {text!r}")
        expect_row_number(window, f"row after {key} was released", row)
        window.check_running()


def test_wheel_and_menu_key(window, options, scaled):
    """The wheel moves the current row over the scroll bar too; the Menu key's release searches."""
    window.focus()
    x, y, width, height = extents(window.list)
    for where, at_x in (("rows", x + width // 3), ("vertical scroll bar", x + width - 5)):
        run("xdotool", "mousemove", str(at_x), str(y + height // 2))
        start = window.selection()[0][0]
        run("xdotool", "click", "--repeat", "12", "--delay", "20", "5")  # twelve notches down
        expect_row_number(window, f"row after the wheel over the {where}", start + 12)

    run("xdotool", "key", "Tab")
    wait_for("search box focused by Tab", lambda: "focused" in states(window.box), True)
    type_into_emptied_box(window, "Zimbabwe")
    expect_row_number(window, "row for 'Zimbabwe'", 255)
    # The wheel moves the row but leaves the keyboard focus in the box.
    run("xdotool", "mousemove", str(x + width // 3), str(y + height // 2))
    run("xdotool", "click", "--repeat", "3", "--delay", "20", "4")
    expect_row_number(window, "row after the wheel", 252)
    check("search box keeps the focus", "focused" in states(window.box), True)
    run("xdotool", "key", "Menu")
    expect_row_number(window, "row after the Menu key", 255)
    run("xdotool", "key", "Escape")


PASTE_BYTES = 10 * 1024 * 1024
RESPONSE = 0.1  # seconds a key may take to show while the pasted text is in the box
IDLE_CPU = 0.05  # share of one processor the program may use while nothing happens


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def test_paste(window, options, scaled):
    """A 10 MB paste leaves a window that answers keys at once and then rests."""
    window.focus()
    run("xdotool", "key", "Tab")
    wait_for("search box focused by Tab", lambda: "focused" in states(window.box), True)
    type_into_emptied_box(window, "Zim")
    expect_row_number(window, "row for 'Zim'", 255)
    with tempfile.TemporaryFile() as data:
        data.write(b"x" * PASTE_BYTES)
        data.seek(0)
        clipboard = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                                     stdin=data, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
    try:
        wait_for("clipboard offered", lambda: "STRING" in run(
            "xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"), True)
        run("xdotool", "key", "ctrl+v")
        # However much of it the box keeps, the paste must end.
        wait_for("search box grown by the paste", lambda: window.text.characterCount > 3, True)
        counts = [None]

        def still_growing():
            previous, counts[0] = counts[0], window.text.characterCount
            return counts[0] != previous
        wait_for("search box done with the paste", still_growing, False, settle=1.0)
    finally:
        clipboard.kill()
        clipboard.wait()
    expect_row_number(window, "row after the paste", 255, settle=0)

    time.sleep(1.0)
    before, started = cpu_seconds(window.process.pid), time.monotonic()
    time.sleep(3.0)
    busy = (cpu_seconds(window.process.pid) - before) / (time.monotonic() - started)
    print(f"{window.text.characterCount} characters in the box, idle CPU {busy:.1%}")
    if busy > IDLE_CPU:
        raise Failure(f"with the pasted text in the box the program uses {busy:.0%} of a "
                      f"processor while nothing happens")

    run("xdotool", "key", "ctrl+a")
    wait_for("all selected", lambda: window.text.getNSelections(), 1)
    started = time.monotonic()
    run("xdotool", "key", "BackSpace")
    expect_row_number(window, "row once the box is emptied", 1, settle=0)
    took = time.monotonic() - started
    print(f"a key answered in {took * 1000:.0f} ms")
    if took > RESPONSE:
        raise Failure(f"the window took {took * 1000:.0f} ms to answer a key")


# Hostile scale factor settings and the factor a plain Qt window takes from each on this one
# screen. Qt counts only the QT_SCREEN_SCALE_FACTORS entries it takes, and ignores a name no
# screen has. For an infinite factor, and for a QT_SCALE_FACTOR that is not a number or not above
# 0, Qt shows no window at all; the program shows its window unscaled.
SCALE_FACTORS = [
    ("QT_SCREEN_SCALE_FACTORS", "x;1.5", 1.5),
    ("QT_SCREEN_SCALE_FACTORS", ";1.5", 1.5),
    ("QT_SCREEN_SCALE_FACTORS", "=2.5", 1),
    ("QT_SCREEN_SCALE_FACTORS", "=;;x=;=inf;a=1e400", 1),
    ("QT_SCREEN_SCALE_FACTORS", "inf", 1),
    ("QT_SCREEN_SCALE_FACTORS", "0", 1),
    ("QT_SCREEN_SCALE_FACTORS", "-1", 1),
    ("QT_SCREEN_SCALE_FACTORS", "nan", 1),
    ("QT_SCALE_FACTOR", "nan", 1),
    ("QT_SCALE_FACTOR", "0", 1),
    ("QT_SCALE_FACTOR", "inf", 1),
]


def test_screen_scale_factors(window, options, scaled):
    """A window for every setting, scaled as a plain Qt window is, within the scaling rule."""
    for variable, value, factor in SCALE_FACTORS:
        setting = f"{variable}={value!r}"
        environment = dict(os.environ, **{variable: value})
        process = subprocess.Popen([options.program], env=environment,
                                   stderr=subprocess.PIPE, text=True)
        try:
            try:
                found = run("xdotool", "search", "--all", "--sync", "--onlyvisible", "--pid",
                            str(process.pid), "--name", "^Phonatlas$")
            except subprocess.TimeoutExpired:
                raise Failure(f"no window for {setting}") from None
            window_id = int(found.split()[0])
            info = run("xwininfo", "-id", str(window_id))
            size = tuple(int(re.search(rf"{field}:\s+(\d+)", info).group(1))
                         for field in ("Width", "Height"))
            # The window's rule scales by a whole text height over 13, so it may differ from
            # the factor by up to half a step of 1/13 either way.
            for got, designed in zip(size, CLIENT):
                if abs(got / designed - factor) > 0.5 / DESIGN_TEXT_HEIGHT + 0.01:
                    raise Failure(f"{setting}: client area {size}, "
                                  f"not {designed} scaled by {factor}")
            send_close_request(window_id)
            status = process.wait(timeout=TIMEOUT)
            check(f"exit status with {setting}", status, 0)
            errors = process.stderr.read()
            if "Pixel size" in errors:  # a size that is not a number reached a font
                raise Failure(f"{setting}: {errors.strip()}")
            print(f"{setting}: client area {size[0]}x{size[1]}")
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()


def test_links(window, options, scaled):
    """The links as a screen reader finds them, and a real click on each opening its page."""
    credit_caption, about_url, contact_caption, contact_url = links_made(options.links_program)
    pages = []
    for role_name, description, caption, url in (
            ("credit", "Opens the maker's about page in the web browser", credit_caption,
             about_url),
            ("contact", "Opens the maker's contact page in the web browser", contact_caption,
             contact_url)):
        links = [c for (role, _), c in window.controls.items() if role == pyatspi.ROLE_LINK
                 and c.description == description]
        check(f"{role_name} links", len(links), 1)
        check(f"{role_name} link's name", links[0].name, caption)
        check(f"{role_name} link's actions", links[0].queryAction().nActions, 1)
        pages.append((links[0], url))

    record = options.opened_record
    for count, (link, url) in enumerate(pages, start=1):
        window.click(link)
        wait_for("pages opened", lambda: read_lines(record), [url for _, url in pages[:count]])
    # The clicks took no focus and left the selection alone.
    expect_row(window, "row after the clicks", 1, "Afghanistan", "+93", settle=0)
    check("list focused after the clicks", "focused" in states(window.list), True)


def links_made(links_program):
    """The credit link's caption and page, then the contact link's, as the program makes them."""
    if not links_program:
        raise Failure("the links case needs --links-program")
    dump = subprocess.run([links_program], capture_output=True, check=True, timeout=TIMEOUT)
    lines = dump.stdout.decode("utf-8").split("\n")[:-1]
    check("lines from the links program", len(lines), 4)
    return lines


def read_lines(path):
    with open(path, encoding="utf-8") as lines:
        return lines.read().splitlines()


def recording_opener(directory):
    """The program opens web pages through the desktop's opener, xdg-open: this puts one in
    `directory` that records what it was asked to open instead. Returns the record's path and the
    environment to run the program in, with `directory` first on PATH and no browser setting that
    would pass xdg-open by."""
    record = os.path.join(directory, "opened")
    open(record, "w").close()
    opener = os.path.join(directory, "xdg-open")
    with open(opener, "w") as script:
        script.write(f'#!/bin/sh\n[ $# -eq 1 ] && printf "%s\\n" "$1" >> "{record}"\n')
    os.chmod(opener, 0o755)
    environment = {k: v for k, v in os.environ.items() if k not in ("BROWSER", "DEFAULT_BROWSER")}
    environment["PATH"] = directory + os.pathsep + environment.get("PATH", "")
    return record, environment


ANNOUNCEMENTS = ["object:state-changed:selected", "object:state-changed:focused",
                 "object:state-changed:showing"]


def test_announcements(window, options, scaled):
    """A move of the current row reaches a screen reader. By a key in the list, the new row's
    cell says it is selected now and has the focus. By a search typed in the box, the cell says
    it is selected, but no cell claims the focus, which stays in the box: a notification that
    shows the new row tells it instead."""
    window.focus()

    def announced_cells(kind):
        """The list's cells that said they gained the state, in order."""
        return [event.source.name for event in window.events
                if event.type == kind and event.detail1 == 1
                and event.source.parent == window.list]

    def notifications():
        return [event.source.name for event in window.events if event.type == ANNOUNCEMENTS[2]
                and event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION]

    for what, keys, row, name, value in (
            ("Down in the list", ["key", "Down"], 2, "Albania", "+355"),
            ("a search typed in the box", ["type", "Cuba"], 57, "Cuba", "+53")):
        window.events.clear()
        run("xdotool", *keys)
        expect_row(window, f"row after {what}", row, name, value)
        wait_for(f"last cell announced as selected after {what}",
                 lambda: announced_cells(ANNOUNCEMENTS[0])[-1:], [name])
        if what.startswith("Down"):
            wait_for(f"last cell announced as focused after {what}",
                     lambda: announced_cells(ANNOUNCEMENTS[1])[-1:], [name])
            run("xdotool", "key", "Tab")
            wait_for("search box focused by Tab", lambda: "focused" in states(window.box), True)
        else:
            wait_for(f"last notification after {what}", lambda: notifications()[-1:],
                     [f"{name} {value}"])
            check(f"cells announced as focused after {what}",
                  announced_cells(ANNOUNCEMENTS[1]), [])
    check("search box keeps the keyboard", "focused" in states(window.box), True)


CASES = {
    "window": (test_window, []),
    "typing": (test_typing, []),
    "links": (test_links, []),
    "announcements": (test_announcements, ANNOUNCEMENTS),
    "held_keys": (test_held_keys, []),
    "wheel_and_menu_key": (test_wheel_and_menu_key, []),
    "paste": (test_paste, []),
    "screen_scale_factors": (test_screen_scale_factors, []),
}


def scale_for(kind, client):
    """How the window's pixels at 96 dpi become pixels on this screen, given the client size."""
    if kind == "1":
        return lambda values: tuple(values)
    if kind == "2":
        return lambda values: tuple(2 * v for v in values)
    # Another resolution: the window's scaling rule scales every place and size by the text
    # height it measures over 13, in whole pixels; find that height from the client width.
    heights = [h for h in range(DESIGN_TEXT_HEIGHT + 1, 4 * DESIGN_TEXT_HEIGHT)
               if round_half_up(CLIENT[0] * h / DESIGN_TEXT_HEIGHT) == client[0]]
    if not heights:
        raise Failure(f"client area {client} is no scaling of {CLIENT} by a text height / 13")
    return lambda values: tuple(round_half_up(v * heights[0] / DESIGN_TEXT_HEIGHT)
                                for v in values)


def round_half_up(value):
    return int(value + 0.5)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=CASES)
    parser.add_argument("--program", required=True)
    parser.add_argument("--table-program")
    parser.add_argument("--links-program")
    parser.add_argument("--scale", choices=["1", "2", "dpi"], default="1")
    parser.add_argument("--xft-dpi", type=int)
    parser.add_argument("--pixel-ratio", type=int, help="device pixels per pixel, if not 1")
    parser.add_argument("--program-arg", action="append", default=[],
                        help="an argument to start the program with (=-VALUE for an option)")
    options = parser.parse_args()
    options.pixel_ratio = options.pixel_ratio or (2 if options.scale == "2" else 1)
    test, listeners = CASES[options.case]

    if options.xft_dpi:
        # Qt on X reads the desktop's text resolution from the Xft.dpi resource.
        subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {options.xft_dpi}\n", text=True,
                       check=True, timeout=TIMEOUT)

    window = None
    with tempfile.TemporaryDirectory() as opener_dir:
        options.opened_record, environment = recording_opener(opener_dir)
        try:
            window = Window(options.program, listeners, environment, options.program_arg)
            client = window.client_geometry()[2:]
            test(window, options, scale_for(options.scale, client))
            window.check_running()
            window.close()
        except (Failure, subprocess.TimeoutExpired) as error:
            print(f"FAILED: {options.case}: {error}", file=sys.stderr)
            sys.exit(1)
        finally:
            if window:
                window.kill()
    print(f"passed: {options.case}")


if __name__ == "__main__":
    main()
