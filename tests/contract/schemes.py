# SPDX-License-Identifier: MIT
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
                   "ButtonText": "text", "HotTrackingColor": "link", "Hilight": "highlight",
                   "HilightText": "highlighted text", "Menu": "window", "MenuText": "text"}
# Where Wine keeps them: the user's settings, and the running session's, which a theme fills
# when the session starts and which win over the user's while it lasts.
WINDOWS_COLOURS_KEYS = [r"HKCU\Control Panel\Colors",
                        r"HKCU\Software\Wine\Temporary System Parameters\Control Panel\Colors"]


def set_windows_colours(session, scheme, directory):
    """Writes the scheme's system colours into the Wine session, through .reg files in
    `directory` (one start of reg each, not one a value); returns how to undo it."""
    def windows_path(name):
        return "Z:" + os.path.join(directory, name).replace("/", "\\")

    saved = []
    for number, key in enumerate(WINDOWS_COLOURS_KEYS):
        saved.append(f"colours-before-{number}.reg")
        session.run("reg", "export", key, windows_path(saved[-1]), "/y")
    lines = ["Windows Registry Editor Version 5.00", ""]
    for key in WINDOWS_COLOURS_KEYS:
        lines.append("[" + key.replace("HKCU", "HKEY_CURRENT_USER") + "]")
        lines += [f'"{value}"="{" ".join(str(c) for c in SCHEMES[scheme][role])}"'
                  for value, role in WINDOWS_COLOURS.items()]
        lines.append("")
    with open(os.path.join(directory, "colours.reg"), "w", encoding="utf-8") as reg_file:
        reg_file.write("\r\n".join(lines))
    session.run("reg", "import", windows_path("colours.reg"))

    def undo():
        for name in saved:
            session.run("reg", "import", windows_path(name))
    return undo
