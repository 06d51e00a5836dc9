# SPDX-License-Identifier: MIT
"""The Qt window on X: xdotool types and clicks through the X server, xwininfo and xprop read what
the window tells a window manager, and the accessibility tree (AT-SPI) tells what the controls
are, which row of the list is selected and what its cells show, as a screen reader reads them.

Needs Debian's python3-pyatspi, hence the system /usr/bin/python3.
"""

import re
import subprocess

import pyatspi
from gi.repository import Atspi, GLib

import x11
from support import TIMEOUT, Failure, check, run, wait_for as poll


# The Motif hints' bits (_MOTIF_WM_HINTS: flags, functions, decorations, ...).
MOTIF_FUNCTION_MINIMISE, MOTIF_FUNCTION_MAXIMISE = 1 << 3, 1 << 4
MOTIF_MENU, MOTIF_MINIMISE, MOTIF_MAXIMISE = 1 << 4, 1 << 5, 1 << 6
GRID_LINE = 1
LINE_EDIT_LIMIT = 32767  # characters a Qt line edit keeps at most, whatever is pasted

# What a screen reader listens to in the announcements case: a cell selected or focused, and the
# program's notification showing.
ANNOUNCEMENTS = ["object:state-changed:selected", "object:state-changed:focused",
                 "object:state-changed:showing"]

# Each control's role as the cases name it, shared with the Windows window's driver.
ROLES = {pyatspi.ROLE_TEXT: "text", pyatspi.ROLE_ENTRY: "text", pyatspi.ROLE_TABLE: "list",
         pyatspi.ROLE_IMAGE: "graphic", pyatspi.ROLE_LINK: "link"}


def pump_events():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, read, expected, settle=0.0, timeout=TIMEOUT):
    """A bounded poll that delivers the accessibility events that arrived meanwhile."""
    poll(what, read, expected, settle, timeout, pump=pump_events)


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def extents(accessible):
    x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x, y, width, height


class Heard:
    """An accessibility event as it was when it came: its source's name and place are read at
    once, since the announcer's name changes with the next announcement."""

    def __init__(self, event, window):
        self.type = event.type
        self.detail1 = event.detail1
        self.role = event.source.getRole()
        self.name = event.source.name
        self.in_list = getattr(window, "list", None) is not None and \
            event.source.parent == window.list
        self.in_box = getattr(window, "box", None) is not None and event.source == window.box


