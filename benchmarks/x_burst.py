#!/usr/bin/python3
"""A key burst or a paste into the real program's search box under X, as a user's desktop sends it.

    benchmarks/x_burst.py PROGRAM [--keys N] [--paste MEGABYTES]

Starts PROGRAM (the built phonatlas) on a private Xvfb server, gives its window the keyboard,
tabs into the search box, then sends N presses and releases of "a" through the XTEST extension
as fast as the X server takes them. Prints how long sending took, how long after the last key
the program stayed busy (the time until its CPU time stopped growing for 0.2 s), and its
resident set (VmRSS) before the burst and 2 s after the program went idle. Needs Xvfb and
xdotool (Debian packages xvfb, xdotool) and libXtst.

With --paste, xclip offers MEGABYTES of "x" on the clipboard instead, and three times the box's
text is selected and the paste pressed (Ctrl+V through xdotool): printed is how long after the
key the program stayed busy, fetching the text from xclip included. Needs xclip.
"""

import argparse
import ctypes
import os
import subprocess
import tempfile
import time

from startup import start_xvfb

IDLE = 0.2  # seconds without CPU time that count as idle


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


def measure_paste(program, env, megabytes):
    with tempfile.TemporaryFile() as data:
        data.write(b"x" * (megabytes * 1024 * 1024))
        data.seek(0)
        clipboard = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                                     stdin=data, env=env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        for _ in range(3):
            subprocess.run(["xdotool", "key", "ctrl+a"], env=env, check=True, timeout=20)
            wait_idle(program.pid)
            started = time.monotonic()
            subprocess.run(["xdotool", "key", "ctrl+v"], env=env, check=True, timeout=20)
            wait_idle(program.pid)
            busy = time.monotonic() - started - IDLE
            print(f"| {megabytes} MB paste | {busy * 1000:.0f} ms |")
    finally:
        clipboard.kill()
        clipboard.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--keys", type=int, default=60000)
    parser.add_argument("--paste", type=int, metavar="MEGABYTES")
    args = parser.parse_args()

    server, display = start_xvfb()
    env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "WAYLAND_"))}
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([args.program], env=env, stderr=subprocess.DEVNULL)
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                                "^Phonatlas$"], env=env, capture_output=True, text=True,
                               timeout=20).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", found, "key", "Tab", "BackSpace"],
                       env=env, check=True, timeout=20)
        wait_idle(program.pid)
        if args.paste:
            measure_paste(program, env, args.paste)
            return
        rss_before = resident_kib(program.pid)

        xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
        xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xlib.XFlush.argtypes = [ctypes.c_void_p]
        xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                           ctypes.c_ulong]
        connection = xlib.XOpenDisplay(display.encode())
        keycode = xlib.XKeysymToKeycode(connection, ord("a"))
        started = time.monotonic()
        for i in range(args.keys):
            xtst.XTestFakeKeyEvent(connection, keycode, 1, 0)
            xtst.XTestFakeKeyEvent(connection, keycode, 0, 0)
            if i % 500 == 499:
                xlib.XFlush(connection)
        xlib.XSync(connection, 0)
        sent = time.monotonic() - started
        busy = wait_idle(program.pid)
        time.sleep(2)
        rss_after = resident_kib(program.pid)
        print(f"| {args.keys} | {sent * 1000:.0f} | {busy * 1000:.0f} | {rss_before} | "
              f"{rss_after} | {rss_after - rss_before} |")
    finally:
        program.kill()
        program.wait()
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
