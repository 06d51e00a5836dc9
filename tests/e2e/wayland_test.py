"""The window on Wayland: the real program in weston, driven and read back as on X.

Usage: wayland_test.py nested --program PATH --about-url URL [--screenshot FILE]
       wayland_test.py headless --program PATH

Runs inside a private X server and session bus (xvfb_session.sh). Weston runs nested in the X
server (its X11 back end), on an output exactly as large as the window with its title bar, so
that weston places the window at the output's corner: xdotool types and clicks on the outer X
window, weston passes that on to the program over Wayland, and the accessibility tree (AT-SPI)
reads the program back as window_test.py does on X. Qt draws the title bar itself there.

The headless case runs weston without any display (its headless back end, drawing with pixman),
as on a server: the window starts, the accessibility tree shows its start state, and weston's
own screenshot tool (which needs weston's --debug) takes a picture of it.

Where weston cannot start, the test is skipped (exit status 77).
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

from window_test import (PLACEHOLDER, TIMEOUT, Failure, Window, check, expect_row, links_made,
                         read_lines, run, states, wait_for)

# Qt's own title bar on Wayland adds 3 pixels left, right and below and 30 above the client area.
FRAME = (3, 30, 3, 3)
CLIENT = (261, 260)
OUTPUT = (CLIENT[0] + FRAME[0] + FRAME[2], CLIENT[1] + FRAME[1] + FRAME[3])
CLOSE_BUTTON = (OUTPUT[0] - 8 - 9, 15)  # the title bar's right-most button, its centre
SKIP = 77


class WaylandWindow(Window):
    """The program on Wayland: found through the accessibility tree alone, since Wayland tells
    other programs nothing about its windows."""

    def find_window(self):
        pass


def start_weston(runtime_dir, socket, headless=False):
    """Starts weston in the X server, or headless; None where it cannot start."""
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
         f"--width={OUTPUT[0]}", f"--height={OUTPUT[1]}", f"--config={config}"],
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

    # The credit link, clicked: the window stands at the output's top-left corner.
    x, y = FRAME[0] + 8 + 20, FRAME[1] + 225 + 6
    run("xdotool", "mousemove", "--window", outer, str(x), str(y), "click", "1")
    wait_for("pages opened", lambda: read_lines(options.opened_record), [links_made(options.links_program)[1]])
    check("search box keeps the keyboard", "focused" in states(window.box), True)

    # The title bar's close button ends the program with status 0.
    run("xdotool", "mousemove", "--window", outer, *map(str, CLOSE_BUTTON), "click", "1")
    try:
        status = window.process.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("phonatlas still runs after its close button was clicked") from None
    check("exit status after closing the window", status, 0)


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
                                int.from_bytes(header[20:24], "big")), OUTPUT)
    if options.screenshot:
        shutil.copyfile(taken[0], options.screenshot)
    window.check_running()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=["nested", "headless"])
    parser.add_argument("--program", required=True)
    parser.add_argument("--links-program")
    parser.add_argument("--screenshot")
    options = parser.parse_args()
    if not shutil.which("weston"):
        print("FAILED: weston is not installed (scripts/install-deps.sh installs it)",
              file=sys.stderr)
        sys.exit(1)

    weston = window = None
    with tempfile.TemporaryDirectory() as runtime_dir:
        os.chmod(runtime_dir, 0o700)
        # The program opens web pages through xdg-open: this one records them instead.
        options.opened_record = os.path.join(runtime_dir, "opened")
        open(options.opened_record, "w").close()
        opener = os.path.join(runtime_dir, "xdg-open")
        with open(opener, "w") as script:
            script.write(f'#!/bin/sh\n[ $# -eq 1 ] && printf "%s\\n" "$1" >> '
                         f'"{options.opened_record}"\n')
        os.chmod(opener, 0o755)
        try:
            headless = options.case == "headless"
            started = start_weston(runtime_dir, "wayland-phonatlas", headless)
            if started is None:
                print("SKIPPED: weston could not start here", file=sys.stderr)
                sys.exit(SKIP)
            weston, outer = started
            environment = {k: v for k, v in os.environ.items()
                           if k not in ("BROWSER", "DEFAULT_BROWSER")}
            environment.update(XDG_RUNTIME_DIR=runtime_dir, WAYLAND_DISPLAY="wayland-phonatlas",
                               QT_QPA_PLATFORM="wayland",
                               PATH=runtime_dir + os.pathsep + environment.get("PATH", ""))
            window = WaylandWindow(options.program, environment=environment)
            if headless:
                test_headless(window, options, runtime_dir, environment)
            else:
                test_wayland(window, options, outer)
        except (Failure, subprocess.TimeoutExpired) as error:
            print(f"FAILED: wayland {options.case}: {error}", file=sys.stderr)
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
