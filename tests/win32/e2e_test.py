"""Drives the real Phonatlas.exe under Wine the way a user does and reads it back from outside.

Usage: e2e_test.py CASE --wine-run SCRIPT --wine-dir DIR --program EXE --inspector EXE
                   [--table-program EXE] [--about-url URL] [--contact-url URL]

Runs in the Wine session of the build tree (tests/wine/): xdotool types and clicks through the
virtual X display, and the inspector (inspector.cpp), a Windows program in the same session,
reads the window through its controls' messages as automation does: the list's selected and top
rows and cell texts, the box's text and selection, the client size, the styles, the focus. Each
CASE starts the program afresh and ends by closing its window, which must end the program with
status 0. Every wait is a bounded poll.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

# Typed into the emptied search box: (text, 1-based row then selected, its name, its value).
SEARCHES = [
    ("c", 37, "Cambodia", "+855"),
    ("T", 178, "thern Marianas Islands(Saipan, Rota, & Tinian)", "+1-670*"),
    ("Se", 205, "", "Senegal +221"),
    ("us", 241, "US Virgin Islands", "+1-340"),
    ("United S", 240, "United States of America", "+1"),
    ("Cuba ", 58, "Cuba (Guantanamo Bay)", "+5399"),
    ("Guinea=", 101, "Guinea", "+224"),
    ("+1", 39, "Canada", "+1"),
    ("+672", 14, "Australian External Territories", "+672"),
    ("+808", 249, "Wake Island\t", "+808"),
    ("Côte", 55, "Côte d'Ivoire (Ivory Coast)", "+225"),
    ("CÔ", 55, "Côte d'Ivoire (Ivory Coast)", "+225"),
    ("CURAÇ", 59, "Curaçao", "+599"),
    ("SÃO TOMÉ", 203, "São Tomé and Principe", "+239"),
    ("Zx", 253, "Zambia", "+260"),
    ("zimbabwe", 255, "Zimbabwe", "+263"),
    ("Co", 48, "Cocos-Keeling Islands", "+61"),
]
# Row 91's value holds the table's typographic quotes; rows 55 and 59 its accented letters.
SPECIAL_ROWS = {
    55: ("Côte d'Ivoire (Ivory Coast)", "+225"),
    59: ("Curaçao", "+599"),
    91: ("Global Mobile Satellite System (GMSS)",
         "+881\u201d,\u201dICO Global=8810,8811\u201d,\u201dEllipso=8812, 8813\u201d,"
         "\u201dIridium=8816, 8817\u201d,\u201dGlobalstar=8818, 8819"),
}

PLACEHOLDER = "Search..."
ROWS = 255
CLIENT = (261, 260)
IMAGE = (8, 16, 33, 35)
EDIT = (47, 16, 202, 31)
LIST = (8, 57, 241, 160)
LABEL_CORNERS = [(8, 225), (8, 240)]
NAME_COLUMN = 170
DESIGN_TEXT_HEIGHT = 13
WINDOW_FONT_HEIGHT = 11
# Window and control styles (winuser.h, commctrl.h)
WS_MAXIMIZEBOX, WS_MINIMIZEBOX, WS_THICKFRAME = 0x10000, 0x20000, 0x40000
WS_SYSMENU, WS_CAPTION, WS_TABSTOP = 0x80000, 0xC00000, 0x10000
WS_EX_CLIENTEDGE = 0x200
LVS_REPORT, LVS_SINGLESEL, LVS_SHOWSELALWAYS = 0x1, 0x4, 0x8
LVS_EDITLABELS, LVS_NOSORTHEADER = 0x200, 0x8000
LVS_EX_GRIDLINES, LVS_EX_FULLROWSELECT = 0x1, 0x20
SS_NOTIFY = 0x100
TIMEOUT = 15.0  # seconds for any one thing to happen
SETTLE = 0.3  # seconds a reached state must hold, so that a late key release cannot hide
PASTE_TIMEOUT = 150.0  # seconds for the 10 MB paste to arrive in the box
RESPONSE_BOUND = 0.1  # seconds: the window answers a key this fast even after a huge paste


class Failure(Exception):
    pass


def check(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: expected {expected!r}, got {actual!r}")


def scaled(value, multiplier, divider):
    product = value * multiplier
    sign = -1 if product < 0 else 1
    return sign * ((abs(product) * 2 + divider) // (2 * divider))


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=TIMEOUT)


def map_letters(texts):
    """Puts the non-ASCII letters of texts, small and capital, on spare keys of the keyboard,
    before the program starts: Wine reads the keyboard's layout when it starts, and would not
    know a letter that xdotool bound to a spare key only for its one keystroke."""
    def keysym(letter):
        return hex(ord(letter) if ord(letter) < 0x100 else 0x1000000 + ord(letter))

    letters = sorted({c.lower() for c in "".join(texts) if not c.isascii()})
    subprocess.run(["xmodmap", *[argument for letter in letters for argument in
                                 ("-e", f"keycode any = {keysym(letter)} {keysym(letter.upper())}")]],
                   check=True, timeout=TIMEOUT)


class Session:
    """Windows programs started in the build tree's Wine session."""

    def __init__(self, options, environment=None):
        self.options = options
        self.environment = dict(os.environ, **(environment or {}))

    def start(self, program, **arguments):
        return subprocess.Popen([self.options.wine_run, self.options.wine_dir, program],
                                env=self.environment, **arguments)

    def run(self, program, *arguments):
        return subprocess.run([self.options.wine_run, self.options.wine_dir, program, *arguments],
                              env=self.environment, capture_output=True, check=True,
                              timeout=60).stdout


