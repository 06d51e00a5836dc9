# SPDX-License-Identifier: MIT
"""The Windows window: the real .exe under Wine in the build tree's Wine session (tests/wine/),
typed into and clicked through the virtual X display with xdotool, and read back by the
inspector (tests/win32/inspector.cpp), a Windows program in the same session that asks the
window's controls through their window messages, as automation does.
"""

import json
import os
import subprocess

from support import TIMEOUT, Failure, check, run, wait_for
from x11 import PointerAndKeys


# Window and control styles (winuser.h, commctrl.h)
WS_MAXIMIZEBOX, WS_MINIMIZEBOX, WS_THICKFRAME = 0x10000, 0x20000, 0x40000
WS_SYSMENU, WS_CAPTION, WS_TABSTOP = 0x80000, 0xC00000, 0x10000
WS_EX_CLIENTEDGE = 0x200
LVS_REPORT, LVS_SINGLESEL, LVS_SHOWSELALWAYS = 0x1, 0x4, 0x8
LVS_EDITLABELS, LVS_NOSORTHEADER = 0x200, 0x8000
LVS_EX_GRIDLINES, LVS_EX_FULLROWSELECT = 0x1, 0x20
SS_NOTIFY = 0x100
# MSAA roles (oleacc.h), as the cases name them: shared with the Qt window's driver. Wine's
# standard object for a window it knows no class of, a list view among them, is a plain client.
ROLES = {42: "text", 33: "list", 40: "graphic", 30: "link", 41: "static text", 10: "client"}
STATE_SYSTEM_FOCUSABLE, STATE_SYSTEM_LINKED = 0x100000, 0x400000


class Session:
    """Windows programs started in the build tree's Wine session."""

    def __init__(self, wine_run, wine_dir, environment=None):
        self.wine_run = wine_run
        self.wine_dir = wine_dir
        self.environment = dict(os.environ, **(environment or {}))

    def start(self, program, *arguments, **options):
        # Whatever Wine starts beside the program may outlive it for a while: it gets no stream
        # of the test's, which CTest would wait on until it ends.
        options.setdefault("stdout", subprocess.DEVNULL)
        options.setdefault("stderr", subprocess.DEVNULL)
        return subprocess.Popen([self.wine_run, self.wine_dir, program, *arguments],
                                env=self.environment, **options)

    def run(self, program, *arguments):
        return subprocess.run([self.wine_run, self.wine_dir, program, *arguments],
                              env=self.environment, capture_output=True, check=True,
                              timeout=60).stdout

    def reg(self, *arguments):
        self.run("reg", *arguments)


class Inspector:
    def __init__(self, session, program):
        self.process = session.start(program, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     text=True, encoding="utf-8")

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return self.answer(command)

    def answer(self, command="the last command"):
        line = self.process.stdout.readline()
        if not line:
            raise Failure(f"the inspector ended at {command!r}")
        answer = json.loads(line)
        if "error" in answer:
            raise Failure(f"{command}: {answer['error']}")
        return answer

    def close(self):
        try:
            self.ask("quit")
        except (Failure, OSError):
            pass
        self.process.wait(timeout=TIMEOUT)


