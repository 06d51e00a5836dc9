# SPDX-License-Identifier: MIT
"""The window under the settings with which users set up their desktops: how large it is drawn,
and in which language.

Usage: desktop_settings_test.py scale_pairs --program PATH --layout-program PATH
       desktop_settings_test.py right_to_left --program PATH

Runs inside a private X server (at 96 dpi) and session bus (xvfb_session.sh), as the end-to-end
cases do, and reuses their helpers (tests/contract). Each window is started afresh and read back
from the X server, pixel for pixel, once it has stopped changing.

scale_pairs: KDE Plasma gives programs a text resolution (Xft.dpi) and a factor for each screen
(QT_SCREEN_SCALE_FACTORS), both for the same scale: 144 and 1.5 at 150 %. Under the pair the
window is the one that the text resolution alone gives, pixel for pixel: scaled once, not twice;
where Qt's rounding is set to pass fractions (QT_SCALE_FACTOR_ROUNDING_POLICY), about as large.
Under the screen's factor alone, and under QT_SCALE_FACTOR, it is as large and shows the same
magnifier, at the desktop's icon size for that scale.

right_to_left: under an Arabic or a Hebrew locale, whose translation of Qt's texts turns Qt to
right-to-left, the window is pixel for pixel the one under C.UTF-8, at start, focused, and with
a code typed into the box; Qt's own texts (the box's context menu) are still translated. The
locales are made for the test (localedef), in a folder of its own.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

from facts import Facts
from pixels import screen_pixels
from support import TIMEOUT, Failure, check, run, scaled
from x11 import client_rect, send_close_request

STEADY = 0.3  # seconds the window's pixels must stay the same to count as drawn
# KDE's scales of 100, 125, 150 and 200 %.
SCALES = [1, 1.25, 1.5, 2]
RIGHT_TO_LEFT_LOCALES = ["ar_EG", "he_IL"]
TYPED = "+44"
MENU = "the box's context menu"


def drawn_pixels(rect, unlike=None):
    """The screen's pixels in the rectangle (x, y, width, height) once the window has drawn them
    and they hold: not all of one colour (a window that Qt has not drawn yet shows what lies
    beneath it, the X server's black), unlike `unlike` where given (the picture before an
    action), and the same in two reads STEADY seconds apart."""
    deadline = time.monotonic() + TIMEOUT
    last = None
    while True:
        now = screen_pixels(*rect)
        if now == last and len({p for row in now for p in row}) > 1 and now != unlike:
            return now
        if time.monotonic() > deadline:
            raise Failure("the window did not settle on a new picture")
        last = now
        time.sleep(STEADY)


def crop(pixels, rect):
    x, y, width, height = rect
    return [row[x:x + width] for row in pixels[y:y + height]]


class StartedWindow:
    """The program started with the settings given, and its window on the X server; killed, if
    it still runs, when the `with` block ends."""

    def __init__(self, program, settings):
        # Only the settings the test gives: none of the desktop's the test runs on.
        environment = {k: v for k, v in os.environ.items()
                       if k not in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "LANGUAGE")
                       and not k.startswith("LC_")}
        self.process = subprocess.Popen([program], env={**environment, **settings},
                                        stdout=subprocess.DEVNULL)
        try:
            found = run("xdotool", "search", "--all", "--sync", "--onlyvisible", "--pid",
                        str(self.process.pid), "--name", "^Phonatlas$")
        except BaseException:
            self.kill()
            raise
        self.id = int(found.split()[0])

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        self.kill()

    def size(self):
        return client_rect(self.id)[2:]

    def rect(self, rect=None):
        """Where the client area, or `rect` in it, is on the screen."""
        x, y, width, height = client_rect(self.id)
        return (x + rect[0], y + rect[1], rect[2], rect[3]) if rect else (x, y, width, height)

    def pixels(self, unlike=None):
        """The client area's pixels once drawn (drawn_pixels)."""
        return drawn_pixels(self.rect(), unlike)

    def wait_for_pixels(self, what, expected, rect=None):
        """Waits until the client area, or `rect` in it, shows exactly the pixels expected."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            now = screen_pixels(*self.rect(rect))
            if now == expected:
                return
            if time.monotonic() > deadline:
                check_same_pixels(what, now, expected)
            time.sleep(STEADY / 3)

    def close(self):
        send_close_request(self.id)
        check("exit status after its window was closed", self.process.wait(timeout=TIMEOUT), 0)

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def check_same_pixels(what, got, expected):
    if len(got) != len(expected) or len(got[0]) != len(expected[0]):
        raise Failure(f"{what}: {len(got[0])}x{len(got)} pixels, not "
                      f"{len(expected[0])}x{len(expected)}")
    differing = sum(a != b for got_row, row in zip(got, expected) for a, b in zip(got_row, row))
    if differing:
        raise Failure(f"{what}: {differing} pixels differ")


def set_text_resolution(dpi):
    """Sets the desktop's text resolution as desktops do on X: the Xft.dpi resource."""
    subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {dpi}\n", text=True, check=True,
                   timeout=TIMEOUT)


def screen_name():
    """The X screen's output, as RandR names it, which QT_SCREEN_SCALE_FACTORS names it by."""
    names = re.findall(r"^(\S+) connected", run("xrandr", "--query"), re.M)
    if not names:
        raise Failure("the X server names no connected output (xrandr)")
    return names[0]


def picture_rect(layout, size):
    """Where the magnifier stands in a client area of that size: the design's place, scaled as
    the window's scaling rule scales it, by the text height over 13 that gives the width."""
    design = layout["designTextHeight"]
    heights = [h for h in range(1, 8 * design) if scaled(layout["client"][0], h, design) == size[0]]
    if not heights:
        raise Failure(f"client area {size} is no scaling of {layout['client']}")
    return [scaled(v, heights[0], design) for v in layout["image"]]