class Inspector:
    def __init__(self, session):
        self.process = session.start(session.options.inspector, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True, encoding="utf-8")

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise Failure(f"the inspector ended at {command!r}")
        answer = json.loads(line)
        if "error" in answer:
            raise Failure(f"{command}: {answer['error']}")
        return answer

    def state(self):
        return self.ask("state")

    def close(self):
        try:
            self.ask("quit")
        except (Failure, OSError):
            pass
        self.process.wait(timeout=TIMEOUT)


def wait_for(what, read, expected, settle=SETTLE, timeout=TIMEOUT):
    """Polls read() until it returns expected and keeps returning it for `settle` seconds."""
    deadline = time.monotonic() + timeout
    since = None
    value = None
    while True:
        value = read()
        now = time.monotonic()
        if value == expected:
            since = since or now
            if now - since >= settle:
                return
        else:
            since = None
            if now > deadline:
                raise Failure(f"{what}: expected {expected!r}, still {value!r}")
        time.sleep(0.02)


class Window:
    """The running program, its inspector and where its controls are on the screen."""

    def __init__(self, session):
        self.session = session
        self.process = session.start(session.options.program)
        self.inspector = Inspector(session)
        self.inspector.ask("wait")
        wait_for("the window in front", lambda: self.state()["window"]["foreground"], True, 0)
        state = self.state()
        self.origin = state["window"]["origin"]
        # Typing needs the X keyboard focus on the window; with no window manager, it follows
        # the pointer, so the pointer rests on the window.
        self.move_to_client(state["list"]["rect"][0] + 20, state["list"]["rect"][1] + 60)

    def state(self):
        return self.inspector.state()

    def row(self):
        return self.state()["list"]["selected"]

    def text(self):
        return self.state()["edit"]["text"]

    def move_to_client(self, x, y):
        xdotool("mousemove", str(self.origin[0] + x), str(self.origin[1] + y))

    def click_client(self, x, y):
        self.move_to_client(x, y)
        xdotool("click", "1")

    def click_control(self, rect, dx=None, dy=None):
        self.click_client(rect[0] + (rect[2] // 2 if dx is None else dx),
                          rect[1] + (rect[3] // 2 if dy is None else dy))

    def close(self, with_keys=False):
        if with_keys:
            xdotool("key", "alt+F4")
        else:
            self.inspector.ask("close")
        try:
            status = self.process.wait(timeout=TIMEOUT)
        finally:
            self.inspector.close()
        check("exit status", status, 0)

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
        self.inspector.process.kill()


def clear_box(window):
    """Empties the search box from the keyboard: the releases search the empty text, row 1."""
    xdotool("key", "End", "shift+Home", "BackSpace")
    wait_for("the emptied box", window.text, "")


def check_fully_visible(window, row):
    lst = window.state()["list"]
    if not lst["top"] <= row <= lst["top"] + lst["perPage"] - 1:
        raise Failure(f"row {row} is not in full view: {lst['top']}..+{lst['perPage']}")


def table_rows(session):
    dump = session.run(session.options.table_program).decode("cp1252")
    rows = []
    for entry in dump.replace("\r\n", "\n").split("\n")[:ROWS]:
        name, equals, value = entry.partition("=")
        rows.append((name, value) if equals else ("", entry))
    return rows


# The cases. Each gets a started window and the options.

def case_start(window, options):
    """Frame, controls, styles and the start state; then every row's cells against the table."""
    state = window.state()
    frame = state["window"]
    check("caption", frame["caption"], "Phonatlas")
    check("client size", tuple(frame["client"]), CLIENT)
    style = frame["style"]
    check("caption, system menu and minimise button",
          style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX)
    check("no maximise button, no sizing border", style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0)

    check("search box place", tuple(state["edit"]["rect"]), EDIT)
    check("search box text", state["edit"]["text"], PLACEHOLDER)
    check("search box selection", state["edit"]["selection"], [0, 0])
    check("search box sunken border", state["edit"]["exStyle"] & WS_EX_CLIENTEDGE, WS_EX_CLIENTEDGE)
    check("search box tab stop", state["edit"]["style"] & WS_TABSTOP, WS_TABSTOP)

    lst = state["list"]
    check("list place", tuple(lst["rect"]), LIST)
    wanted = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER
    check("list view styles", lst["style"] & (wanted | LVS_EDITLABELS), wanted)
    check("grid lines and whole-row selection",
          lst["listExStyle"] & (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT),
          LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT)
    check("rows", lst["count"], ROWS)
    check("current row", (lst["selected"], lst["selectedCount"], lst["focused"]), (1, 1, 1))
    check("first row in view", lst["top"], 1)
    check("title row height", lst["headerRect"][3], 19)
    check("row height with its grid line", lst["topItem"][3], 19)
    check("column widths", lst["widths"], [NAME_COLUMN, lst["client"][0] - NAME_COLUMN - 2])
    if lst["client"][0] != LIST[2] - 2 - 17 and lst["client"][0] != LIST[2] - 2:
        raise Failure(f"unexpected list client width {lst['client'][0]}")
    check("focus", state["focus"], "list")

    statics = state["statics"]
    check("picture place", tuple(statics[0]["rect"]), IMAGE)
    check("link captions", [label["text"] for label in statics[1:]],
          [options.credit_caption, options.contact_caption])
    for label, corner in zip(statics[1:], LABEL_CORNERS):
        check("link corner", tuple(label["rect"][:2]), corner)
        check("link line height", label["rect"][3], DESIGN_TEXT_HEIGHT)
        check("link reports clicks", label["style"] & SS_NOTIFY, SS_NOTIFY)

    shown = window.inspector.ask("rows")
    check("titles", shown["titles"], ["Country Name", "Dialing Code"])
    expected = table_rows(window.session)
    check("rows in the table", len(expected), ROWS)
    for number, (cells, wanted_cells) in enumerate(zip(shown["rows"], expected), start=1):
        check(f"row {number}", tuple(cells), wanted_cells)
    for number, cells in SPECIAL_ROWS.items():
        check(f"row {number}", tuple(shown["rows"][number - 1]), cells)


def case_typing(window, options):
    """A click clears the placeholder; every typed text selects its row, least scrolled."""
    edit = window.state()["edit"]["rect"]
    window.click_control(edit)
    wait_for("the cleared box", window.text, "")
    check("no search on a click", window.row(), 1)
    for typed, row, name, value in SEARCHES:
        before = window.state()["list"]
        xdotool("type", "--delay", "40", "--", typed)
        wait_for(f"box after typing {typed!r}", window.text, typed, 0)
        wait_for(f"row for {typed!r}", window.row, row)
        state = window.state()
        check(f"focus after typing {typed!r}", state["focus"], "edit")
        check_fully_visible(window, row)
        lst = state["list"]
        # The least scroll: a row below the view becomes the last row in full view, one above
        # it the first; a row already in view does not scroll the list.
        if before["top"] <= row <= before["top"] + before["perPage"] - 1:
            check(f"no scroll for {typed!r}", lst["top"], before["top"])
        elif row > before["top"]:
            check(f"scrolled down to {typed!r}", lst["top"] + lst["perPage"] - 1, row)
        else:
            check(f"scrolled up to {typed!r}", lst["top"], row)
        cells = window.inspector.ask(f"row {row}")["cells"]
        check(f"cells of row {row}", tuple(cells), (name, value))
        clear_box(window)
        wait_for("row 1 for the empty box", window.row, 1)


def case_held_key(window, options):
    """A held key repeats, but the search runs once, at its release."""
    subprocess.run(["xset", "r", "on"], check=True, timeout=TIMEOUT)
    subprocess.run(["xset", "r", "rate", "200", "30"], check=True, timeout=TIMEOUT)
    state = window.state()
    window.click_control(state["edit"]["rect"])
    wait_for("the cleared box", window.text, "")
    xdotool("type", "--delay", "40", "Zambi")
    wait_for("the typed text", window.text, "Zambi", 0)
    # The sixth row in view becomes current by a click in the list; then the box gets the focus
    # by a click.
    lst = window.state()["list"]
    clicked = lst["top"] + 5
    window.click_client(lst["rect"][0] + 30,
                        lst["rect"][1] + 1 + lst["topItem"][1] + lst["topItem"][3] * 5 + 9)
    wait_for("the clicked row", window.row, clicked)
    # Clicked right of the text, the caret goes to its end; a click does not search.
    window.click_control(state["edit"]["rect"], dx=state["edit"]["rect"][2] - 5)
    wait_for("focus in the box", lambda: window.state()["focus"], "edit")
    # "a" held: its first press makes "Zambia", which alone would select row 253; the repeats
    # make a text that matches nothing. Only a release before the last would select row 253.
    xdotool("keydown", "a")
    time.sleep(1.5)
    repeated = window.state()
    xdotool("keyup", "a")
    if repeated["edit"]["length"] < len("Zambiaaa"):
        raise Failure(f"the held key did not repeat: {repeated['edit']['text']!r}")
    check("row while the key is held", repeated["list"]["selected"], clicked)
    wait_for("row after the release", window.row, clicked)


def case_tab(window, options):
    """Tab brings the focus into the box with all its text selected, and its release searches;
    Shift+Tab goes back to the list, whose row stays highlighted meanwhile."""
    state = window.state()
    window.click_control(state["edit"]["rect"])
    wait_for("the cleared box", window.text, "")
    xdotool("type", "--delay", "40", "Zimbabwe")
    wait_for("row for Zimbabwe", window.row, 255)
    lst = window.state()["list"]
    window.click_client(lst["rect"][0] + 30, lst["rect"][1] + lst["topItem"][1] + 1 + 9)
    row = window.row()
    if row == 255:
        raise Failure("the click in the list did not move the row")
    check("focus after the click", window.state()["focus"], "list")
    xdotool("key", "Tab")
    wait_for("focus after Tab", lambda: window.state()["focus"], "edit", 0)
    check("selection after Tab", window.state()["edit"]["selection"], [0, len("Zimbabwe")])
    wait_for("row after the Tab release", window.row, 255)
    xdotool("key", "shift+Tab")
    wait_for("focus after Shift+Tab", lambda: window.state()["focus"], "list")
    xdotool("key", "Tab")
    wait_for("focus after the second Tab", lambda: window.state()["focus"], "edit")
    xdotool("key", "Tab")
    wait_for("focus wraps to the list", lambda: window.state()["focus"], "list")
    xdotool("type", "--delay", "40", "xyz")
    check("typing in the list", (window.row(), window.text()), (255, "Zimbabwe"))


def case_placeholder_click(window, options):
    """Only a click pressed and released inside the box clears exactly the placeholder."""
    edit = window.state()["edit"]["rect"]
    window.move_to_client(edit[0] + 20, edit[1] + 10)
    xdotool("mousedown", "1")
    window.move_to_client(edit[0] + 20, edit[1] + edit[3] + 80)
    xdotool("mouseup", "1")
    wait_for("placeholder after a release outside", window.text, PLACEHOLDER)
    window.click_control(edit)
    wait_for("the cleared box", window.text, "")
    check("row after the click", window.row(), 1)
    xdotool("type", "--delay", "40", "Search..")
    window.click_control(edit)
    wait_for("a text unlike the placeholder stays", window.text, "Search..", 0.5)
    xdotool("key", "End")
    xdotool("type", ".")
    wait_for("the placeholder typed back", window.text, PLACEHOLDER, 0)
    window.click_control(edit)
    wait_for("the placeholder typed back is cleared", window.text, "")
    window.click_control(edit)
    wait_for("a further click", window.text, "")


def drag(window, start, dx):
    window.move_to_client(*start)
    xdotool("mousedown", "1")
    for step in range(1, 6):
        window.move_to_client(start[0] + dx * step // 5, start[1])
        time.sleep(0.05)
    xdotool("mouseup", "1")


def case_column_drag(window, options):
    """The value column always takes the client width less the name column less 2."""
    lst = window.state()["list"]
    header = lst["headerRect"]
    y = header[1] + header[3] // 2
    client_width = lst["client"][0]
    for dx in (30, -60):
        name = window.state()["list"]["widths"][0]
        drag(window, (header[0] + name - 1, y), dx)
        wait_for(f"widths after dragging the name column by {dx}",
                 lambda: window.state()["list"]["widths"],
                 [name + dx, client_width - name - dx - 2])
    name, value = window.state()["list"]["widths"]
    drag(window, (header[0] + name + value - 1, y), -25)
    wait_for("widths after dragging the value column", lambda: window.state()["list"]["widths"],
             [name, value])


def case_links(window, options):
    """Each click on a link asks the desktop once to open its page; focus and row stay."""
    pages = options.pages_file
    statics = window.state()["statics"]
    window.click_control(statics[1]["rect"])
    window.click_control(statics[2]["rect"])
    window.click_control(statics[1]["rect"])
    # The shell starts the three openings side by side: the order they record in is free.
    expected = sorted([options.about_url, options.contact_url, options.about_url])

    def opened():
        try:
            with open(pages, encoding="utf-8") as record:
                return sorted(record.read().split())
        except FileNotFoundError:
            return []
    wait_for("pages opened", opened, expected, 1.0)
    state = window.state()
    check("focus after the clicks", state["focus"], "list")
    check("row after the clicks", state["list"]["selected"], 1)


def case_dpi120(window, options):
    """At 120 dpi the window font grows to 14 pixels and everything scales by the height of "0"
    in it against 13."""
    measured = window.inspector.ask(f"zero {scaled(WINDOW_FONT_HEIGHT, 120, 96)}")
    check("window font", measured["face"], "Tahoma")
    height = measured["height"]
    state = window.state()
    check("client size", tuple(state["window"]["client"]),
          tuple(scaled(size, height, DESIGN_TEXT_HEIGHT) for size in CLIENT))
    check("search box place", tuple(state["edit"]["rect"]),
          tuple(scaled(v, height, DESIGN_TEXT_HEIGHT) for v in EDIT))
    check("list place", tuple(state["list"]["rect"]),
          tuple(scaled(v, height, DESIGN_TEXT_HEIGHT) for v in LIST))
    lst = state["list"]
    name = scaled(NAME_COLUMN, height, DESIGN_TEXT_HEIGHT)
    check("column widths", lst["widths"], [name, lst["client"][0] - name - 2])
    check("row height with its grid line", lst["topItem"][3],
          scaled(18, height, DESIGN_TEXT_HEIGHT) + 1)
    case_typing_short(window)


def case_typing_short(window):
    edit = window.state()["edit"]["rect"]
    window.click_control(edit)
    wait_for("the cleared box", window.text, "")
    xdotool("type", "--delay", "40", "CÔ")
    wait_for("row for CÔ", window.row, 55)
    check_fully_visible(window, 55)


def case_cyrillic_code_page(window, options):
    """Under a Russian ANSI code page the list still shows the table's own letters."""
    check("ANSI code page", window.inspector.ask("acp")["acp"], 1251)
    for number, cells in SPECIAL_ROWS.items():
        check(f"row {number}", tuple(window.inspector.ask(f"row {number}")["cells"]), cells)
    case_typing_short(window)


def case_paste(window, options):
    """After a 10 MB paste the window answers a key within the bound, and the box goes on."""
    size = 10 * 1024 * 1024
    text = ("Zimbabwe=+263 " * (size // 14 + 1))[:size]
    clipboard = subprocess.Popen(["xclip", "-selection", "clipboard", "-loops", "1"],
                                 stdin=subprocess.PIPE)
    clipboard.stdin.write(text.encode())
    clipboard.stdin.close()
    edit = window.state()["edit"]["rect"]
    window.click_control(edit)
    wait_for("the cleared box", window.text, "")
    xdotool("key", "ctrl+v")
    # The clipboard's 10 MB cross from X to Wine in pieces, and the box takes them in: slow
    # under load, so this wait alone gets longer.
    wait_for("the pasted length", lambda: window.state()["edit"]["length"], size, 0,
             PASTE_TIMEOUT)
    clipboard.wait(timeout=TIMEOUT)
    check("row after the paste", window.row(), 1)
    # With the 10 MB still in the box, a key in the list moves the row within the bound: the
    # inspector watches the list from just before the key until the new row shows.
    xdotool("key", "shift+Tab")
    wait_for("focus in the list", lambda: window.state()["focus"], "list", 0)
    time.sleep(0.5)
    check("watching", window.inspector.ask("watch 2"), {"watching": 2})
    xdotool("key", "Down")
    answer = json.loads(window.inspector.process.stdout.readline())
    check("row after Down", answer["row"], 2)
    print(f"the key after the paste was answered in {answer['ms']} ms")
    if answer["ms"] > RESPONSE_BOUND * 1000:
        raise Failure(f"the window took {answer['ms']} ms to answer the key")
    # Tab selects the whole text, and a typed letter replaces it and searches. How long the
    # system's edit control takes to replace 10 MB is its own affair: printed, not bounded.
    xdotool("key", "Tab")
    wait_for("focus in the box", lambda: window.state()["focus"], "edit", 0)
    check("selection", window.state()["edit"]["selection"], [0, size])
    check("watching", window.inspector.ask("watch 253"), {"watching": 253})
    xdotool("type", "z")
    answer = json.loads(window.inspector.process.stdout.readline())
    check("row for z", answer["row"], 253)
    print(f"the typed letter replaced the 10 MB and selected its row in {answer['ms']} ms")
    check("text", window.text(), "z")


def case_close_keys(window, options):
    """Alt+F4 ends the program with status 0."""
    window.close(with_keys=True)
    return "closed"


CASES = {
    "start": case_start,
    "typing": case_typing,
    "held_key": case_held_key,
    "tab": case_tab,
    "placeholder_click": case_placeholder_click,
    "column_drag": case_column_drag,
    "links": case_links,
    "dpi120": case_dpi120,
    "cyrillic_code_page": case_cyrillic_code_page,
    "paste": case_paste,
    "close_keys": case_close_keys,
}


def set_dpi(session, dpi):
    session.run("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t",
                "REG_DWORD", "/d", str(dpi), "/f")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=CASES)
    parser.add_argument("--wine-run", required=True)
    parser.add_argument("--wine-dir", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--inspector", required=True)
    parser.add_argument("--table-program")
    parser.add_argument("--about-url")
    parser.add_argument("--contact-url")
    parser.add_argument("--credit-caption")
    parser.add_argument("--contact-caption")
    parser.add_argument("--locale-dir")
    options = parser.parse_args()

    with open(os.path.join(os.path.realpath(options.wine_dir), "display"), encoding="utf-8") as f:
        os.environ["DISPLAY"] = f.read().strip()
    environment = {}
    scratch = tempfile.TemporaryDirectory()
    if options.case == "links":
        # Wine's shell hands web addresses to the desktop's xdg-open: a recording one comes first.
        options.pages_file = os.path.join(scratch.name, "pages")
        recorder = os.path.join(scratch.name, "xdg-open")
        with open(recorder, "w", encoding="utf-8") as script:
            script.write(f'#!/bin/sh\nprintf "%s\\n" "$@" >> "{options.pages_file}"\n')
        os.chmod(recorder, 0o755)
        environment["PATH"] = scratch.name + os.pathsep + os.environ["PATH"]
    if options.case == "cyrillic_code_page":
        environment.update(LOCPATH=options.locale_dir, LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")
    session = Session(options, environment)
    map_letters(typed for typed, *_ in SEARCHES)
    if options.case == "dpi120":
        set_dpi(session, 120)
    window = None
    try:
        window = Window(session)
        if CASES[options.case](window, options) != "closed":
            window.close()
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        if window:
            window.kill()
        return 1
    finally:
        if options.case == "dpi120":
            set_dpi(session, 96)
        scratch.cleanup()
    print(f"{options.case}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
