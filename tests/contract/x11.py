# SPDX-License-Identifier: MIT
"""The X server both windows are shown on: the pointer and keyboard as xdotool works them, client
messages as a window manager or pager sends them, the clipboard, a window manager on demand, and
a recording web-page opener."""

import ctypes
import os
import re
import subprocess

from support import TIMEOUT, Failure, run, wait_for


class PointerAndKeys:
    """What the user does with the pointer and the keyboard, through xdotool, at places given in
    the window's client coordinates; a driver says where those are on the screen (to_screen)."""

    def to_screen(self, x, y):
        raise NotImplementedError

    def move(self, x, y):
        run("xdotool", "mousemove", *map(str, self.to_screen(x, y)))

    def click_at(self, x, y):
        self.move(x, y)
        run("xdotool", "click", "1")

    def double_click(self):
        """Two clicks of the left button where the pointer stands, as quick as a user's."""
        run("xdotool", "click", "--repeat", "2", "--delay", "80", "1")

    def mouse(self, direction):
        """Presses ("down") or lets go ("up") the left button where the pointer stands."""
        run("xdotool", f"mouse{direction}", "1")

    def key(self, *keys):
        run("xdotool", "key", *keys)

    def key_down(self, key):
        run("xdotool", "keydown", key)

    def key_up(self, key):
        run("xdotool", "keyup", key)

    def type(self, text):
        run("xdotool", "type", "--delay", "40", "--", text)

    def wheel(self, x, y, notches):
        """Turns the wheel over that place: notches down, or up where negative."""
        self.move(x, y)
        run("xdotool", "click", "--repeat", str(abs(notches)), "--delay", "20",
            "5" if notches > 0 else "4")


def client_rect(window_id):
    """Where a window's client area is on the screen, and its size, as the X server has it."""
    info = run("xwininfo", "-id", str(window_id))
    fields = dict(re.findall(r"^\s*([\w -]+):\s+(-?\d+)\s*$", info, re.M))
    return tuple(int(fields[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                          "Width", "Height"))


def frame_rect(window_id):
    """Where a window is on the screen with the frame the window manager gives it (none
    without one), and its size."""
    x, y, width, height = client_rect(window_id)
    extents = re.findall(r"-?\d+", run("xprop", "-id", str(window_id), "_NET_FRAME_EXTENTS")
                         .partition("=")[2])
    left, right, top, bottom = map(int, extents) if len(extents) == 4 else (0, 0, 0, 0)
    return (x - left, y - top, width + left + right, height + top + bottom)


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

    xdotool can only destroy a window, not ask it to close.
    """
    send_client_message(window_id, "WM_PROTOCOLS", ["WM_DELETE_WINDOW", 0], to_root=False)


def clipboard():
    """The clipboard's text, or None while nobody offers one."""
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                            timeout=TIMEOUT)
    return result.stdout.decode("utf-8", errors="replace") if result.returncode == 0 else None


def offer_clipboard(text):
    """Puts text on the clipboard from a process of its own, which keeps offering it until
    another takes the clipboard over; returns that process."""
    offer = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                             stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    offer.stdin.write(text if isinstance(text, bytes) else text.encode())
    offer.stdin.close()
    wait_for("the clipboard offered", lambda: "STRING" in run(
        "xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"), True)
    return offer


class WindowManager:
    """Openbox managing the screen, as a desktop's window manager does."""

    def __init__(self):
        self.process = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        wait_for("openbox managing the screen",
                 lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in run(
                     "xprop", "-root", "_NET_SUPPORTING_WM_CHECK"), True)

    def menus_shown(self):
        """How many of openbox's menus are open: each is a window straight on the root, of the
        type popup menu, mapped while it shows."""
        children = re.findall(r"^\s+(0x[0-9a-f]+)", run("xwininfo", "-root", "-children"), re.M)
        return sum("_NET_WM_WINDOW_TYPE_POPUP_MENU" in run(
                       "xprop", "-id", child, "_NET_WM_WINDOW_TYPE") and
                   "IsViewable" in run("xwininfo", "-id", child) for child in children)

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=TIMEOUT)


def recording_opener(directory):
    """The programs open web pages through the desktop's opener, xdg-open (Wine's shell too):
    this puts one in `directory` that records what it was asked to open instead. Returns the
    record's path and the environment to run the program in, with `directory` first on PATH and
    no browser setting that would pass xdg-open by."""
    record = os.path.join(directory, "opened")
    open(record, "w").close()
    opener = os.path.join(directory, "xdg-open")
    with open(opener, "w") as script:
        script.write(f'#!/bin/sh\n[ $# -eq 1 ] && printf "%s\\n" "$1" >> "{record}"\n')
    os.chmod(opener, 0o755)
    environment = {k: v for k, v in os.environ.items() if k not in ("BROWSER", "DEFAULT_BROWSER")}
    environment["PATH"] = directory + os.pathsep + environment.get("PATH", "")
    return record, environment
