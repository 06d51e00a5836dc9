# SPDX-License-Identifier: MIT
"""The end-to-end cases, each with its expected result, held against both real windows.

Each case gets a started window (a driver: qt_window.Window or wine_window.Window, which answer
the same questions and take the same input) and the facts the program's own code states
(facts.Facts). Every wait is a bounded poll, and no case passes or fails on how soon the window
answers: what a key costs is stated as work in the in-process tests (the messages it sends, the
bytes it allocates), and how long it takes is measured by the benchmarks.
"""

import subprocess
import time
from typing import NamedTuple

from facts import (LINK_DESCRIPTIONS, LIST_NAME, PICTURE_NAME, PLACEHOLDER, ROWS,
                   SEARCH_BOX_NAME, TITLES)
from pixels import contrast_ratio, drawn_link, screen_pixels
from schemes import SCHEMES
from searches import HELD_KEYS, SEARCHES, SPECIAL_ROWS
from support import SETTLE, TIMEOUT, Failure, check, read_lines, wait_for
import x11


def wait(window, what, read, expected, settle=0.0, timeout=TIMEOUT):
    def pumped():
        window.pump()
        return read()
    wait_for(what, pumped, expected, settle, timeout)


def expect_row(window, what, row, settle=SETTLE):
    wait(window, what, window.row, row, settle)


def expect_focus(window, what, control, settle=0.0):
    wait(window, what, window.focused, control, settle)


def empty_box(window):
    """Empties the search box from the keyboard: the releases search the empty text, row 1."""
    window.key("ctrl+a", "BackSpace")
    wait(window, "search box emptied", window.box_text, "")
    expect_row(window, "row for an empty search box", 1, settle=0)


def into_box_by_tab(window):
    window.key("Tab")
    expect_focus(window, "search box focused by Tab", "edit")


def check_least_scroll(window, what, row, before):
    """A row below the view becomes the last in full view, one above it the first; a row already
    in full view does not scroll the list."""
    top, per_page = window.view()
    if not top <= row <= top + per_page - 1:
        raise Failure(f"{what}: row {row} is not in full view: rows {top} to {top + per_page - 1}")
    old_top, old_per_page = before
    if old_top <= row <= old_top + old_per_page - 1:
        check(f"{what}: no scroll", top, old_top)
    elif row > old_top:
        check(f"{what}: scrolled down to the last row in view", top + per_page - 1, row)
    else:
        check(f"{what}: scrolled up to the first row in view", top, row)


# The window and its start state.

def case_window(window, facts, scale):
    """Caption, frame, fixed client size, the design layout, the start state and every row."""
    layout = facts.layout
    check("caption", window.caption(), "Phonatlas")
    check("frame", window.frame_settings(), {"fixed size": True, "system menu": True,
                                    "minimise button": True, "maximise button": False})
    window.check_platform_details(scale, layout)
    width, height = window.client_size()
    check("client size", (width, height), scale(layout["client"]))
    check("list's place", window.rect("list"), window.reported(scale(layout["list"])))
    # The box's height follows its font's line height (8 more), as designed in Tahoma: where the
    # desktop has no Tahoma, as a Linux desktop may not, another font gives another height.
    edit = window.rect("edit")
    expected = window.reported(scale(layout["edit"]))
    if window.has_font(layout["fontFace"]):
        check("search box's place", edit, expected)
    else:
        check("search box's place and width", edit[:3], expected[:3])
    check("title row height", window.header_rect()[3],
          window.reported(scale([layout["rowHeight"]]))[0] + layout["gridLineWidth"])
    check("row pitch", window.row_pitch(),
          window.reported(scale([layout["rowHeight"]]))[0] + layout["gridLineWidth"])
    name = window.reported(scale([layout["nameColumnWidth"]]))[0]
    check("column widths", window.column_widths(),
          [name, window.list_client_width() - name - 2 * layout["gridLineWidth"]])

    check("link captions", window.link_captions(), [caption for caption, _ in facts.links()])
    client_right = window.reported([width])[0]
    for which in ("credit", "contact"):
        x, y, caption_width, caption_height = window.rect(which)
        check(f"{which} link's corner", (x, y),
              window.reported(scale(layout[which][:2])))
        if x + caption_width > client_right:
            raise Failure(f"the {which} link ends at {x + caption_width}, past the client "
                          f"area's right edge at {client_right}")

    check("search box at start", window.box_text(), PLACEHOLDER)
    start, end = window.box_selection()
    check("text selected in the search box at start", end - start, 0)
    check("row at start", window.row(), 1)
    check("first row in view at start", window.view()[0], 1)
    check("row 1's cells", window.cells(1), ("Afghanistan", "+93"))
    window.start_focus()

    check("column titles", window.titles(), TITLES)
    # The rows are the same at every scale: the case at the design scale reads them all.
    if scale(layout["client"]) != tuple(layout["client"]):
        return
    shown = window.all_rows()
    check("rows in the list", len(shown), ROWS)
    for row, (got, want) in enumerate(zip(shown, facts.rows()), start=1):
        check(f"row {row}", got, want)
    for row, cells in SPECIAL_ROWS.items():
        check(f"row {row}", shown[row - 1], cells)


