# SPDX-License-Identifier: MIT
"""The texts the cases type, and the rows they must select, in one table for both windows."""

import re

# Typed into the emptied search box: (text, 1-based row then selected, its name, its value).
# Each key release searches, so "Zx" selects Zambia at "Z" and keeps it at the unmatched "x".
SEARCHES = [
    ("c", 37, "Cambodia", "+855"),
    ("T", 178, "thern Marianas Islands(Saipan, Rota, & Tinian)", "+1-670*"),
    ("Se", 205, "", "Senegal +221"),
    ("us", 241, "US Virgin Islands", "+1-340"),
    ("United S", 240, "United States of America", "+1"),
    ("Cuba ", 58, "Cuba (Guantanamo Bay)", "+5399"),
    ("Guinea", 100, "Guinea-Bissau", "+245"),
    ("Guinea=", 101, "Guinea", "+224"),
    ("+1", 39, "Canada", "+1"),
    ("+672", 14, "Australian External Territories", "+672"),
    ("+808", 249, "Wake Island\t", "+808"),
    ("Côte", 55, "Côte d'Ivoire (Ivory Coast)", "+225"),
    ("CÔ", 55, "Côte d'Ivoire (Ivory Coast)", "+225"),
    ("CURAÇ", 59, "Curaçao", "+599"),
    ("SÃO TOMÉ", 203, "São Tomé and Principe", "+239"),
    ("Zx", 253, "Zambia", "+260"),
    ("zimbabwe", 255, "Zimbabwe", "+263"),
    ("Co", 48, "Cocos-Keeling Islands", "+61"),
]

# Rows whose cells hold the table's accented letters (55, 59) and its typographic quotes (91).
SPECIAL_ROWS = {
    55: ("Côte d'Ivoire (Ivory Coast)", "+225"),
    59: ("Curaçao", "+599"),
    91: ("Global Mobile Satellite System (GMSS)",
         "+881\u201d,\u201dICO Global=8810,8811\u201d,\u201dEllipso=8812, 8813\u201d,"
         "\u201dIridium=8816, 8817\u201d,\u201dGlobalstar=8818, 8819"),
}

# Keys held down until X repeats them: (text typed first, what is done before the key goes
# down, key held, what the box holds while it is held, row after the key's release). While the
# key is held the row must not move: only the release searches.
#   "select all": the typed text is selected, so the first press replaces it;
#   "click a row": a click on the sixth row in view makes it current, then a click right of the
#   box's text puts the caret at its end (clicks do not search).
HELD_KEYS = [
    ("Cuba", "select all", "a", re.compile("aaa+"), 57),
    ("Zimbabwe", "nothing", "BackSpace", re.compile(""), 1),
    ("Zambi", "click a row", "a", re.compile("Zambiaaa+"), "clicked"),
]


def typed_texts():
    return [typed for typed, *_ in SEARCHES] + [typed for typed, *_ in HELD_KEYS]