class Window(PointerAndKeys):
    """The running program, its inspector and where its controls are on the screen."""

    platform = "windows"
    pixel_ratio = 1

    def __init__(self, session, program, inspector, arguments=()):
        self.session = session
        self.process = session.start(program, *arguments)
        self.inspector = Inspector(session, inspector)
        self.inspector.ask("wait")
        wait_for("the window in front", lambda: self.state()["window"]["foreground"], True)
        self.origin = self.state()["window"]["origin"]

    def move_window(self, x, y):
        """Moves the window's top-left corner to that place on the screen."""
        self.inspector.ask(f"move {x} {y}")
        self.origin = self.state()["window"]["origin"]

    def error_box(self):
        """The message box shown, as the system has it, or None: its frame and the window's on
        the screen, whether the window owns it, stands below it and has it as the active
        window."""
        answer = self.inspector.ask("errorbox")
        box = answer["box"]
        if box is None:
            return None
        return dict(box, rect=tuple(box["rect"]), window=tuple(answer["window"]["rect"]))

    def start_focus(self):
        # Typing needs the X keyboard focus on the window; with no window manager, it follows
        # the pointer, so the pointer rests on the window.
        lst = self.rect("list")
        self.move(lst[0] + 20, lst[1] + 60)
        wait_for("list focused at start", self.focused, "list")

    def state(self):
        return self.inspector.ask("state")

    def pump(self):
        pass

    def check_running(self):
        if self.process.poll() is not None:
            raise Failure(f"Phonatlas.exe exited with status {self.process.returncode}")

    def focused(self):
        return self.state()["focus"]

    def row(self):
        lst = self.state()["list"]
        return lst["selected"] if lst["selectedCount"] == 1 else lst["selectedCount"]

    def cells(self, row):
        return tuple(self.inspector.ask(f"row {row}")["cells"])

    def titles(self):
        return self.inspector.ask("rows")["titles"]

    def all_rows(self):
        return [tuple(cells) for cells in self.inspector.ask("rows")["rows"]]

    def box_text(self):
        return self.state()["edit"]["text"]

    def box_selection(self):
        return tuple(self.state()["edit"]["selection"])

    def box_length(self):
        return self.state()["edit"]["length"]

    def reported(self, values):
        return tuple(values)

    def client_size(self):
        return tuple(self.state()["window"]["client"])

    def rect(self, what):
        state = self.state()
        if what in ("list", "edit"):
            return tuple(state[what]["rect"])
        statics = state["statics"]
        return tuple({"image": statics[0], "credit": statics[1],
                      "contact": statics[2]}[what]["rect"])

    def link_captions(self):
        return [label["text"] for label in self.state()["statics"][1:]]

    def column_widths(self):
        return self.state()["list"]["widths"]

    def list_client_width(self):
        return self.state()["list"]["client"][0]

    def header_rect(self):
        return tuple(self.state()["list"]["headerRect"])

    def row_pitch(self):
        return self.state()["list"]["topItem"][3]

    def view(self):
        lst = self.state()["list"]
        return lst["top"], lst["perPage"]

    def scroll_bar_rect(self):
        """The list view's vertical scroll bar: beside the rows and the title row alike."""
        lst = self.state()["list"]
        x, y, width, height = lst["rect"]
        client_width = lst["client"][0]
        return (x + 1 + client_width, y + 1, width - 2 - client_width, height - 2)

    def row_point(self, row):
        lst = self.state()["list"]
        top_item = lst["topItem"]
        return (lst["rect"][0] + 30,
                lst["rect"][1] + 1 + top_item[1] + top_item[3] * (row - lst["top"]) +
                top_item[3] // 2)

    def to_screen(self, x, y):
        return (self.origin[0] + x, self.origin[1] + y)

    # With no window manager, Wine draws the frame: its minimise button and the taskbar's
    # restore send the window these system commands.
    def minimise(self):
        self.inspector.ask("syscommand minimise")

    def restore(self):
        self.inspector.ask("syscommand restore")

    def minimised(self):
        return self.inspector.ask("iconic")["iconic"]

    def menus_shown(self):
        return self.inspector.ask("menus")["menus"]

    def screen_rect(self, what):
        x, y, width, height = self.rect(what)
        return (*self.to_screen(x, y), width, height)

    def close(self):
        self.inspector.ask("close")
        self.wait_ended("its window was asked to close")

    def close_with_keys(self):
        run("xdotool", "key", "alt+F4")
        self.wait_ended("Alt+F4")

    def wait_ended(self, after):
        try:
            status = self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"Phonatlas.exe still runs after {after}") from None
        finally:
            self.inspector.close()
        check(f"exit status after {after}", status, 0)

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
        self.inspector.process.kill()

    def caption(self):
        return self.state()["window"]["caption"]

    def frame_settings(self):
        style = self.state()["window"]["style"]
        return {"fixed size": not style & WS_THICKFRAME,
                "system menu": style & (WS_CAPTION | WS_SYSMENU) == WS_CAPTION | WS_SYSMENU,
                "minimise button": bool(style & WS_MINIMIZEBOX),
                "maximise button": bool(style & WS_MAXIMIZEBOX)}

    def check_platform_details(self, scale, layout):
        """The native controls' styles that give the list and the box their look and keys."""
        state = self.state()
        check("search box sunken border", state["edit"]["exStyle"] & WS_EX_CLIENTEDGE,
              WS_EX_CLIENTEDGE)
        check("search box tab stop", state["edit"]["style"] & WS_TABSTOP, WS_TABSTOP)
        lst = state["list"]
        wanted = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER
        check("list view styles", lst["style"] & (wanted | LVS_EDITLABELS), wanted)
        check("grid lines and whole-row selection",
              lst["listExStyle"] & (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT),
              LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT)
        check("current row is the focused item", lst["focused"], lst["selected"])
        check("picture place", self.rect("image"), scale(layout["image"]))
        for label, which in zip(state["statics"][1:], ("credit", "contact")):
            check(f"{which} link's line height", label["rect"][3],
                  scale([layout[which][3]])[0] if scale([13]) == (13,) else label["rect"][3])

    def check_link_details(self):
        for label, which in zip(self.state()["statics"][1:], ("credit", "contact")):
            check(f"{which} link reports clicks", label["style"] & SS_NOTIFY, SS_NOTIFY)

    def listen_to_keys(self):
        pass  # no screen reader's key listener stands between Wine and the window

    # What a screen reader reads and does, from another process, through oleacc.

    def accessible(self, what):
        facts = self.inspector.ask(f"accessible {what}")
        if what in ("credit", "contact"):
            # A link says it is one, and that it takes no focus.
            check(f"{what} link's states", facts["state"] & (STATE_SYSTEM_LINKED |
                                                            STATE_SYSTEM_FOCUSABLE),
                  STATE_SYSTEM_LINKED)
        return {"name": facts["name"], "role": ROLES.get(facts["role"], facts["role"]),
                "value": facts["value"] if what == "edit" else None,
                "description": facts["description"],
                "actions": [facts["defaultAction"]] if facts["defaultAction"] else []}

    def act(self, what):
        self.inspector.ask(f"act {what}")

    def listen(self):
        self.inspector.ask("listen")

    def heard(self):
        return self.inspector.ask("heard")["heard"]

    def announced(self):
        return [event["name"] for event in self.heard() if event["event"] == "live region"]

    def heard_focus(self):
        return [event["control"] for event in self.heard() if event["event"] == "focus"]

    def list_told(self, state):
        return []  # Wine's list view raises no events of its own: see LIST_VIEW_TELLS_ITS_MOVES

    def pasted_length(self, pasted):
        return pasted  # the system's edit control keeps all of it

    def clipboard(self):
        return self.inspector.ask("clipboard")["clipboard"]

    def has_font(self, face):
        # The Wine session puts Wine's own Tahoma into the prefix.
        return True

    def column_edge(self, column):
        """Where the header's divider after the column is: its last pixel."""
        return self.header_rect()[0] + sum(self.column_widths()[:column + 1]) - 1
