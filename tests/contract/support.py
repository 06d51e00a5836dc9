# SPDX-License-Identifier: MIT
"""What every end-to-end case and driver needs: the failure, the check, the bounded poll."""

import subprocess
import time

TIMEOUT = 15.0  # seconds for any one thing to happen
SETTLE = 0.3  # seconds a reached state must hold, so that a late key release cannot hide


class Failure(Exception):
    pass


def shown(value, limit=300):
    """A value as a message shows it: its representation, cut short if long (a paste's text)."""
    text = repr(value)
    return text if len(text) <= limit else f"{text[:limit]}... ({len(text)} characters)"


def check(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: expected {shown(expected)}, got {shown(actual)}")


def run(*command, timeout=TIMEOUT):
    result = subprocess.run(command, capture_output=True, text=True, timeout=timeout)
    if result.returncode != 0:
        raise Failure(f"{' '.join(command)} failed: {result.stderr.strip()}")
    return result.stdout.strip()


def wait_for(what, read, expected, settle=0.0, timeout=TIMEOUT, pump=None):
    """Polls read() until it returns expected and keeps returning it for `settle` seconds.

    pump, if given, runs before each read: it delivers events that arrived meanwhile.
    """
    deadline = time.monotonic() + timeout
    since = None
    while True:
        if pump:
            pump()
        try:
            value = read()
        except Exception as error:  # the object is not there yet, or the program is gone
            value = error
        now = time.monotonic()
        if value == expected:
            since = since or now
            if now - since >= settle:
                return
        else:
            since = None
            if now > deadline:
                raise Failure(f"{what}: expected {shown(expected)}, got {shown(value)}")
        time.sleep(0.02)


def scaled(value, multiplier, divider):
    """value * multiplier / divider rounded to the nearest integer, halves away from zero, as the
    windows' scaling rule rounds."""
    product = value * multiplier
    sign = -1 if product < 0 else 1
    return sign * ((abs(product) * 2 + divider) // (2 * divider))


def map_letters(texts):
    """Puts the non-ASCII letters of texts, small and capital, on spare keys of the keyboard,
    before the program starts: Wine reads the keyboard's layout when it starts, and a Qt program
    may read a key before it has learnt a binding that xdotool makes for one keystroke only."""
    def keysym(letter):
        return hex(ord(letter) if ord(letter) < 0x100 else 0x1000000 + ord(letter))

    letters = sorted({c.lower() for c in "".join(texts) if not c.isascii()})
    if letters:
        run("xmodmap", *[argument for letter in letters for argument in
                         ("-e", f"keycode any = {keysym(letter)} {keysym(letter.upper())}")])


def read_lines(path):
    try:
        with open(path, encoding="utf-8") as lines:
            return lines.read().splitlines()
    except FileNotFoundError:
        return []
