# SPDX-License-Identifier: MIT
"""What the program's own code says the window holds, printed by small programs built from the
same sources: the design layout, the table and the links. Each is read once, when first asked
for, through `run_helper(program) -> bytes`, which runs a helper natively or under Wine."""

import json

from support import Failure, check

ROWS = 255
TITLES = ["Country Name", "Dialing Code"]
PLACEHOLDER = "Search..."
# What a screen reader calls the controls that show no name of their own, and what each link does.
SEARCH_BOX_NAME = "Search"
LIST_NAME = "Dialing codes"
PICTURE_NAME = "Magnifier"
LINK_DESCRIPTIONS = ["Opens the maker's about page in the web browser",
                     "Opens the maker's contact page in the web browser"]


class Facts:
    def __init__(self, run_helper, layout_program, table_program=None, links_program=None):
        self._run = run_helper
        self._programs = {"layout": layout_program, "table": table_program,
                          "links": links_program}
        self._read = {}

    def _output(self, what):
        if what not in self._read:
            if not self._programs[what]:
                raise Failure(f"this case needs the {what} program")
            self._read[what] = self._run(self._programs[what])
        return self._read[what]

    @property
    def layout(self):
        return json.loads(self._output("layout"))

    def rows(self):
        """Each entry of the table as the list must show it: split at its first '=', or all in
        the value column where it has none."""
        text = self._output("table").decode("cp1252").replace("\r\n", "\n")
        entries = text.split("\n")[:-1]
        check("entries in the program's table", len(entries), ROWS)
        return [tuple(entry.split("=", 1)) if "=" in entry else ("", entry) for entry in entries]

    def links(self):
        """(caption, page) of the credit link, then of the contact link."""
        lines = self._output("links").decode("utf-8").replace("\r\n", "\n").split("\n")[:-1]
        check("lines from the links program", len(lines), 4)
        return [(lines[0], lines[1]), (lines[2], lines[3])]
