# SPDX-License-Identifier: MIT
"""Runs one end-to-end test against one real window, or lists the tests of a window.

Usage: run_contract.py qt TEST --program PATH [--failing-program PATH] --layout-program PATH
                       [--table-program PATH] [--links-program PATH] [--scale 1|2|dpi]
                       [--xft-dpi N] [--pixel-ratio N] [--scheme NAME] [--program-arg=ARG...]
                       [--again-with-arguments=ARG...]
       run_contract.py windows TEST --wine-run SCRIPT --wine-dir DIR --program EXE
                       [--failing-program EXE] --inspector EXE --layout-program EXE
                       [--table-program EXE] [--links-program EXE] [--dpi N] [--scheme NAME]
                       [--program-arg=ARG...] [--again-with-arguments=ARG...]
       run_contract.py --list qt|windows

A test is one of the cases, with its options (cases.tests()); options given here are added to
them. --list prints the tests that the window runs, one a line: the test's name, the resolution
of the X server it runs in (for the Qt window) and its cost, for CTest to register.

The Qt window runs inside a private X server and session bus (tests/e2e/xvfb_session.sh); the
Windows window in the build tree's Wine session (tests/wine/). The helper programs print what
the program's own code says (layout, table, links): natively for Qt, under Wine for Windows.
Each run starts the program afresh (the program with one failing handler for the error box's
case) and, unless the case closed it itself, ends by closing its window, which must end the
program with status 0. With --again-with-arguments, a case that passed runs once more in the
same session, the program started with those arguments instead (which it must ignore).
"""

import argparse
import os
import subprocess
import sys
import tempfile

import cases
import one_window_only
import schemes
from facts import Facts
from searches import typed_texts
from support import TIMEOUT, Failure, check, map_letters, scaled
from x11 import recording_opener

# Cases that need a window manager on X, where it owns the frame: it minimises and restores
# the window, opens its system menu on Alt+Space, closes it on Alt+F4, and keeps a dialog above
# the window it belongs to. Under Wine with no window manager, Wine draws the frame and does all
# of that itself.
UNDER_WINDOW_MANAGER = {"minimise_restore", "system_menu", "close_keys", "error_box"}

ALL_CASES = {**cases.CASES, **one_window_only.CASES}


def qt_scale(kind, client, layout):
    """How the window's pixels at 96 dpi become device pixels, given its client size."""
    if kind == "1":
        return lambda values: tuple(values)
    if kind == "2":
        return lambda values: tuple(2 * v for v in values)
    # Another resolution: the scaling rule scales every place and size by the text height it
    # measures over 13, in whole pixels; find that height from the client width.
    design = layout["designTextHeight"]
    heights = [h for h in range(design + 1, 4 * design)
               if scaled(layout["client"][0], h, design) == client[0]]
    if not heights:
        raise Failure(f"client area {client} is no scaling of {layout['client']} by a text "
                      f"height / {design}")
    return lambda values: tuple(scaled(v, heights[0], design) for v in values)


def windows_scale(window, dpi, layout):
    """At another resolution the window font grows with it, and everything scales by the height
    of "0" in it against the design's."""
    if dpi == layout["designPixelsPerInch"]:
        return lambda values: tuple(values)
    font = scaled(layout["windowFontHeight"], dpi, layout["designPixelsPerInch"])
    measured = window.inspector.ask(f"zero {font}")
    check("window font", measured["face"], layout["fontFace"])
    height = measured["height"]
    return lambda values: tuple(scaled(v, height, layout["designTextHeight"]) for v in values)


def run_qt(options, environment):
    import qt_window
    from x11 import WindowManager

    facts = Facts(lambda program: subprocess.run([program], capture_output=True, check=True,
                                                 timeout=TIMEOUT).stdout,
                  options.layout_program, options.table_program, options.links_program)
    if options.xft_dpi:
        # Qt on X reads the desktop's text resolution from the Xft.dpi resource.
        subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {options.xft_dpi}\n", text=True,
                       check=True, timeout=TIMEOUT)
    manager = WindowManager() if options.case in UNDER_WINDOW_MANAGER else None
    listeners = qt_window.ANNOUNCEMENTS if options.case == "announcements" else ()
    window = None
    try:
        window = qt_window.Window(options.program, listeners, environment, options.program_arg,
                                  pixel_ratio=options.pixel_ratio)
        window.window_manager = manager
        return window, facts, qt_scale(options.scale, window.client_size(), facts.layout)
    except BaseException:
        if window:
            window.kill()
        if manager:
            manager.stop()
        raise


