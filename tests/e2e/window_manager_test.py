# SPDX-License-Identifier: MIT
"""The window under a real window manager (openbox): what it lets the user do with the window,
and whether a dock can match the window to the program's launcher.

Usage: window_manager_test.py --program PATH --desktop-entry PATH

Runs inside a private X server and session bus (xvfb_session.sh), as the end-to-end cases do,
and reuses their driver of the Qt window (tests/contract/qt_window.py).
"""

import argparse
import configparser
import re
import shutil
import subprocess
import sys
import time

from qt_window import Window, wait_for
from support import TIMEOUT, Failure, check, run
from x11 import send_client_message

# The Motif hints' bits (_MOTIF_WM_HINTS: flags, functions, decorations, ...).
MOTIF_FUNCTIONS = {"resize": 1 << 1, "move": 1 << 2, "minimize": 1 << 3, "maximize": 1 << 4,
                   "close": 1 << 5}
MOTIF_DECORATIONS = {"border": 1 << 1, "resize handle": 1 << 2, "title": 1 << 3, "menu": 1 << 4,
                     "minimize": 1 << 5, "maximize": 1 << 6}
SETTLE = 0.5  # seconds a refused request must stay refused


def atoms(window_id, name):
    value = run("xprop", "-id", str(window_id), name)
    return set(re.findall(r"_[A-Z_]+", value.split("=", 1)[1])) if "=" in value else set()


def cardinals(window_id, name):
    value = run("xprop", "-id", str(window_id), name)
    return [int(n, 0) for n in re.findall(r"0x[0-9a-f]+|\d+", value.split("=", 1)[1])] \
        if "=" in value else None


def bits(value, names):
    return {name for name, bit in names.items() if value & bit}


def start_window_manager():
    """Starts openbox and waits until it manages the screen."""
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    wait_for("openbox managing the screen",
             lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in run("xprop", "-root",
                                                                 "_NET_SUPPORTING_WM_CHECK"),
             True)
    return manager


def test_openbox(window, options):
    # Launcher matching: docks match a window's class to the launcher's StartupWMClass.
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(options.desktop_entry, encoding="utf-8")
    startup_class = entry["Desktop Entry"].get("StartupWMClass")
    wm_class = re.findall(r'"([^"]*)"', run("xprop", "-id", str(window.id), "WM_CLASS"))
    check("WM_CLASS (instance, class) against the launcher's StartupWMClass",
          wm_class, [startup_class, startup_class])

    wait_for("window managed", lambda: bool(atoms(window.id, "_NET_WM_ALLOWED_ACTIONS")), True)
    flags, functions, decorations, *_ = cardinals(window.id, "_MOTIF_WM_HINTS")
    check("Motif hints' functions", bits(functions, MOTIF_FUNCTIONS),
          {"move", "minimize", "close"})
    check("Motif hints' decorations", bits(decorations, MOTIF_DECORATIONS),
          {"border", "title", "menu", "minimize"})
    allowed = atoms(window.id, "_NET_WM_ALLOWED_ACTIONS")
    print("allowed actions:", " ".join(sorted(allowed)))
    for action in ("_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE"):
        check(f"{action} allowed", action in allowed, True)
    for action in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                   "_NET_WM_ACTION_MAXIMIZE_VERT"):
        check(f"{action} allowed", action in allowed, False)

    # Openbox lets every normal window go full screen, whatever its hints say; the window turns
    # such a request down, as it does a maximise request from a window manager that allows it.
    geometry = window.client_geometry()
    for request in (["_NET_WM_STATE_FULLSCREEN"],
                    ["_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT"]):
        send_client_message(window.id, "_NET_WM_STATE", [1, *request, 0] + [0] * (2 - len(request)))
        time.sleep(SETTLE)
        wait_for(f"window state after asking for {request}",
                 lambda: atoms(window.id, "_NET_WM_STATE") & set(request), set(), settle=SETTLE)
        wait_for(f"client area after asking for {request}", window.client_geometry, geometry,
                 settle=SETTLE)

    # Minimising works, and the window comes back from it.
    send_client_message(window.id, "WM_CHANGE_STATE", [3])  # IconicState
    wait_for("window minimised", lambda: "_NET_WM_STATE_HIDDEN" in atoms(window.id,
                                                                          "_NET_WM_STATE"), True)
    run("xdotool", "windowactivate", "--sync", str(window.id))
    wait_for("window restored", lambda: "_NET_WM_STATE_HIDDEN" in atoms(window.id,
                                                                         "_NET_WM_STATE"), False)
    window.check_running()

    # Close as the frame's close button does: the window manager asks the window to close.
    send_client_message(window.id, "_NET_CLOSE_WINDOW", [0, 2])
    try:
        status = window.process.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("phonatlas still runs after openbox closed its window") from None
    check("exit status after closing the window", status, 0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--desktop-entry", required=True)
    options = parser.parse_args()
    if not shutil.which("openbox"):
        print("FAILED: openbox is not installed (scripts/install-deps.sh installs it)",
              file=sys.stderr)
        sys.exit(1)
    manager = window = None
    try:
        manager = start_window_manager()
        window = Window(options.program)
        test_openbox(window, options)
    except (Failure, subprocess.TimeoutExpired) as error:
        print(f"FAILED: openbox: {error}", file=sys.stderr)
        sys.exit(1)
    finally:
        if window:
            window.kill()
        if manager:
            manager.terminate()
            manager.wait()
    print("passed: openbox")


if __name__ == "__main__":
    main()
