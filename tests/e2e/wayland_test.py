# SPDX-License-Identifier: MIT
"""The window on Wayland: the real program in weston, driven and read back as on X.

Usage: wayland_test.py nested --program PATH --about-url URL [--screenshot FILE]
       wayland_test.py headless --program PATH
       wayland_test.py program --program PATH

Runs inside a private X server and session bus (xvfb_session.sh). Weston runs nested in the X
server (its X11 back end), on an output exactly as large as the window with its title bar, so
that weston places the window at the output's corner: xdotool types and clicks on the outer X
window, weston passes that on to the program over Wayland, and the accessibility tree (AT-SPI)
reads the program back as the end-to-end cases do on X (tests/contract). Weston leaves the title bar to the program.

The program runs with WAYLAND_DEBUG=client, which logs every request it sends the compositor:
the test reads from that log the size the window gives for itself and what its title bar asks
for (a move, a minimise; never a maximise or a resize).

The headless case runs weston without any display (its headless back end, drawing with pixman),
as on a server: the window starts, the accessibility tree shows its start state, and weston's
own screenshot tool (which needs weston's --debug) takes a picture of it.

The program case runs PATH, a Qt test program, in a headless weston on Qt's Wayland platform
and passes its exit status on: for what only a test inside the program can reach (the error box).

Where weston cannot start, the test is skipped (exit status 77).
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from facts import PLACEHOLDER, Facts
from qt_window import Window, expect_row, run_native, states, wait_for
from support import TIMEOUT, Failure, check, read_lines, run
from x11 import recording_opener

HOLD = 1.5  # seconds a key is held; X starts repeating after 0.66

# The window's own title bar stands above the client area, as high as the style's title bar for
# the window's 13-pixel text (Fusion's, here): the whole window is its surface, with no margins.
TITLE_BAR = 24
SKIP = 77


def surface_size(layout):
    """The window's whole surface: the title bar above the client area of the layout."""
    width, height = layout["client"]
    return (width, TITLE_BAR + height)


def requests(log_file, name):
    """The arguments of every `name` request in the program's Wayland log, oldest first."""
    with open(log_file, encoding="utf-8", errors="replace") as log:
        return [tuple(part.strip() for part in found.split(","))
                for found in re.findall(rf"-> xdg_\w+@\d+\.{name}\(([^)]*)\)", log.read())]


def check_size_given(log_file, output):
    """The window gives the compositor one size: its whole surface, as smallest, largest and
    window size alike, so that no compositor offers to change it."""
    size = tuple(map(str, output))
    wait_for("window geometry sent", lambda: requests(log_file, "set_window_geometry")[-1:],
             [("0", "0", *size)])
    check("smallest size sent", requests(log_file, "set_min_size")[-1:], [size])
    check("largest size sent", requests(log_file, "set_max_size")[-1:], [size])