def run_windows(options, environment, undo, scratch):
    import wine_window

    session = wine_window.Session(options.wine_run, options.wine_dir, environment)
    facts = Facts(session.run, options.layout_program, options.table_program,
                  options.links_program)
    if options.dpi != 96:
        session.reg("add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                    "/d", str(options.dpi), "/f")
        undo.append(lambda: session.reg("add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                                        "/t", "REG_DWORD", "/d", "96", "/f"))
    if options.scheme:
        undo.append(schemes.set_windows_colours(session, options.scheme, scratch))
    window = wine_window.Window(session, options.program, options.inspector,
                                options.program_arg)
    window.window_manager = None
    return window, facts, windows_scale(window, options.dpi, facts.layout)


def list_tests(platform):
    for name, test in cases.tests().items():
        if platform in test.options:
            print(name, test.x_dpi, test.cost)
    return 0


def main():
    if sys.argv[1:2] == ["--list"]:
        return list_tests(sys.argv[2])
    tests = cases.tests()
    parser = argparse.ArgumentParser()
    parser.add_argument("platform", choices=["qt", "windows"])
    parser.add_argument("test", choices=tests)
    parser.add_argument("--program", required=True)
    parser.add_argument("--failing-program",
                        help="the program with one handler that fails, for the error box's case")
    parser.add_argument("--layout-program", required=True)
    parser.add_argument("--table-program")
    parser.add_argument("--links-program")
    parser.add_argument("--scheme", choices=schemes.SCHEMES)
    parser.add_argument("--program-arg", action="append", default=[],
                        help="an argument to start the program with (=-VALUE for an option)")
    parser.add_argument("--again-with-arguments", action="append", default=[],
                        help="an argument of a second start of the program (=-VALUE for an "
                             "option), held to the same case")
    parser.add_argument("--scale", choices=["1", "2", "dpi"], default="1")
    parser.add_argument("--xft-dpi", type=int)
    parser.add_argument("--pixel-ratio", type=int, help="device pixels per pixel, if not 1")
    parser.add_argument("--wine-run")
    parser.add_argument("--wine-dir")
    parser.add_argument("--inspector")
    parser.add_argument("--dpi", type=int, default=96)
    named, _ = parser.parse_known_args()
    test = tests[named.test]
    if named.platform not in test.options:
        parser.error(f"{named.test} runs against the {' and '.join(test.options)} window only")
    # The test's own options first, so that those given here add to them or replace them.
    options = parser.parse_args([*test.options[named.platform], *sys.argv[1:]])
    options.case = test.case
    if test.failing_program:
        if not options.failing_program:
            parser.error(f"{named.test} runs against the program given by --failing-program")
        options.program = options.failing_program
    options.pixel_ratio = options.pixel_ratio or (2 if options.scale == "2" else 1)

    if options.platform == "qt":
        # Twice the pixels through Qt's own factor; never the user's.
        os.environ["QT_SCALE_FACTOR"] = "2" if options.scale == "2" else "1"
    if options.platform == "windows":
        with open(os.path.join(os.path.realpath(options.wine_dir), "display"),
                  encoding="utf-8") as display:
            os.environ["DISPLAY"] = display.read().strip()
    map_letters(typed_texts())
    status = run_case(options, options.program_arg)
    if status == 0 and options.again_with_arguments:
        status = run_case(options, options.again_with_arguments)
    return status


def russian_locale(folder):
    """Makes the Russian UTF-8 locale in the folder, which few systems install, and returns the
    folder, for LOCPATH."""
    made = subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8",
                           os.path.join(folder, "ru_RU.UTF-8")],
                          capture_output=True, text=True, timeout=TIMEOUT)
    if made.returncode != 0:
        raise Failure(f"localedef could not make the Russian locale: {made.stdout}{made.stderr}")
    return folder


def run_case(options, arguments):
    """Starts the window with the arguments and holds it to the case; 0 when it passes."""
    options.program_arg = arguments
    undo = []
    window = None
    with tempfile.TemporaryDirectory() as scratch:
        opened_record, environment = recording_opener(scratch)
        if options.case == "code_page":
            environment.update(LOCPATH=russian_locale(scratch), LANG="ru_RU.UTF-8",
                               LC_ALL="ru_RU.UTF-8")
        if options.scheme and options.platform == "qt":
            environment.update(schemes.kde_environment(options.scheme, scratch))
        try:
            if options.platform == "qt":
                window, facts, scale = run_qt(options, environment)
            else:
                window, facts, scale = run_windows(options, environment, undo, scratch)
            window.opened_record = opened_record
            window.scheme_background = (schemes.SCHEMES[options.scheme]["window"]
                                        if options.scheme else None)
            if ALL_CASES[options.case](window, facts, scale) != "closed":
                window.check_running()
                window.close()
        except (Failure, subprocess.TimeoutExpired, subprocess.CalledProcessError) as error:
            print(f"FAILED: {options.platform} {options.case} {' '.join(arguments)}: {error}",
                  file=sys.stderr)
            return 1
        finally:
            if window:
                window.kill()
                if window.window_manager:
                    window.window_manager.stop()
            for step in reversed(undo):
                step()
    print(f"passed: {options.platform} {options.case} {' '.join(arguments)}".rstrip())
    return 0


if __name__ == "__main__":
    sys.exit(main())