def case_typing(window, facts, scale):
    """Tab selects the placeholder, a click clears it, and each typed text selects its row,
    scrolled into view by the least movement, while the box keeps the keyboard."""
    window.start_focus()
    into_box_by_tab(window)
    wait(window, "search box text selected by Tab", window.box_selection, (0, len(PLACEHOLDER)))
    edit = window.rect("edit")
    window.click_at(edit[0] + edit[2] - 5, edit[1] + edit[3] // 2)
    wait(window, "search box after a click on its placeholder", window.box_text, "")
    check("row after the click", window.row(), 1)

    for typed, row, name, value in SEARCHES:
        empty_box(window)
        before = window.view()
        window.type(typed)
        wait(window, f"search box after typing {typed!r}", window.box_text, typed)
        expect_row(window, f"row for {typed!r}", row)
        check(f"focus after typing {typed!r}", window.focused(), "edit")
        check(f"cells of row {row}", window.cells(row), (name, value))
        check_least_scroll(window, f"row for {typed!r}", row, before)
        window.check_running()

    # A click clears only the placeholder: now it just puts the caret at the end of the text.
    window.click_at(edit[0] + edit[2] - 5, edit[1] + edit[3] // 2)
    window.type("!")
    wait(window, "search box after a click on typed text", window.box_text, SEARCHES[-1][0] + "!")


def case_tab(window, facts, scale):
    """Tab brings the focus into the box with all its text selected, and its release searches;
    Shift+Tab goes back to the list, Tab wraps; typing in the list changes nothing."""
    window.start_focus()
    into_box_by_tab(window)
    window.type("Zimbabwe")
    expect_row(window, "row for Zimbabwe", 255)
    top = window.view()[0]
    window.click_at(*window.row_point(top))
    expect_row(window, "row after a click in the list", top)
    expect_focus(window, "focus after the click", "list")
    window.key("Tab")
    expect_focus(window, "focus after Tab", "edit")
    check("selection after Tab", window.box_selection(), (0, len("Zimbabwe")))
    expect_row(window, "row after the Tab's release", 255)
    window.key("shift+Tab")
    expect_focus(window, "focus after Shift+Tab", "list")
    window.key("Tab")
    expect_focus(window, "focus after the second Tab", "edit")
    window.key("Tab")
    expect_focus(window, "focus wraps to the list", "list")
    window.type("xyz")
    wait(window, "typing in the list", lambda: (window.row(), window.box_text()),
         (255, "Zimbabwe"), settle=SETTLE)


def case_placeholder_click(window, facts, scale):
    """Only a click pressed and released inside the box clears exactly the placeholder."""
    edit = window.rect("edit")
    inside = (edit[0] + edit[2] // 2, edit[1] + edit[3] // 2)
    window.move(edit[0] + 20, inside[1])
    window.mouse("down")
    window.move(edit[0] + 20, edit[1] + edit[3] + 80)
    window.mouse("up")
    wait(window, "placeholder after a release outside the box", window.box_text, PLACEHOLDER,
         settle=SETTLE)
    window.click_at(*inside)
    wait(window, "the cleared box", window.box_text, "")
    check("row after the click", window.row(), 1)
    window.type("Search..")
    window.click_at(*inside)
    wait(window, "a text unlike the placeholder stays", window.box_text, "Search..", settle=0.5)
    window.key("End")
    window.type(".")
    wait(window, "the placeholder typed back", window.box_text, PLACEHOLDER)
    window.click_at(*inside)
    wait(window, "the placeholder typed back is cleared", window.box_text, "")
    window.click_at(*inside)
    wait(window, "a further click", window.box_text, "", settle=SETTLE)


def case_placeholder_quick_click(window, facts, scale):
    """A click soon after a press released outside the box, at the spot of that press, clears
    the placeholder: it is a click, though the window system may take it for the second half of
    a double-click. So does a double-click, and its second half clears nothing more."""
    edit = window.rect("edit")
    spot = (edit[0] + 20, edit[1] + edit[3] // 2)
    window.move(*spot)
    window.mouse("down")
    window.move(spot[0], edit[1] + edit[3] + 80)
    window.mouse("up")
    window.click_at(*spot)
    wait(window, "the box after a quick click where the press was", window.box_text, "")
    check("row after the click", window.row(), 1)
    window.type("Search...")
    wait(window, "the placeholder typed back", window.box_text, PLACEHOLDER)
    row = window.row()
    window.move(*spot)
    window.double_click()
    wait(window, "the box after a double-click", window.box_text, "", settle=SETTLE)
    check("row after the double-click, which searches nothing", window.row(), row)


HOLD = 1.5  # seconds a key is held; X starts repeating it after 0.66 at most


def case_held_key(window, facts, scale):
    """A held key repeats, but the search runs once, at its final release."""
    subprocess.run(["xset", "r", "on"], check=True, timeout=TIMEOUT)
    subprocess.run(["xset", "r", "rate", "200", "30"], check=True, timeout=TIMEOUT)
    window.listen_to_keys()
    window.start_focus()
    into_box_by_tab(window)
    edit = window.rect("edit")
    for typed, before_key, key, held_text, row_after in HELD_KEYS:
        empty_box(window)
        window.type(typed)
        wait(window, f"search box after typing {typed!r}", window.box_text, typed)
        if before_key == "select all":
            window.key("ctrl+a")
        elif before_key == "click a row":
            clicked = window.view()[0] + 5
            window.click_at(*window.row_point(clicked))
            expect_row(window, "the clicked row", clicked)
            window.click_at(edit[0] + edit[2] - 5, edit[1] + edit[3] // 2)
            expect_focus(window, "focus back in the box", "edit")
        row = window.row()
        window.key_down(key)
        try:
            end = time.monotonic() + HOLD
            while time.monotonic() < end:
                now = window.row()
                if now != row:
                    raise Failure(f"while {key} was held the row moved from {row} to {now}")
                time.sleep(0.05)
            text = window.box_text()
        finally:
            window.key_up(key)
        if not held_text.fullmatch(text):
            raise Failure(f"X did not repeat {key}: the box holds {text!r}")
        expect_row(window, f"row after {key} was released", row if row_after == "clicked"
                   else row_after)
        window.check_running()


def drag(window, start, dx):
    window.move(*start)
    window.mouse("down")
    for step in range(1, 6):
        window.move(start[0] + dx * step // 5, start[1])
        time.sleep(0.05)
    window.mouse("up")


def case_column_drag(window, facts, scale):
    """Dragged in the title row, the name column keeps its new width and the value column takes
    the client width less the name column less 2; the value column's own edge does not last."""
    header = window.header_rect()
    y = header[1] + header[3] // 2
    client_width = window.list_client_width()
    for dx in (30, -60):
        name = window.column_widths()[0]
        drag(window, (window.column_edge(0), y), dx)
        wait(window, f"widths after dragging the name column by {dx}", window.column_widths,
             [name + dx, client_width - name - dx - 2], settle=SETTLE)
    widths = window.column_widths()
    drag(window, (window.column_edge(1), y), -25)
    wait(window, "widths after dragging the value column", window.column_widths, widths,
         settle=SETTLE)


def case_links(window, facts, scale):
    """Each click on a link asks the desktop once to open its page; focus and row stay."""
    window.start_focus()
    window.check_link_details()
    (_, about), (_, contact) = facts.links()
    for which in ("credit", "contact", "credit"):
        x, y, width, height = window.rect(which)
        window.click_at(x + min(20, width // 2), y + height // 2)
    # The desktop may start the openings side by side: the order they record in is free.
    wait(window, "pages opened", lambda: sorted(read_lines(window.opened_record)),
         sorted([about, contact, about]), settle=1.0)
    check("focus after the clicks", window.focused(), "list")
    check("row after the clicks", window.row(), 1)


NOTCHES = 12


def case_wheel_and_menu_key(window, facts, scale):
    """The wheel moves the current row, over the scroll bar too, and leaves the keyboard focus
    where it is; the Menu key's release in the box searches."""
    window.start_focus()
    x, y, width, height = window.rect("list")
    bar = window.scroll_bar_rect()
    for where, at in (("rows", (x + width // 3, y + height // 2)),
                      ("vertical scroll bar", (bar[0] + bar[2] // 2, bar[1] + bar[3] // 2))):
        start = window.row()
        window.wheel(*at, NOTCHES)
        expect_row(window, f"row after the wheel over the {where}", start + NOTCHES)

    into_box_by_tab(window)
    empty_box(window)
    window.type("Zimbabwe")
    expect_row(window, "row for 'Zimbabwe'", 255)
    window.wheel(x + width // 3, y + height // 2, -3)
    expect_row(window, "row after the wheel", 252)
    check("search box keeps the focus", window.focused(), "edit")
    window.key("Menu")
    expect_row(window, "row after the Menu key", 255)
    window.key("Escape")


PASTE_BYTES = 10 * 1024 * 1024
PASTE_TIMEOUT = 150.0  # seconds for the 10 MB to cross into the box, slow under Wine and load


def case_paste(window, facts, scale):
    """A 10 MB paste leaves in the box what it keeps, and a window that goes on: the paste's key
    release finds nothing, a key in the list moves the row, and a typed letter replaces the text
    and searches."""
    text = ("Zimbabwe=+263 " * (PASTE_BYTES // 14 + 1))[:PASTE_BYTES]
    window.start_focus()
    into_box_by_tab(window)
    empty_box(window)
    window.type("Zim")
    expect_row(window, "row for 'Zim'", 255)
    window.key("ctrl+a")
    offer = x11.offer_clipboard(text)
    try:
        window.key("ctrl+v")
        kept = window.pasted_length(PASTE_BYTES)
        wait(window, "characters the box kept of the paste", window.box_length, kept,
             timeout=PASTE_TIMEOUT)
    finally:
        offer.kill()
        offer.wait()
    # Every start of the text is "Zimbabwe=+263" or a part of it, or longer than every entry.
    expect_row(window, "row after the paste", 255)

    window.key("shift+Tab")
    expect_focus(window, "focus in the list", "list")
    window.key("Up")
    expect_row(window, "row after Up in the list", 254)
    # Tab selects the whole text, and a typed letter replaces it and searches.
    into_box_by_tab(window)
    check("selection after Tab", window.box_selection(), (0, kept))
    window.key("z")
    wait(window, "the box after the letter", window.box_text, "z")
    expect_row(window, "row for the letter", 253)


def case_close_keys(window, facts, scale):
    """Alt+F4 closes the window, and the program ends with status 0."""
    window.start_focus()
    window.close_with_keys()
    return "closed"


# Behaviours where the two windows were seen to part.

# Where a click on the list's vertical scroll bar lands: (part, place in the bar's rectangle).
SCROLL_BAR_PARTS = [
    ("arrow", lambda bar: (bar[0] + bar[2] // 2, bar[1] + bar[3] - bar[2] // 2)),
    ("page area", lambda bar: (bar[0] + bar[2] // 2, bar[1] + bar[3] * 2 // 3)),
    # At the top of its track, just below the upper arrow, which is as high as the bar is wide.
    ("thumb", lambda bar: (bar[0] + bar[2] // 2, bar[1] + bar[2] + 3)),
]


def case_scroll_bar_focus(window, facts, scale):
    """A click on the list's scroll bar gives the list the keyboard focus, whichever part of the
    bar it hits, and moves the view, never the current row."""
    window.start_focus()
    for part, place in SCROLL_BAR_PARTS:
        into_box_by_tab(window)
        # Another row first, then row 1: selected afresh, it comes first in view and the thumb
        # goes to the top of its track.
        window.key("ctrl+a", "z", "BackSpace")
        wait(window, "first row in view", lambda: window.view()[0], 1)
        bar = window.scroll_bar_rect()
        window.click_at(*place(bar))
        expect_focus(window, f"focus after a click on the scroll bar's {part}", "list",
                     settle=SETTLE)
        check(f"row after a click on the scroll bar's {part}", window.row(), 1)


# (control the user leaves, keys that take the focus there, text typed after the restore, what
# the box then holds)
MINIMISE_RESTORE = [
    ("edit", ["Tab"], "ger", "ger"),
    ("list", ["shift+Tab"], "xyz", "ger"),
]


def case_minimise_restore(window, facts, scale):
    """After minimise and restore the keyboard focus is back in the control the user left, so
    that what is typed next reaches it."""
    window.start_focus()
    for control, keys, typed, box in MINIMISE_RESTORE:
        window.key(*keys)
        expect_focus(window, f"focus before minimising from the {control}", control)
        window.minimise()
        wait(window, "window minimised", window.minimised, True)
        window.restore()
        wait(window, "window restored", window.minimised, False)
        expect_focus(window, f"focus after restoring, left in the {control}", control,
                     settle=SETTLE)
        window.type(typed)
        wait(window, f"search box after typing {typed!r} on the restored window",
             window.box_text, box, settle=SETTLE)
        expect_row(window, "row for 'ger'", 88)
        window.check_running()


# Keys that close the system menu and give the keyboard back to the window. Windows, at the
# first Escape, closes the menu but stays in menu mode on the window's icon, as it does for a
# menu bar; the second Escape leaves it. A window manager's menu is gone at the first.
CLOSE_SYSTEM_MENU = {"qt": ["Escape"], "windows": ["Escape", "Escape"]}


def case_system_menu(window, facts, scale):
    """Alt+Space opens the window's system menu whichever control has the focus; closing it
    leaves the focus where it was, and the keyboard reaches it again."""
    window.start_focus()
    for control, keys in (("list", []), ("edit", ["Tab"])):
        if keys:
            window.key(*keys)
        expect_focus(window, f"focus in the {control}", control)
        check(f"menus open before Alt+Space from the {control}", window.menus_shown(), 0)
        window.key("alt+space")
        wait(window, f"system menu after Alt+Space from the {control}", window.menus_shown, 1)
        for key in CLOSE_SYSTEM_MENU[window.platform]:
            window.key(key)
        wait(window, f"menus after closing the one from the {control}", window.menus_shown, 0)
        expect_focus(window, f"focus after the menu closed, from the {control}", control)
    window.type("ger")
    wait(window, "search box after typing once the menu closed", window.box_text, "ger")
    expect_row(window, "row for 'ger'", 88)


MINIMUM_CONTRAST = 4.5


def case_link_contrast(window, facts, scale):
    """On the desktop's colour scheme (set before the program starts), each link's caption, read
    from the screen, stands out from the window's background by at least 4.5:1."""
    for which in ("credit", "contact"):
        x, y, width, height = window.screen_rect(which)
        ink, background = drawn_link(screen_pixels(x, y, width, height))
        ratio = contrast_ratio(ink, background)
        print(f"{which} link: ink {ink} on {background}: {ratio:.2f}:1")
        if window.scheme_background:
            check(f"{which} link's background, the scheme's window colour", background,
                  window.scheme_background)
        if ratio < MINIMUM_CONTRAST:
            raise Failure(f"the {which} link reads {ratio:.2f}:1 against the window, "
                          f"below {MINIMUM_CONTRAST}:1 ({ink} on {background})")


# (control focused, keys, what the clipboard then holds). The list copies the current row's
# dialing code; the search box copies its own selected text.
COPIES = [
    ("list", ["ctrl+c"], "+93"),
    ("list", ["Down", "ctrl+Insert"], "+355"),
    ("edit", ["Tab", "ctrl+c"], PLACEHOLDER),
    ("edit", ["ctrl+a", "BackSpace", "C", "u", "b", "a", "shift+Left", "shift+Left",
              "ctrl+c"], "ba"),
    ("list", ["shift+Tab", "ctrl+c"], "+53"),
]


def case_copy(window, facts, scale):
    """Ctrl+C and Ctrl+Insert in the list copy the current row's dialing code; in the search box
    Ctrl+C copies the box's selected text."""
    # Each copy differs from the one before, so that an old copy cannot pass for the new one.
    copies = [copied for _, _, copied in COPIES]
    check("copies that follow their own like", [a for a, b in zip(copies, copies[1:]) if a == b],
          [])
    window.start_focus()
    check("clipboard at start", window.clipboard() in copies[:1], False)
    for control, keys, copied in COPIES:
        window.key(*keys)
        check(f"focus while copying {copied!r}", window.focused(), control)
        wait(window, f"clipboard after {'+'.join(keys)} in the {control}", window.clipboard,
             copied)


# What a screen reader reads and hears.

# The name each platform gives a link's one action: MSAA's convention for a link, and Qt's press.
LINK_ACTIONS = {"qt": "Press", "windows": "Jump"}

# Where the two windows must differ in what a screen reader reads, and why: Wine's standard
# object for a list view is a plain client, as Wine's oleacc knows no list-view class, where
# Windows' own gives ROLE_SYSTEM_LIST. The program leaves the list view's object to the system, so
# that it keeps its rows and, on Windows, UI Automation's own list-view support.
PLATFORM_ROLES = {("windows", "list"): "client"}


def case_accessible_controls(window, facts, scale):
    """Each control as a screen reader reads it from another process: its name and role, the
    search box's placeholder as its value rather than its name, each link's description and its
    one action, which opens the link's page as a click does and leaves the focus and the row where
    they were."""
    window.start_focus()
    (credit, about), (contact, contact_page) = facts.links()
    for control, role, name in (("edit", "text", SEARCH_BOX_NAME), ("list", "list", LIST_NAME),
                                ("image", "graphic", PICTURE_NAME), ("credit", "link", credit),
                                ("contact", "link", contact)):
        read = window.accessible(control)
        check(f"{control}'s name", read["name"], name)
        check(f"{control}'s role", read["role"],
              PLATFORM_ROLES.get((window.platform, control), role))
    check("search box's value", window.accessible("edit")["value"], PLACEHOLDER)
    for link, description in zip(("credit", "contact"), LINK_DESCRIPTIONS):
        read = window.accessible(link)
        check(f"{link} link's description", read["description"], description)
        check(f"{link} link's actions", read["actions"], [LINK_ACTIONS[window.platform]])

    into_box_by_tab(window)
    window.type("ger")
    expect_row(window, "row for 'ger'", 88)
    for link in ("credit", "contact", "credit"):
        window.act(link)
    wait(window, "pages opened by the links' actions", lambda: sorted(
        read_lines(window.opened_record)), sorted([about, contact_page, about]), settle=1.0)
    check("focus after the links' actions", window.focused(), "edit")
    check("row after the links' actions", window.row(), 88)


# Whether the list tells of its own moves: Qt's table view raises the selection and focus events
# of its cells itself. Wine's list view raises no accessibility events at all (on Windows,
# comctl32's raises EVENT_OBJECT_SELECTION and EVENT_OBJECT_FOCUS for the new row, which a screen
# reader follows); under Wine only that the program adds nothing of its own can be checked.
LIST_VIEW_TELLS_ITS_MOVES = {"qt": True, "windows": False}

# Keys pressed in the search box, one at a time, and what a screen reader has then heard
# announced: once for each change of row, never for a key that leaves the row where it was.
ANNOUNCED_KEYS = [
    ("C", ["Cambodia +855"]),
    ("u", ["Cambodia +855", "Cuba +53"]),
    ("b", ["Cambodia +855", "Cuba +53"]),
    ("x", ["Cambodia +855", "Cuba +53"]),  # "Cubx" matches nothing
    ("BackSpace", ["Cambodia +855", "Cuba +53"]),
    ("ctrl+a", ["Cambodia +855", "Cuba +53"]),
    ("BackSpace", ["Cambodia +855", "Cuba +53", "Afghanistan +93"]),  # empty: the first row
    ("S", ["Cambodia +855", "Cuba +53", "Afghanistan +93", "St. Helena +290"]),
    ("e", ["Cambodia +855", "Cuba +53", "Afghanistan +93", "St. Helena +290", "Senegal +221"]),
]


def case_announcements(window, facts, scale):
    """A move of the current row reaches a screen reader. By a key in the list, the list tells
    it and the program adds nothing. By a search typed in the box, the row's cells are announced
    while the keyboard stays in the box: once for each change of row, never for a key that
    leaves the row where it was, and no cell claims the focus."""
    window.start_focus()
    window.listen()
    window.key("Down")
    expect_row(window, "row after Down in the list", 2)
    check("cells of row 2", window.cells(2), ("Albania", "+355"))
    if LIST_VIEW_TELLS_ITS_MOVES[window.platform]:
        for state in ("selected", "focused"):
            wait(window, f"last cell told {state} after Down",
                 lambda: window.list_told(state)[-1:], ["Albania"])
    check("announcements after Down in the list", window.announced(), [])

    into_box_by_tab(window)
    expect_row(window, "row after the Tab's release", 2)
    window.listen()
    for key, announced in ANNOUNCED_KEYS:
        if len(key) == 1:
            window.type(key)
        else:
            window.key(key)
        wait(window, f"announcements after {key}", window.announced, announced, settle=SETTLE)
    if LIST_VIEW_TELLS_ITS_MOVES[window.platform]:
        check("St. Helena's cell told selected by the search",
              "St. Helena" in window.list_told("selected"), True)
    check("controls told focused while typing", [control for control in window.heard_focus()
                                                 if control != "edit"], [])
    check("search box keeps the keyboard", window.focused(), "edit")


def centre(rect):
    x, y, width, height = rect
    return (x + width / 2, y + height / 2)


def shown_error_box(window, what):
    wait(window, what, lambda: window.error_box() is not None, True)
    return window.error_box()


def check_error_box_over_window(what, box):
    check(f"{what}: the box belongs to the window", box["owned"], True)
    check(f"{what}: the box stands above the window", box["above"], True)
    check(f"{what}: the box is the active window", box["active"], True)


def case_error_box(window, facts, scale):
    """A handler's failure is shown in an error box that belongs to the window it failed in:
    centred on it, above it and active, with the window taking no input until the box is
    closed; a click on the window brings the box forward. Run against the program with one
    failing handler: the first key release in the box while it holds "!" throws."""
    # Room on every side, so that the screen's edges do not move a box centred on the window.
    window.move_window(200, 150)
    window.start_focus()
    into_box_by_tab(window)
    empty_box(window)
    window.type("!")
    box = shown_error_box(window, "error box after the failing key release")
    check_error_box_over_window("shown", box)
    # The window system's frames differ by a pixel or two from what the program can know of
    # them before the box is shown.
    (box_x, box_y), (window_x, window_y) = centre(box["rect"]), centre(box["window"])
    if abs(box_x - window_x) > 3 or abs(box_y - window_y) > 3:
        raise Failure(f"the error box {box['rect']} is not centred on the window "
                      f"{box['window']}")

    # Blocked: a click on a row of the window selects nothing and brings the box forward.
    row = window.row()
    window.click_at(*window.row_point(5))
    box = shown_error_box(window, "error box after a click on the window")
    check_error_box_over_window("after a click on the window", box)
    wait(window, "row after a click on the blocked window", window.row, row, settle=SETTLE)
    window.type("ger")
    wait(window, "search box while the box is shown", window.box_text, "!", settle=SETTLE)

    # The box has the keyboard: Enter closes it, and the window takes input again.
    window.key("Return")
    wait(window, "error box closed by Enter", lambda: window.error_box() is None, True)
    expect_focus(window, "focus after the box closed", "edit")
    empty_box(window)
    window.type("ger")
    expect_row(window, "row for 'ger' after the box closed", 88)


CASES = {
    "window": case_window,
    "typing": case_typing,
    "tab": case_tab,
    "placeholder_click": case_placeholder_click,
    "placeholder_quick_click": case_placeholder_quick_click,
    "held_key": case_held_key,
    "column_drag": case_column_drag,
    "links": case_links,
    "wheel_and_menu_key": case_wheel_and_menu_key,
    "paste": case_paste,
    "close_keys": case_close_keys,
    "scroll_bar_focus": case_scroll_bar_focus,
    "minimise_restore": case_minimise_restore,
    "system_menu": case_system_menu,
    "link_contrast": case_link_contrast,
    "copy": case_copy,
    "accessible_controls": case_accessible_controls,
    "announcements": case_announcements,
    "error_box": case_error_box,
}


class Test(NamedTuple):
    """A test that the windows named in `options` register: a case, run with its options there."""
    case: str
    options: dict  # "qt" or "windows": the case's options against that window
    x_dpi: int = 96  # the resolution of the X server that the Qt window runs in
    failing_program: bool = False  # against the program with one handler that fails
    cost: int = 0  # about its seconds under the sanitizers, so that CTest starts it early


def for_both(*options):
    return {"qt": list(options), "windows": list(options)}


# The plain window is started a second time with arguments, which it must ignore: Qt's own
# options, and on Windows a request for help.
SECOND_START = {
    "qt": ["-qwindowtitle", "Other", "-qwindowgeometry", "100x100+7+9", "-reverse"],
    "windows": ["-qwindowtitle", "Other", "/?"],
}


def tests():
    """Every test, by its name (run_contract.py --list gives each window's): one for each case,
    and the cases under settings of their own."""
    import one_window_only  # which builds on this module

    registered = {case: Test(case, for_both()) for case in CASES}
    registered["window"] = Test("window", {window: [f"--again-with-arguments={argument}"
                                                    for argument in arguments]
                                           for window, arguments in SECOND_START.items()},
                                cost=9)
    registered["typing"] = registered["typing"]._replace(cost=17)
    registered["held_key"] = registered["held_key"]._replace(cost=9)
    registered["error_box"] = registered["error_box"]._replace(failing_program=True)
    # The link contrast is a scheme's: each in place of the desktop's colours.
    del registered["link_contrast"]
    for scheme in SCHEMES:
        registered[f"link_contrast_{scheme}"] = Test("link_contrast", for_both("--scheme", scheme))
    # Other resolutions. Qt: twice the pixels by its own factor, and the desktop's text
    # resolution (Xft.dpi) in an X server of that resolution; Windows: the system's.
    registered["window_2x"] = Test("window", {"qt": ["--scale", "2"]})
    for dpi in 108, 120, 144, 192:
        options = {"qt": ["--scale", "dpi", "--xft-dpi", str(dpi)]}
        if dpi == 120:
            options["windows"] = ["--dpi", str(dpi)]
        if dpi == 192:
            options["qt"] += ["--pixel-ratio", "2"]
        registered[f"window_{dpi}dpi"] = Test("window", options, x_dpi=dpi)
    registered.update(one_window_only.TESTS)
    return registered
