"""Cases that only one of the windows can be held to, each with the reason the other cannot."""

from cases import expect_row, into_box_by_tab, wait
from searches import SPECIAL_ROWS
from support import check

# case: (the window it runs against, why the other window cannot run it)
ONLY = {
    "announcements": ("qt", "the Windows list is the system's list view, whose accessibility "
                            "events the system raises, and Wine has no screen-reader interface "
                            "to listen to them"),
    "code_page": ("windows", "only Windows has an ANSI code page; the Qt window never passes "
                             "the table's text through the locale's encoding"),
}

ANNOUNCEMENTS = ["object:state-changed:selected", "object:state-changed:focused",
                 "object:state-changed:showing"]


def case_announcements(window, facts, scale):
    """A move of the current row reaches a screen reader. By a key in the list, the new row's
    cell says it is selected now and has the focus. By a search typed in the box, the cell says
    it is selected, but no cell claims the focus, which stays in the box: a notification that
    shows the new row tells it instead."""
    import pyatspi
    window.start_focus()

    def announced_cells(kind):
        return [event.source.name for event in window.events
                if event.type == kind and event.detail1 == 1
                and event.source.parent == window.list]

    def notifications():
        return [event.source.name for event in window.events if event.type == ANNOUNCEMENTS[2]
                and event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION]

    for what, keys, row, name, value in (
            ("Down in the list", ["key", "Down"], 2, "Albania", "+355"),
            ("a search typed in the box", ["type", "Cuba"], 57, "Cuba", "+53")):
        window.events.clear()
        if keys[0] == "key":
            window.key(keys[1])
        else:
            window.type(keys[1])
        expect_row(window, f"row after {what}", row)
        check(f"cells after {what}", window.cells(row), (name, value))
        wait(window, f"last cell announced as selected after {what}",
             lambda: announced_cells(ANNOUNCEMENTS[0])[-1:], [name])
        if what.startswith("Down"):
            wait(window, f"last cell announced as focused after {what}",
                 lambda: announced_cells(ANNOUNCEMENTS[1])[-1:], [name])
            into_box_by_tab(window)
        else:
            wait(window, f"last notification after {what}", lambda: notifications()[-1:],
                 [f"{name} {value}"])
            check(f"cells announced as focused after {what}",
                  announced_cells(ANNOUNCEMENTS[1]), [])
    check("search box keeps the keyboard", window.focused(), "edit")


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


CASES = {"announcements": case_announcements, "code_page": case_code_page}