def check_scaled(what, size, layout, scale):
    """The window's client area grows by the scale, within half a step of the rule's 1/13."""
    for got, designed in zip(size, layout["client"]):
        if abs(got / designed - scale) > 0.5 / layout["designTextHeight"] + 0.01:
            raise Failure(f"{what}: client area {size}, not {layout['client']} scaled by {scale}")


def test_scale_pairs(options):
    layout = Facts(lambda program: subprocess.run([program], capture_output=True, check=True,
                                                  timeout=TIMEOUT).stdout,
                   options.layout_program).layout
    screen = screen_name()
    for scale in SCALES:
        dpi = round(96 * scale)
        factor = f"{scale:g}"
        screen_factor = f"{screen}={factor};"
        set_text_resolution(dpi)
        with StartedWindow(options.program, {}) as window:
            size = window.size()
            expected = window.pixels()
            window.close()
        picture = picture_rect(layout, size)
        check_scaled(f"Xft.dpi {dpi}", size, layout, scale)

        pair = f"Xft.dpi {dpi} with QT_SCREEN_SCALE_FACTORS={screen_factor}"
        with StartedWindow(options.program, {"QT_SCREEN_SCALE_FACTORS": screen_factor}) as window:
            check(f"client area under {pair}", window.size(), size)
            window.wait_for_pixels(f"the window under {pair}, against Xft.dpi {dpi} alone",
                                   expected)
            window.close()
        # Where Qt is told to draw fractions itself, it draws the pair's scale, and the window
        # adds nothing to it.
        with StartedWindow(options.program, {"QT_SCREEN_SCALE_FACTORS": screen_factor,
                                             "QT_SCALE_FACTOR_ROUNDING_POLICY": "PassThrough"}
                           ) as window:
            check_scaled(f"{pair} and Qt's rounding passing fractions", window.size(), layout,
                         scale)
            window.close()

        set_text_resolution(96)
        for variable, value in (("QT_SCREEN_SCALE_FACTORS", screen_factor),
                                ("QT_SCALE_FACTOR", factor)):
            setting = f"{variable}={value}"
            with StartedWindow(options.program, {variable: value}) as window:
                check(f"client area under {setting}", window.size(), size)
                window.wait_for_pixels(f"the magnifier under {setting}, against Xft.dpi {dpi}",
                                       crop(expected, picture), picture)
                window.close()
        print(f"{factor}: client area {size[0]}x{size[1]} under Xft.dpi {dpi}, the screen's "
              f"factor, QT_SCALE_FACTOR and the pair")


def make_locales(folder):
    """Makes the right-to-left locales in the folder, which few systems install, for LOCPATH."""
    for name in RIGHT_TO_LEFT_LOCALES:
        made = subprocess.run(["localedef", "-i", name, "-f", "UTF-8",
                               os.path.join(folder, f"{name}.UTF-8")],
                              capture_output=True, text=True, timeout=TIMEOUT)
        if made.returncode != 0:
            raise Failure(f"localedef could not make {name}.UTF-8 (the locales package holds "
                          f"its sources): {made.stdout}{made.stderr}")


def window_in_language(program, locale, folder, expected=None):
    """The window at start, focused, and with a code typed into the box; and the box's context
    menu, as the screen shows it below and right of the pointer. Given the pictures `expected`,
    waits at each step for the window to show the same."""
    with StartedWindow(program, {"LOCPATH": folder, "LANG": locale, "LC_ALL": locale}) as window:
        seen = {}

        def step(what, unlike=None):
            if expected:
                window.wait_for_pixels(f"the window {what} under {locale}", expected[what])
                seen[what] = expected[what]
            else:
                seen[what] = window.pixels(unlike)
            return seen[what]

        before = step("at start")
        run("xdotool", "windowfocus", "--sync", str(window.id))
        before = step("focused", before)
        run("xdotool", "key", "Tab")
        run("xdotool", "type", "--delay", "40", TYPED)
        step(f"with {TYPED} typed", before)
        menu = window.rect((120, 30, 200, 150))
        before = screen_pixels(*menu)
        run("xdotool", "mousemove", str(menu[0]), str(menu[1]), "click", "3")
        seen[MENU] = drawn_pixels(menu, before)
        run("xdotool", "key", "Escape")
        window.close()
    return seen


def test_right_to_left(options):
    with tempfile.TemporaryDirectory() as folder:
        make_locales(folder)
        expected = window_in_language(options.program, "C.UTF-8", folder)
        for name in RIGHT_TO_LEFT_LOCALES:
            locale = f"{name}.UTF-8"
            seen = window_in_language(options.program, locale, folder, expected)
            if seen[MENU] == expected[MENU]:
                raise Failure(f"the box's context menu under {locale} is the English one: Qt's "
                              f"translations are not in use (qt6-translations-l10n)")
            print(f"{locale}: the window as under C.UTF-8, Qt's context menu translated")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=["scale_pairs", "right_to_left"])
    parser.add_argument("--program", required=True)
    parser.add_argument("--layout-program")
    options = parser.parse_args()
    try:
        if options.case == "scale_pairs":
            test_scale_pairs(options)
        else:
            test_right_to_left(options)
    except (Failure, subprocess.TimeoutExpired, subprocess.CalledProcessError) as error:
        print(f"FAILED: {options.case}: {error}", file=sys.stderr)
        sys.exit(1)
    print(f"passed: {options.case}")


if __name__ == "__main__":
    main()