class Window(x11.PointerAndKeys):
    """The running program, its window and its controls as a screen reader sees them."""

    platform = "qt"
    window_manager = None  # the x11.WindowManager that manages the screen, where one does

    def __init__(self, program, listeners=(), environment=None, arguments=(), stderr=None,
                 pixel_ratio=1):
        # Bring up the accessibility bus, and register for events, before the program asks which
        # events anyone listens to.
        self.desktop = pyatspi.Registry.getDesktop(0)
        self.events = []
        self.pixel_ratio = pixel_ratio
        for event_type in listeners:
            pyatspi.Registry.registerEventListener(
                lambda event: self.events.append(Heard(event, self)), event_type)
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
        x11.send_close_request(self.id)
        self.wait_ended("its window was asked to close")

    def wait_ended(self, after):
        try:
            status = self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"phonatlas still runs after {after}") from None
        check(f"exit status after {after}", status, 0)

    def check_running(self):
        if self.process.poll() is not None:
            raise Failure(f"phonatlas exited with status {self.process.returncode}")

    def focus(self):
        """Gives the window the keyboard, as a window manager does once it is shown. Under a
        window manager, also waits until it takes the window for its active one: the keys it
        handles itself, such as Alt+F4, act on that one, and went nowhere before it had caught
        up with a loaded machine."""
        run("xdotool", "windowfocus", "--sync", str(self.id))
        wait_for("list focused at start", lambda: "focused" in states(self.list), True)
        if self.window_manager:
            wait_for("the window manager's active window",
                     lambda: run("xdotool", "getactivewindow").strip(), str(self.id))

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
        return x11.client_rect(self.id)

    # What the contract asks of each window. Places are in the window's client area, in the
    # units the window reports them in (Qt's own pixels; `reported` turns device pixels into
    # these), sizes and texts as the user sees them.

    def pump(self):
        pump_events()

    def start_focus(self):
        self.focus()

    def focused(self):
        if "focused" in states(self.list):
            return "list"
        if "focused" in states(self.box):
            return "edit"
        return "none"

    def row(self):
        rows = [row + 1 for row in self.table.getSelectedRows()]
        return rows[0] if len(rows) == 1 else rows

    def cells(self, row):
        return tuple(self.table.getAccessibleAt(row - 1, column).name for column in (0, 1))

    def titles(self):
        return [self.table.getColumnDescription(c) for c in range(self.table.nColumns)]

    def all_rows(self):
        check("rows in the list", self.table.nRows, 255)
        return [self.cells(row) for row in range(1, self.table.nRows + 1)]

    def box_selection(self):
        selections = [self.text.getSelection(i) for i in range(self.text.getNSelections())]
        if not selections:
            offset = self.text.caretOffset
            return (offset, offset)
        return tuple(selections[0])

    def box_length(self):
        return self.text.characterCount

    def reported(self, values):
        return tuple(v // self.pixel_ratio for v in values)

    def client_size(self):
        return self.client_geometry()[2:]

    def rect(self, what):
        """A control's place: "list", "edit", "credit" or "contact"."""
        accessible = {"list": self.list, "edit": self.box, "credit": self.links()[0],
                      "contact": self.links()[1]}[what]
        left, top = self.client_geometry()[:2]
        x, y, width, height = extents(accessible)
        return (x - left // self.pixel_ratio, y - top // self.pixel_ratio, width, height)

    def links(self):
        links = sorted((c for (role, _), c in self.controls.items() if role == pyatspi.ROLE_LINK),
                       key=lambda link: extents(link)[1])
        check("links in the window", len(links), 2)
        return links

    def link_captions(self):
        return [link.name for link in self.links()]

    def column_widths(self):
        """Each column's width without the grid line after it, as its cells report it."""
        return self.cell_widths()

    def cell_widths(self):
        return [extents(self.table.getAccessibleAt(0, column))[2] for column in (0, 1)]

    def header_rect(self):
        x, y, width, _ = self.rect("list")
        first = self.row_rect_of(self.view()[0])
        return (x + 1, y + 1, width - 2, first[1] - y - 1)

    def row_rect_of(self, row):
        left, top = self.client_geometry()[:2]
        x, y, width, height = extents(self.table.getAccessibleAt(row - 1, 0))
        return (x - left // self.pixel_ratio, y - top // self.pixel_ratio, width, height)

    def row_pitch(self):
        return self.row_rect_of(2)[1] - self.row_rect_of(1)[1]

    def view(self):
        """The first row in full view and how many rows the view holds in full."""
        list_x, list_y, list_width, list_height = self.rect("list")
        pitch = self.row_pitch()
        first_y = self.row_rect_of(1)[1]
        header_bottom = list_y + 1 + self.header_height()
        top = 1 + (header_bottom - first_y + pitch - 1) // pitch
        per_page = (list_y + list_height - 1 - header_bottom + 1) // pitch
        return top, per_page

    def header_height(self):
        header = self.table.getColumnHeader(0)
        return extents(header)[3]

    def list_client_width(self):
        return sum(self.cell_widths()) + 2 * GRID_LINE

    def scroll_bar_rect(self):
        """The list's vertical scroll bar: beside the rows, below the title row."""
        x, y, width, height = self.rect("list")
        bar = width - 2 - self.list_client_width()
        header = self.header_height()
        return (x + width - 1 - bar, y + 1 + header, bar, height - 2 - header)

    def row_point(self, row):
        x, y, width, height = self.row_rect_of(row)
        return (x + 20, y + height // 2)

    def to_screen(self, x, y):
        left, top = self.client_geometry()[:2]
        return (left + x * self.pixel_ratio, top + y * self.pixel_ratio)

    def move_window(self, x, y):
        """Moves the window's top-left corner to that place on the screen."""
        run("xdotool", "windowmove", "--sync", str(self.id), str(x), str(y))

    def error_box(self):
        """The program's dialog shown, as the X server and the window manager have it, or None:
        its frame and the window's on the screen, whether it is a transient of the window, stands
        above it and is the active window."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.process.pid)], capture_output=True, text=True,
                               timeout=TIMEOUT).stdout.split()
        dialogs = [int(i) for i in found if int(i) != self.id and "_NET_WM_WINDOW_TYPE_DIALOG" in
                   run("xprop", "-id", i, "_NET_WM_WINDOW_TYPE")]
        if not dialogs:
            return None
        box = dialogs[0]
        transient = re.findall(r"window id # (0x[0-9a-f]+)",
                               run("xprop", "-id", str(box), "WM_TRANSIENT_FOR"))
        stacking = [int(i, 16) for i in re.findall(
            r"0x[0-9a-f]+", run("xprop", "-root", "_NET_CLIENT_LIST_STACKING"))]
        active = run("xdotool", "getactivewindow").strip()
        return {"rect": x11.frame_rect(box), "window": x11.frame_rect(self.id),
                "owned": [int(i, 16) for i in transient] == [self.id],
                "above": box in stacking and self.id in stacking and
                         stacking.index(box) > stacking.index(self.id),
                "active": active == str(box)}

    def minimise(self):
        x11.send_client_message(self.id, "WM_CHANGE_STATE", [3])  # IconicState

    def restore(self):
        run("xdotool", "windowactivate", "--sync", str(self.id))

    def minimised(self):
        return "_NET_WM_STATE_HIDDEN" in run("xprop", "-id", str(self.id), "_NET_WM_STATE")

    def screen_rect(self, what):
        x, y, width, height = self.rect(what)
        sx, sy = self.to_screen(x, y)
        return (sx, sy, width * self.pixel_ratio, height * self.pixel_ratio)

    def close_with_keys(self):
        run("xdotool", "key", "alt+F4")
        self.wait_ended("Alt+F4")

    def caption(self):
        return run("xdotool", "getwindowname", str(self.id))

    def frame_settings(self):
        """What the window asks of a window manager's frame: its size hints (smallest and largest
        size both its size: fixed), and its Motif hints' functions and decorations."""
        hints = run("xprop", "-id", str(self.id), "WM_NORMAL_HINTS")
        sizes = {kind: tuple(int(n) for n in size) for kind, *size in re.findall(
            r"program specified (minimum|maximum) size: (\d+) by (\d+)", hints)}
        size = self.client_size()
        motif = run("xprop", "-id", str(self.id), "_MOTIF_WM_HINTS")
        _, functions, decorations, *_ = [int(n, 0) for n in re.findall(
            r"0x[0-9a-f]+|\d+", motif.split("=", 1)[1])]
        return {"fixed size": sizes == {"minimum": size, "maximum": size},
                "system menu": bool(decorations & MOTIF_MENU),
                "minimise button": bool(decorations & MOTIF_MINIMISE and
                                        functions & MOTIF_FUNCTION_MINIMISE),
                "maximise button": bool(decorations & MOTIF_MAXIMISE or
                                        functions & MOTIF_FUNCTION_MAXIMISE)}

    def check_platform_details(self, scale, layout):
        # The icon is offered in the sizes the window manager may show at this resolution, each
        # taken from an image at least that large: at two device pixels per pixel none below 32.
        icons = run("xprop", "-id", str(self.id), "_NET_WM_ICON")
        sizes = sorted({int(size) for size in re.findall(r"Icon \((\d+) x \d+\)", icons)})
        smallest = 16 * self.pixel_ratio
        check("window icon sizes", sizes, sorted({max(smallest, size) for size in (16, 32, 48)}))

    def check_link_details(self):
        pass  # what a screen reader reads of the links: the accessible_controls case

    # What a screen reader reads and does.

    def accessible_control(self, what):
        return {"edit": lambda: self.box, "list": lambda: self.list,
                "image": lambda: self.control(pyatspi.ROLE_IMAGE, self.image_name()),
                "credit": lambda: self.links()[0], "contact": lambda: self.links()[1]}[what]()

    def image_name(self):
        images = [name for role, name in self.controls if role == pyatspi.ROLE_IMAGE]
        check("pictures in the window", len(images), 1)
        return images[0]

    def accessible(self, what):
        """The control's name, role, value (a text's contents), description and actions."""
        control = self.accessible_control(what)
        role = control.getRole()
        actions = control.queryAction() if "Action" in pyatspi.utils.listInterfaces(control) \
            else None
        return {"name": control.name, "role": ROLES.get(role, control.getRoleName()),
                "value": control.queryText().getText(0, -1) if role in (pyatspi.ROLE_TEXT,
                                                                        pyatspi.ROLE_ENTRY)
                else None,
                "description": control.description or None,
                "actions": [actions.getName(i) for i in range(actions.nActions)] if actions
                else []}

    def act(self, what):
        self.accessible_control(what).queryAction().doAction(0)

    def listen(self):
        pump_events()
        self.events.clear()

    def announced(self):
        """The texts that the program's notifications showed since listen()."""
        return [event.name for event in self.events if event.type == ANNOUNCEMENTS[2] and
                event.detail1 == 1 and event.role == pyatspi.ROLE_NOTIFICATION]

    def heard_focus(self):
        """The controls that said they took the focus since listen(): "list" for a cell of the
        list, "edit" for the box."""
        return ["list" if event.in_list else "edit" if event.in_box else event.name
                for event in self.events if event.type == ANNOUNCEMENTS[1] and event.detail1 == 1]

    def list_told(self, state):
        """The names of the list's cells that said they were "selected" or "focused" since
        listen()."""
        event_type = ANNOUNCEMENTS[0] if state == "selected" else ANNOUNCEMENTS[1]
        return [event.name for event in self.events if event.type == event_type and
                event.detail1 == 1 and event.in_list]

    def listen_to_keys(self):
        """Listens to every key as a screen reader does, which makes Qt hand each key event to
        the listener first: the held key must search once all the same."""
        self.key_listener = pyatspi.Registry.registerKeystrokeListener(
            lambda event: False, mask=pyatspi.allModifiers(),
            kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT))

    def pasted_length(self, pasted):
        return min(pasted, LINE_EDIT_LIMIT)

    def menus_shown(self):
        return self.window_manager.menus_shown()

    def clipboard(self):
        return x11.clipboard()

    def has_font(self, face):
        return bool(run("fc-list", f":family={face}", "family"))

    def column_edge(self, column):
        """Where the title row's boundary after the column is: on its grid line."""
        return self.header_rect()[0] + sum(self.column_widths()[:column + 1]) + \
            (column + 1) * GRID_LINE - 1


def expect_row(window, what, row, name, value, settle=0.3):
    """Waits for `row` to be the one selected row, showing `name` and `value`."""
    wait_for(what, window.selection, ([row], [name, value, True]), settle)


def run_native(program):
    """A helper program's output, run on this machine."""
    return subprocess.run([program], capture_output=True, check=True, timeout=TIMEOUT).stdout
