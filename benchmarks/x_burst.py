#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A key burst or a paste into the real program's search box under X, as a user's desktop sends it.

    benchmarks/x_burst.py PROGRAM [--keys N] [--paste MEGABYTES [--rounds R]]

Starts PROGRAM (the built phonatlas) on a private Xvfb server, gives its window the keyboard,
tabs into the search box, then sends N presses and releases of "a" through the XTEST extension
as fast as the X server takes them. Prints how long sending took, how long after the last key
the program stayed busy (the time until its CPU time stopped growing for 0.2 s), and its
resident set (VmRSS) before the burst and 2 s after the program went idle. Needs Xvfb and
xdotool (Debian packages xvfb, xdotool) and libXtst.

With --paste, xclip offers MEGABYTES of "x" on the clipboard instead (0 offers one "x"), and R
times the box is set to "z" (the list at Zambia), then Ctrl+V, Ctrl+A and "g" are sent at once
through XTEST. Printed is how long until the list on the screen shows the row that "g" selects,
read back from the X server's screen: the paste answered, Qt fetching the text from xclip through
the X server included, and the key after it searched and painted. Needs xclip.
"""

import argparse
import ctypes
import os
import statistics
import subprocess
import tempfile
import time

from startup import start_xvfb

IDLE = 0.2  # seconds without CPU time that count as idle
CONTROL_L = 0xFFE3
LIST = (8, 57, 241, 160)  # the list's place in the window: left, top, width, height


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


def wait_idle(pid):
    """Seconds until the process's CPU time has not grown for IDLE seconds, IDLE not counted."""
    start = time.monotonic()
    last, since = cpu_seconds(pid), time.monotonic()
    while time.monotonic() - since < IDLE:
        time.sleep(0.01)
        now = cpu_seconds(pid)
        if now != last:
            last, since = now, time.monotonic()
    return since - start


class XDisplay:
    """Keys sent through XTEST, and pixels read back from the screen, over one Xlib connection."""

    def __init__(self, name):
        self.xlib = xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.xtst = xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
        pointer, ulong, uint, cint = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint, ctypes.c_int
        xlib.XOpenDisplay.restype = pointer
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XDefaultRootWindow.restype = ulong
        xlib.XDefaultRootWindow.argtypes = [pointer]
        xlib.XKeysymToKeycode.argtypes = [pointer, ulong]
        xlib.XFlush.argtypes = [pointer]
        xlib.XSync.argtypes = [pointer, cint]
        xlib.XGetImage.restype = pointer
        xlib.XGetImage.argtypes = [pointer, ulong, cint, cint, uint, uint, ulong, cint]
        xlib.XGetSubImage.restype = pointer
        xlib.XGetSubImage.argtypes = [pointer, ulong, cint, cint, uint, uint, ulong, cint,
                                      pointer, cint, cint]
        xtst.XTestFakeKeyEvent.argtypes = [pointer, uint, cint, ulong]
        self.connection = xlib.XOpenDisplay(name.encode())
        self.root = xlib.XDefaultRootWindow(self.connection)
        self.image = None

    def key(self, *keysyms):
        """Presses the keys in order and lets them go in reverse: key(CONTROL_L, ord("v"))."""
        codes = [self.xlib.XKeysymToKeycode(self.connection, keysym) for keysym in keysyms]
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.connection, code, 1, 0)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.connection, code, 0, 0)

    def flush(self):
        self.xlib.XFlush(self.connection)

    def sync(self):
        self.xlib.XSync(self.connection, 0)

    def pixels(self, left, top, width, height):
        """The screen's bytes in that rectangle, read into one image kept for every call."""
        all_planes, z_pixmap = 0xFFFFFFFF, 2
        if self.image is None:
            self.image = self.xlib.XGetImage(self.connection, self.root, left, top, width, height,
                                             all_planes, z_pixmap)
        else:
            self.xlib.XGetSubImage(self.connection, self.root, left, top, width, height,
                                   all_planes, z_pixmap, self.image, 0, 0)
        # XImage: the data pointer at byte 16, bytes_per_line at byte 44 (x86-64).
        data = ctypes.c_void_p.from_address(self.image + 16).value
        bytes_per_line = ctypes.c_int.from_address(self.image + 44).value
        return ctypes.string_at(data, bytes_per_line * height)


def measure_paste(program, env, display, window, megabytes, rounds):
    geometry = subprocess.run(["xdotool", "getwindowgeometry", window], env=env, check=True,
                              capture_output=True, text=True, timeout=20).stdout
    x, y = map(int, geometry.split("Position: ")[1].split()[0].split(","))
    region = (x + LIST[0], y + LIST[1], LIST[2], LIST[3])
    x_display = XDisplay(display)

    def show(letter):
        x_display.key(CONTROL_L, ord("a"))
        x_display.key(ord(letter))
        x_display.sync()
        wait_idle(program.pid)
        return x_display.pixels(*region)

    with tempfile.TemporaryFile() as data:
        data.write(b"x" * max(1, megabytes * 1024 * 1024))
        data.seek(0)
        clipboard = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                                     stdin=data, env=env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        show("z")
        answered = show("g")  # the list scrolled up from Zambia to the first "g" row
        times = []
        for _ in range(rounds):
            if show("z") == answered:
                raise SystemExit("the list looks the same for 'z' and 'g'")
            started = time.monotonic()
            x_display.key(CONTROL_L, ord("v"))
            x_display.key(CONTROL_L, ord("a"))
            x_display.key(ord("g"))
            x_display.flush()
            while x_display.pixels(*region) != answered:
                if time.monotonic() - started > 10:
                    raise SystemExit("the list did not show the row for 'g' within 10 s")
                time.sleep(0.0005)
            times.append((time.monotonic() - started) * 1000)
        print(f"| {megabytes} MB paste | {statistics.median(times):.1f} | {min(times):.1f} | "
              f"{max(times):.1f} |")
    finally:
        clipboard.kill()
        clipboard.wait()


def measure_burst(program, display, keys):
    rss_before = resident_kib(program.pid)
    x_display = XDisplay(display)
    started = time.monotonic()
    for i in range(keys):
        x_display.key(ord("a"))
        if i % 500 == 499:
            x_display.flush()
    x_display.sync()
    sent = time.monotonic() - started
    busy = wait_idle(program.pid)
    time.sleep(2)
    rss_after = resident_kib(program.pid)
    print(f"| {keys} | {sent * 1000:.0f} | {busy * 1000:.0f} | {rss_before} | "
          f"{rss_after} | {rss_after - rss_before} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--keys", type=int, default=60000)
    parser.add_argument("--paste", type=int, metavar="MEGABYTES")
    parser.add_argument("--rounds", type=int, default=10)
    args = parser.parse_args()

    server, display = start_xvfb()
    env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "WAYLAND_"))}
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([args.program], env=env, stderr=subprocess.DEVNULL)
    try:
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                                 "^Phonatlas$"], env=env, capture_output=True, text=True,
                                timeout=20).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "Tab", "BackSpace"],
                       env=env, check=True, timeout=20)
        wait_idle(program.pid)
        if args.paste is not None:
            measure_paste(program, env, display, window, args.paste, args.rounds)
        else:
            measure_burst(program, display, args.keys)
    finally:
        program.kill()
        program.wait()
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
