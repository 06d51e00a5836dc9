"""Desktop colour schemes the links must stay readable on, and how each window's desktop is
given one before the program starts.

On X, Qt takes the desktop's palette from its platform theme: under KDE (XDG_CURRENT_DESKTOP)
from the colour groups of kdeglobals, as a KDE colour scheme writes them. Under Wine, a program
takes the system colours from the registry (HKCU\\Control Panel\\Colors) when it starts.
"""

import os

# name: {role: (r, g, b)}. "window" is the window's background (Qt's Window, Windows' button
# face), "text" its text, "view" a list's background, "link" the scheme's own link colour.
SCHEMES = {
    "dark": {"window": (0x31, 0x36, 0x3b), "text": (0xfc, 0xfc, 0xfc),
             "view": (0x23, 0x26, 0x29), "link": (0x1d, 0x99, 0xf3),
             "highlight": (0x3d, 0xae, 0xe9), "highlighted text": (0xfc, 0xfc, 0xfc)},
    "high_contrast": {"window": (0, 0, 0), "text": (0xff, 0xff, 0xff), "view": (0, 0, 0),
                      "link": (0xff, 0xff, 0x00), "highlight": (0x1a, 0xeb, 0xff),
                      "highlighted text": (0, 0, 0)},
}


def kde_environment(scheme, directory):
    """The environment under which Qt reads the scheme as KDE's, from a kdeglobals written in
    `directory`."""
    colours = SCHEMES[scheme]

    def rgb(role):
        return ",".join(str(c) for c in colours[role])

    groups = {"Window": ("window", "text"), "Button": ("window", "text"),
              "View": ("view", "text"), "Selection": ("highlight", "highlighted text")}
    with open(os.path.join(directory, "kdeglobals"), "w", encoding="utf-8") as globals_file:
        for group, (background, foreground) in groups.items():
            globals_file.write(f"[Colors:{group}]\nBackgroundNormal={rgb(background)}\n"
                               f"BackgroundAlternate={rgb(background)}\n"
                               f"ForegroundNormal={rgb(foreground)}\n"
                               f"ForegroundInactive={rgb(foreground)}\n"
                               f"ForegroundLink={rgb('link')}\n"
                               f"ForegroundVisited={rgb('link')}\n\n")
    return {"XDG_CURRENT_DESKTOP": "KDE", "KDE_FULL_SESSION": "true", "KDE_SESSION_VERSION": "5",
            "XDG_CONFIG_HOME": directory, "QT_QPA_PLATFORMTHEME": "kde"}


# The registry's system colours that the scheme sets, by role.
WINDOWS_COLOURS = {"ButtonFace": "window", "Window": "view", "WindowText": "text",
                   "ButtonText": "text", "HotTrackingColor": "link", "Highlight": "highlight",
                   "HighlightText": "highlighted text", "Menu": "window", "MenuText": "text"}
WINDOWS_COLOURS_KEY = r"HKCU\Control Panel\Colors"


def set_windows_colours(session, scheme):
    """Writes the scheme's system colours into the Wine prefix; returns how to undo it."""
    before = {}
    for value in WINDOWS_COLOURS:
        try:
            answer = session.run("reg", "query", WINDOWS_COLOURS_KEY, "/v", value)
            before[value] = answer.decode(errors="replace").split("REG_SZ", 1)[1].strip()
        except Exception:
            before[value] = None
    for value, role in WINDOWS_COLOURS.items():
        session.run("reg", "add", WINDOWS_COLOURS_KEY, "/v", value, "/t", "REG_SZ", "/d",
                    " ".join(str(c) for c in SCHEMES[scheme][role]), "/f")

    def undo():
        for value, old in before.items():
            if old is None:
                session.run("reg", "delete", WINDOWS_COLOURS_KEY, "/v", value, "/f")
            else:
                session.run("reg", "add", WINDOWS_COLOURS_KEY, "/v", value, "/t", "REG_SZ", "/d",
                            old, "/f")
    return undo
