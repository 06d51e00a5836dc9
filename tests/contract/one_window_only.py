# SPDX-License-Identifier: MIT
"""Cases that only one of the windows can be held to, each with the reason the other cannot."""

import os
import subprocess

from cases import Test, expect_row, wait
from searches import SPECIAL_ROWS
from support import TIMEOUT, Failure, check, run
from x11 import client_rect, send_close_request

TESTS = {
    # Only Windows has an ANSI code page; the Qt window never passes the table's text through
    # the locale's encoding.
    "code_page": Test("code_page", {"windows": []}),
    # QT_SCREEN_SCALE_FACTORS and QT_SCALE_FACTOR are Qt's own settings; the Windows window takes
    # its scale from the system's resolution alone.
    "screen_scale_factors": Test("screen_scale_factors", {"qt": []}, cost=22),
}

CYRILLIC_CODE_PAGE = 1251


def case_code_page(window, facts, scale):
    """Under a Russian ANSI code page the list still shows the table's own letters, and typed
    accented letters still find their rows."""
    check("ANSI code page", window.inspector.ask("acp")["acp"], CYRILLIC_CODE_PAGE)
    for row, cells in SPECIAL_ROWS.items():
        check(f"row {row}", window.cells(row), cells)
    edit = window.rect("edit")
    window.click_at(edit[0] + edit[2] // 2, edit[1] + edit[3] // 2)
    wait(window, "the cleared box", window.box_text, "")
    window.type("CÔ")
    expect_row(window, "row for CÔ", 55)


# Hostile scale factor settings and the factor a plain Qt window takes from each on this one
# screen. Qt counts only the QT_SCREEN_SCALE_FACTORS entries it takes, and ignores a name no
# screen has. For an infinite factor, and for a QT_SCALE_FACTOR that is not a number or not above
# 0, Qt shows no window at all; the program shows its window unscaled.
SCALE_FACTORS = [
    ("QT_SCREEN_SCALE_FACTORS", "x;1.5", 1.5),
    ("QT_SCREEN_SCALE_FACTORS", ";1.5", 1.5),
    ("QT_SCREEN_SCALE_FACTORS", "=2.5", 1),
    ("QT_SCREEN_SCALE_FACTORS", "=;;x=;=inf;a=1e400", 1),
    ("QT_SCREEN_SCALE_FACTORS", "inf", 1),
    ("QT_SCREEN_SCALE_FACTORS", "0", 1),
    ("QT_SCREEN_SCALE_FACTORS", "-1", 1),
    ("QT_SCREEN_SCALE_FACTORS", "nan", 1),
    ("QT_SCALE_FACTOR", "nan", 1),
    ("QT_SCALE_FACTOR", "0", 1),
    ("QT_SCALE_FACTOR", "inf", 1),
]


def case_screen_scale_factors(window, facts, scale):
    """A window for every scale factor setting, scaled as a plain Qt window is, within the
    window's own scaling rule; no size that is not a number reaches a font."""
    program = window.process.args[0]
    client = facts.layout["client"]
    text_height = facts.layout["designTextHeight"]
    for variable, value, factor in SCALE_FACTORS:
        setting = f"{variable}={value!r}"
        process = subprocess.Popen([program], env=dict(os.environ, **{variable: value}),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        try:
            try:
                found = run("xdotool", "search", "--all", "--sync", "--onlyvisible", "--pid",
                            str(process.pid), "--name", "^Phonatlas$")
            except subprocess.TimeoutExpired:
                raise Failure(f"no window for {setting}") from None
            window_id = int(found.split()[0])
            size = client_rect(window_id)[2:]
            # The window's rule scales by a whole text height over 13, so it may differ from
            # the factor by up to half a step of 1/13 either way.
            for got, designed in zip(size, client):
                if abs(got / designed - factor) > 0.5 / text_height + 0.01:
                    raise Failure(f"{setting}: client area {size}, "
                                  f"not {designed} scaled by {factor}")
            send_close_request(window_id)
            check(f"exit status with {setting}", process.wait(timeout=TIMEOUT), 0)
            errors = process.stderr.read()
            if "Pixel size" in errors:
                raise Failure(f"{setting}: {errors.strip()}")
            print(f"{setting}: client area {size[0]}x{size[1]}")
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()


CASES = {"code_page": case_code_page,
         "screen_scale_factors": case_screen_scale_factors}