def title_bar_button(window, name):
    """The title bar's button of that name: its accessible object and its centre in the window."""
    bars = [c for (role, _), c in window.controls.items() if role == pyatspi.ROLE_PANEL]
    check("title bars", len(bars), 1)
    buttons = {button.name: button for button in bars[0]}
    check("title bar's buttons", sorted(buttons), ["Close", "Minimise"])
    extents = buttons[name].queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return buttons[name], (extents.x + extents.width // 2, extents.y + extents.height // 2)


class WaylandWindow(Window):
    """The program on Wayland: found through the accessibility tree alone, since Wayland tells
    other programs nothing about its windows."""

    def find_window(self):
        pass


def start_weston(runtime_dir, socket, output, headless=False):
    """Starts weston in the X server, or headless, with an output of the size given; None where
    it cannot start."""
    config = os.path.join(runtime_dir, "weston.ini")
    with open(config, "w") as ini:
        # No panel, no on-screen keyboard, no screen blanking: nothing but the window.
        ini.write("[core]\nidle-time=0\n[shell]\npanel-position=none\n"
                  "[input-method]\npath=/bin/true\n")
    log = open(os.path.join(runtime_dir, "weston.log"), "w")
    backend = ["--backend=headless-backend.so", "--debug"] if headless else [
        "--backend=x11-backend.so"]
    weston = subprocess.Popen(
        ["weston", *backend, "--use-pixman", f"--socket={socket}",
         f"--width={output[0]}", f"--height={output[1]}", f"--config={config}"],
        stdout=log, stderr=subprocess.STDOUT, env=dict(os.environ, XDG_RUNTIME_DIR=runtime_dir))
    deadline = time.monotonic() + TIMEOUT
    while not os.path.exists(os.path.join(runtime_dir, socket)):
        if weston.poll() is not None or time.monotonic() > deadline:
            weston.kill()
            weston.wait()
            return None
        time.sleep(0.05)
    if headless:
        return weston, None
    outer = run("xdotool", "search", "--sync", "--class", "^Weston Compositor$").split()[0]
    return weston, outer


def test_wayland(window, options, outer):
    wait_for("search box at start", window.box_text, PLACEHOLDER)
    expect_row(window, "row at start", 1, "Afghanistan", "+93")
    wait_for("list focused at start", lambda: "focused" in states(window.list), True)

    # The keyboard: weston gives it to the newly shown window once its own X window has it.
    run("xdotool", "windowfocus", "--sync", outer)
    run("xdotool", "key", "Tab")
    wait_for("search box focused by Tab", lambda: "focused" in states(window.box), True)
    run("xdotool", "type", "ger")
    wait_for("search box after typing", window.box_text, "ger")
    expect_row(window, "row for 'ger'", 88, "Germany", "+49")

    if options.screenshot:
        run("import", "-window", outer, options.screenshot)

    # A held key searches once, when it is let go, while it repeats meanwhile: on Wayland Qt
    # makes the repeats itself.
    run("xset", "r", "on")
    run("xdotool", "keydown", "BackSpace")
    try:
        end = time.monotonic() + HOLD
        while time.monotonic() < end:
            rows = window.selection()[0]
            if rows != [88]:
                raise Failure(f"while BackSpace was held the selected rows became {rows}")
            time.sleep(0.02)
        text = window.box_text()
    finally:
        run("xdotool", "keyup", "BackSpace")
    if text != "":
        raise Failure(f"BackSpace did not repeat: the box holds {text!r}")
    expect_row(window, "row after BackSpace was released", 1, "Afghanistan", "+93")

    # The credit link, clicked near its caption's start: the window stands at the output's
    # top-left corner.
    left, top, width, height = options.facts.layout["credit"]
    x, y = left + min(20, width // 2), TITLE_BAR + top + height // 2
    run("xdotool", "mousemove", "--window", outer, str(x), str(y), "click", "1")
    wait_for("pages opened", lambda: read_lines(options.opened_record),
             [options.facts.links()[0][1]])
    check("search box keeps the keyboard", "focused" in states(window.box), True)

    check_size_given(options.log, options.output)
    # Pressed on its caption, the title bar hands the pointer to the compositor to move the
    # window; pressed twice it maximises nothing. Pressed at the window's corner, where a frame
    # offers resizing, nothing starts a resize.
    caption = (options.output[0] // 2, TITLE_BAR // 2)
    run("xdotool", "mousemove", "--window", outer, *map(str, caption), "click", "1")
    wait_for("move requests", lambda: len(requests(options.log, "move")), 1)
    run("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
    corner = (options.output[0] - 1, options.output[1] - 1)
    run("xdotool", "mousemove", "--window", outer, *map(str, corner), "mousedown", "1",
        "mousemove_relative", "--", "20", "20", "mouseup", "1")
    window.check_running()

    # The title bar's close button ends the program with status 0.
    _, close_button = title_bar_button(window, "Close")
    run("xdotool", "mousemove", "--window", outer, *map(str, close_button), "click", "1")
    try:
        status = window.process.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("phonatlas still runs after its close button was clicked") from None
    check("exit status after closing the window", status, 0)
    # Only now is the log complete, whatever the presses above asked for.
    check("maximise requests", requests(options.log, "set_maximized"), [])
    check("resize requests", requests(options.log, "resize"), [])
    check_size_given(options.log, options.output)


def test_headless(window, options, runtime_dir, environment):
    wait_for("search box at start", window.box_text, PLACEHOLDER)
    # A headless weston has no keyboard, so no window there is ever given the focus.
    expect_row(window, "row at start", 1, "Afghanistan", "+93")
    shots = os.path.join(runtime_dir, "shots")
    os.mkdir(shots)
    subprocess.run(["weston-screenshooter"], cwd=shots, env=environment, check=True,
                   timeout=TIMEOUT, capture_output=True)
    taken = [os.path.join(shots, name) for name in os.listdir(shots) if name.endswith(".png")]
    check("screenshots taken", len(taken), 1)
    with open(taken[0], "rb") as png:
        header = png.read(24)
    check("screenshot's size", (int.from_bytes(header[16:20], "big"),
                                int.from_bytes(header[20:24], "big")), options.output)
    if options.screenshot:
        shutil.copyfile(taken[0], options.screenshot)
    check_size_given(options.log, options.output)

    # Minimised, the window is gone from the screen; pressed here through the accessibility tree,
    # as a screen reader presses it, since a headless weston has no pointer.
    minimise, _ = title_bar_button(window, "Minimise")
    minimise.queryAction().doAction(0)
    wait_for("minimise requests", lambda: len(requests(options.log, "set_minimized")), 1)
    window.check_running()


def test_program(options, environment, runtime_dir):
    options.log = os.path.join(runtime_dir, "requests.log")
    with open(options.log, "w") as log:
        status = subprocess.run([options.program], env=dict(environment, WAYLAND_DEBUG="client"),
                                stderr=log, timeout=TIMEOUT * 2).returncode
    if status != 0:
        raise Failure(f"{options.program} ended with status {status}")
    # The error box is a child of the main window for the compositor too, which keeps it above
    # the window and places it on it.
    parents = [arguments for arguments in requests(options.log, "set_parent")
               if arguments != ("nil",)]
    if not parents:
        raise Failure("the error box was never made a child of the main window (set_parent)")


def print_program_messages(log):
    """Prints what the program wrote to its error stream, without the Wayland requests that the
    log also holds (each of those begins with a timestamp in brackets)."""
    if not log or not os.path.exists(log):
        return
    with open(log, errors="replace") as lines:
        messages = [line for line in lines if not line.startswith("[")]
    if messages:
        print("the program wrote:", file=sys.stderr)
        sys.stderr.writelines(messages[-400:])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=["nested", "headless", "program"])
    parser.add_argument("--program", required=True)
    parser.add_argument("--layout-program", required=True)
    parser.add_argument("--links-program")
    parser.add_argument("--screenshot")
    options = parser.parse_args()
    options.facts = Facts(run_native, options.layout_program, links_program=options.links_program)
    options.output = surface_size(options.facts.layout)
    if not shutil.which("weston"):
        print("FAILED: weston is not installed (scripts/install-deps.sh installs it)",
              file=sys.stderr)
        sys.exit(1)

    weston = window = None
    with tempfile.TemporaryDirectory() as runtime_dir:
        os.chmod(runtime_dir, 0o700)
        options.opened_record, environment = recording_opener(runtime_dir)
        try:
            headless = options.case != "nested"
            started = start_weston(runtime_dir, "wayland-phonatlas", options.output, headless)
            if started is None:
                print("SKIPPED: weston could not start here", file=sys.stderr)
                sys.exit(SKIP)
            weston, outer = started
            environment.update(XDG_RUNTIME_DIR=runtime_dir, WAYLAND_DISPLAY="wayland-phonatlas",
                               QT_QPA_PLATFORM="wayland")
            if options.case == "program":
                test_program(options, environment, runtime_dir)
            else:
                environment.update(WAYLAND_DEBUG="client")
                options.log = os.path.join(runtime_dir, "requests.log")
                with open(options.log, "w") as log:
                    window = WaylandWindow(options.program, environment=environment, stderr=log)
                if headless:
                    test_headless(window, options, runtime_dir, environment)
                else:
                    test_wayland(window, options, outer)
        except (Failure, subprocess.TimeoutExpired) as error:
            print(f"FAILED: wayland {options.case}: {error}", file=sys.stderr)
            print_program_messages(getattr(options, "log", None))
            sys.exit(1)
        finally:
            if window:
                window.kill()
            if weston:
                weston.terminate()
                weston.wait()
    print(f"passed: wayland {options.case}")


if __name__ == "__main__":
    main()
