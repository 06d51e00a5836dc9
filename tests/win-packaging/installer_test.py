# SPDX-License-Identifier: MIT
"""Installs Phonatlas with its Windows installer under Wine, runs it, upgrades it and removes it.

Usage: installer_test.py CASE --architecture win64|win32 --wine-run SCRIPT --wine-dir DIR
                         --installer EXE --version V --upgrade-installer EXE --upgrade-version V2
                         --program EXE --inspector EXE --registry-keys EXE --stand-in EXE
                         --installer-texts NSH --maker NAME --credit-caption TEXT
                         [--other-installer EXE --other-architecture win32|win64]

Runs in its own Wine session (tests/wine/), a WoW64 prefix as on 64-bit Windows: both Program
Files folders and both registry views. The cases:
  silent      as an administrator's script does, every installer and uninstaller with /S. Into
              the default folder: install, start the program through its Start-menu shortcut and
              read its window (tests/win32/inspector.cpp), install the newer version while it
              runs (the installer closes it), try the older version again (refused, exit code 3,
              nothing changed), then uninstall while the program runs. Then into a folder the
              user chose (/D=...), which the upgrade keeps.
  replaced_uninstaller  into C:\Tools\Phonatlas, a folder that users other than administrators
              may change on Windows, whose Uninstall.exe someone then replaces with a program of
              their own (the stand-in, which leaves a marker when it runs): installing the same
              version again, and then the newer one, never runs it.
  interactive the installer's questions as a user meets them, answered through their buttons:
              one for a file it cannot write, none for an upgrade, one before a downgrade, one
              while Phonatlas runs.
  language    the wizard and a question in German, under a German locale: NSIS's own texts for
              its pages and buttons, the installer's own text for its question.
  other_architecture  the other architecture's installer first, then this one over it, which
              says that it will replace it (No leaves it): one copy, one shortcut, one entry.
Each round ends by comparing the prefix's files and registry keys with what they were before it.
Every wait is a bounded poll.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT = 60.0  # seconds for any one installer, uninstaller or program to do its work
BOX_STAYS = 1.0  # seconds a message box stays unchanged before it is taken for a question
# NSIS's own texts of each language, as Debian's nsis installs them.
NSIS_LANGUAGES = "/usr/share/nsis/Contrib/Language files"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
START_MENU = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs"
SHORTCUT = START_MENU + r"\Phonatlas.lnk"
# Where each architecture's installer puts the program, and the registry view of its uninstall
# entry, as 64-bit Windows keeps them apart.
DEFAULT_FOLDERS = {"win64": r"C:\Program Files\Phonatlas",
                   "win32": r"C:\Program Files (x86)\Phonatlas"}
REGISTRY_VIEWS = {"win64": "64", "win32": "32"}
# The installer's exit codes when it stops before changing anything: a downgrade refused (under
# /S, or answered No), a running Phonatlas that was not closed.
DOWNGRADE_REFUSED = 3
PHONATLAS_RUNNING = 4
# NSIS's own codes for an installer that the user cancelled, and for one that stopped.
CANCELLED, STOPPED = 1, 2
# What an installation puts into its folder.
INSTALLED_FILES = ["LICENSE.txt", "Phonatlas.exe", "THIRD-PARTY-NOTICES.txt", "Uninstall.exe"]
CHOSEN_PARENT = r"C:\Tools"
CHOSEN_FOLDER = CHOSEN_PARENT + r"\Phonatlas"
# Left by any NSIS uninstaller: it runs from a copy in the temporary folder, which Windows
# deletes at the next start (PendingFileRenameOperations).
UNINSTALLER_COPY = re.compile(r"^users/[^/]+/Temp/~nsu[^/]*\.tmp(/.*)?$")
# Wine's record of the computer's network adapters, which it writes when a program first asks
# about them, whatever program that is.
SYSTEM_KEYS = re.compile(r"^HKEY_LOCAL_MACHINE\\Software\\(Wow6432Node\\)?"
                         r"Microsoft\\Windows NT\\CurrentVersion\\NetworkCards\\")


class Failure(Exception):
    pass


def check(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: expected {expected!r}, got {actual!r}")


def ended_with_error(result):
    """The failure of a Windows program that ended with an error status, with what it wrote:
    Wine's start and reg say why on their standard output."""
    said = (result.stdout + result.stderr).decode(errors="replace").strip()
    return Failure(f"{' '.join(result.args)} ended with {result.returncode}: {said!r}")


class Wine:
    """Windows programs and paths in the test's Wine session."""

    def __init__(self, options):
        self.options = options
        self.prefix = os.path.realpath(os.path.join(options.wine_dir, "prefix"))
        self.drive_c = os.path.join(self.prefix, "drive_c")

    def command(self, *arguments):
        return [self.options.wine_run, self.options.wine_dir, *arguments]

    def run(self, *arguments, check_status=True):
        """Runs a program to its end; its output goes through files, not pipes, as the Wine
        services it may start keep its standard handles open after it ends."""
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            status = subprocess.run(self.command(*arguments), stdin=subprocess.DEVNULL,
                                    stdout=out, stderr=err, timeout=TIMEOUT).returncode
            out.seek(0)
            err.seek(0)
            result = subprocess.CompletedProcess(arguments, status, out.read(), err.read())
        if check_status and result.returncode != 0:
            raise ended_with_error(result)
        return result

    def start(self, *arguments, **options):
        return subprocess.Popen(self.command(*arguments), **options)

    def unix_path(self, windows_path):
        check("drive of " + windows_path, windows_path[:3].upper(), "C:\\")
        return os.path.join(self.drive_c, *windows_path[3:].split("\\"))

    def files(self):
        """Every file and folder on drive C:, relative and with forward slashes."""
        found = set()
        for folder, folders, files in os.walk(self.drive_c):
            for name in folders + files:
                path = os.path.join(folder, name)
                if not os.path.islink(path):
                    found.add(os.path.relpath(path, self.drive_c))
        return found

    def registry_keys(self):
        """Every key below HKLM\\Software and HKCU\\Software, as `reg export` names them, listed by
        registry_keys.exe (registry_keys.cpp), which reads no values."""
        listed = self.run(self.options.registry_keys, r"HKLM\Software", r"HKCU\Software")
        keys = listed.stdout.decode("utf-8").replace("\r\n", "\n").split("\n")[:-1]
        return {key for key in keys if not SYSTEM_KEYS.match(key)}

    def reg_query(self, key, view):
        """What `reg query` lists of one registry key in a registry view ("64" or "32"), its
        lines; None if there is no such key."""
        result = self.run("reg", "query", key, f"/reg:{view}", check_status=False)
        if result.returncode != 0:
            if b"unable to find" in result.stdout.lower():  # reg's words for a missing key
                return None
            raise ended_with_error(result)
        return result.stdout.decode("utf-8", errors="replace").splitlines()

    def query(self, key, view):
        """The values of one registry key, {name: (type, data)}; None if there is no such
        key."""
        lines = self.reg_query(key, view)
        if lines is None:
            return None
        values = {}
        for line in lines:
            match = re.match(r"^    (.+?)    (REG_\w+)    ?(.*)$", line)
            if match:
                values[match.group(1)] = (match.group(2), match.group(3))
        return values

    def subkeys(self, key, view):
        prefix = key.upper().replace("HKLM", "HKEY_LOCAL_MACHINE") + "\\"
        return [line for line in self.reg_query(key, view) or [] if line.upper().startswith(prefix)]

    def processes(self, pattern):
        """Process ids of this prefix whose command line matches the pattern."""
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    command_line = f.read().decode(errors="replace").replace("\0", " ")
                with open(f"/proc/{pid}/environ", "rb") as f:
                    environment = f.read().split(b"\0")
            except OSError:
                continue
            if (f"WINEPREFIX={self.prefix}".encode() in environment
                    and re.search(pattern, command_line)):
                found.append(int(pid))
        return found


def wait_until(what, condition):
    deadline = time.monotonic() + TIMEOUT
    while not condition():
        if time.monotonic() > deadline:
            raise Failure(f"{what} did not happen within {TIMEOUT:.0f} s")
        time.sleep(0.1)


def relative(wine, windows_path):
    return os.path.relpath(wine.unix_path(windows_path), wine.drive_c)


def below(wine, windows_folder, names):
    folder = relative(wine, windows_folder)
    return {folder} | {f"{folder}/{name}" for name in names}


def install(wine, installer, folder=None, expected_status=0):
    # /D= comes last and unquoted, even with spaces in the path.
    arguments = [installer, "/S"] + ([f"/D={folder}"] if folder else [])
    started = time.monotonic()
    status = wine.run(*arguments, check_status=False).returncode
    check(f"exit code of {os.path.basename(installer)} /S", status, expected_status)
    print(f"ran {os.path.basename(installer)} /S in {time.monotonic() - started:.1f} s")


class Installation:
    """What one architecture's installer leaves: the program in a folder, one shortcut directly
    under Programs, and one uninstall entry in the architecture's registry view."""

    def __init__(self, wine, options, architecture, folder=None):
        self.wine = wine
        self.options = options
        self.architecture = architecture
        self.folder = folder or DEFAULT_FOLDERS[architecture]
        self.view = REGISTRY_VIEWS[architecture]

    def entry(self):
        return self.wine.query(UNINSTALL_KEY + r"\Phonatlas", self.view)

    def check(self, baseline, version, program=None, all_keys=False):
        """One copy of `version`: files, shortcut, uninstall entry, nothing else. `program`,
        where given, is the .exe it must hold byte for byte. Exporting the registry to compare
        every key takes seconds, so only when `all_keys`."""
        wine = self.wine
        installed = below(wine, self.folder, INSTALLED_FILES)
        check("files added to drive C:", sorted(wine.files() - baseline["files"]),
              sorted(installed | {relative(wine, SHORTCUT)}))
        if program:
            with open(wine.unix_path(self.folder + r"\Phonatlas.exe"), "rb") as installed_file, \
                    open(program, "rb") as built_file:
                if installed_file.read() != built_file.read():
                    raise Failure("the installed Phonatlas.exe is not the program built")

        entry = self.entry()
        if entry is None:
            raise Failure(f"no uninstall entry {UNINSTALL_KEY}\\Phonatlas in the {self.view}-bit "
                          "registry view")
        expected = {
            "DisplayName": ("REG_SZ", "Phonatlas"),
            "DisplayVersion": ("REG_SZ", version),
            "Publisher": ("REG_SZ", self.options.maker),
            "DisplayIcon": ("REG_SZ", self.folder + r"\Phonatlas.exe"),
            "InstallLocation": ("REG_SZ", self.folder),
            "UninstallString": ("REG_SZ", f'"{self.folder}\\Uninstall.exe"'),
            "NoModify": ("REG_DWORD", "0x1"),
            "NoRepair": ("REG_DWORD", "0x1"),
        }
        for name, value in expected.items():
            check(f"uninstall entry's {name}", entry.get(name), value)
        # In KiB, as "Apps and features" shows it: the folder's files, whole KiB each at most.
        kind, size = entry.get("EstimatedSize", (None, "0"))
        check("uninstall entry's EstimatedSize type", kind, "REG_DWORD")
        total = sum(os.path.getsize(wine.unix_path(self.folder + "\\" + name))
                    for name in INSTALLED_FILES)
        if not total // 1024 <= int(size, 16) <= total // 1024 + 2:
            raise Failure(f"EstimatedSize {int(size, 16)} KiB for {total} bytes installed")

        # One entry named Phonatlas in all: none left in either view by another installation.
        entries = [key for view in REGISTRY_VIEWS.values()
                   for key in wine.subkeys(UNINSTALL_KEY, view)
                   if (wine.query(key, view) or {}).get("DisplayName", ("", ""))[1] == "Phonatlas"]
        check("uninstall entries named Phonatlas", len(entries), 1)
        if all_keys:
            view_node = "Wow6432Node\\" if self.view == "32" else ""
            check("registry keys added", sorted(wine.registry_keys() - baseline["keys"]), [
                f"HKEY_LOCAL_MACHINE\\Software\\{view_node}Microsoft\\Windows\\CurrentVersion\\"
                "Uninstall\\Phonatlas"])

    def uninstall(self):
        """Runs the uninstaller that the uninstall entry names, as "Apps and features" does."""
        uninstaller = self.entry()["UninstallString"][1].strip('"')
        check("uninstaller", uninstaller, self.folder + r"\Uninstall.exe")
        started = time.monotonic()
        self.wine.run(uninstaller, "/S")
        # The uninstaller hands over to a copy of itself in the temporary folder and returns.
        wait_until("the uninstaller's end",
                   lambda: not self.wine.processes(r"\\~nsu[^\\]*\.tmp\\"))
        print(f"uninstalled in {time.monotonic() - started:.1f} s")

    def program_processes(self):
        return self.wine.processes("^" + re.escape(self.folder + r"\Phonatlas.exe"))


class Inspector:
    """The inspector (tests/win32/inspector.cpp), a Windows program in the same session that
    reads windows through their messages."""

    def __init__(self, wine, options):
        self.process = wine.start(options.inspector, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  text=True, encoding="utf-8")

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline() or '{"error": "no answer"}')
        if "error" in answer:
            raise Failure(f"inspector, {command}: {answer['error']}")
        return answer

    def quit(self):
        try:
            self.ask("quit")
        except (Failure, OSError, ValueError):
            pass
        try:
            self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()


def start_from_start_menu(wine, options, installation):
    """Starts the program as the Start menu does and reads its window; leaves it running."""
    wine.run("start", SHORTCUT)
    inspector = Inspector(wine, options)
    try:
        inspector.ask("wait")
        state = inspector.ask("state")
        check("window caption", state["window"]["caption"], "Phonatlas")
        check("window shown", state["window"]["visible"], True)
        check("rows listed", state["list"]["count"], 255)
        check("search box", state["edit"]["text"], "Search...")
        check("first row", inspector.ask("row 1")["cells"][1], "+93")
        captions = [control["text"] for control in state["statics"]]
        if options.credit_caption not in captions:
            raise Failure(f"no credit link {options.credit_caption!r} among {captions!r}")
    finally:
        inspector.quit()
    # The window is the installed program's, started by the shortcut.
    check("installed programs running", len(installation.program_processes()), 1)


def check_nothing_left(wine, baseline):
    """The prefix as before the installation, and nothing of what was there removed; returns
    the registry keys now."""
    files = wine.files()
    left = sorted(path for path in files - baseline["files"] if not UNINSTALLER_COPY.match(path))
    check("files left on drive C:", left, [])
    check("files removed from drive C:", sorted(baseline["files"] - files), [])
    keys = wine.registry_keys()
    check("registry keys left", sorted(keys - baseline["keys"]), [])
    check("registry keys removed", sorted(baseline["keys"] - keys), [])
    for view in REGISTRY_VIEWS.values():
        check(f"uninstall entry left in the {view}-bit view",
              wine.query(UNINSTALL_KEY + r"\Phonatlas", view), None)
    return keys


def case_silent(wine, options):
    keys = wine.registry_keys()
    print("into the default folder")
    baseline = {"files": wine.files(), "keys": keys}
    installation = Installation(wine, options, options.architecture)
    install(wine, options.installer)
    installation.check(baseline, options.version, options.program, all_keys=True)
    start_from_start_menu(wine, options, installation)
    # The newer version over the running older one: no question, the program closed first.
    install(wine, options.upgrade_installer)
    check("programs running after the upgrade", installation.program_processes(), [])
    installation.check(baseline, options.upgrade_version)
    # The older version again: refused, and nothing touched.
    before = wine.files()
    install(wine, options.installer, expected_status=DOWNGRADE_REFUSED)
    check("files changed by a refused downgrade", wine.files() ^ before, set())
    installation.check(baseline, options.upgrade_version)
    # Uninstalled while running: the uninstaller closes the program first.
    start_from_start_menu(wine, options, installation)
    installation.uninstall()
    check("programs running after uninstalling", installation.program_processes(), [])
    keys = check_nothing_left(wine, baseline)

    # A folder the user chose, in a parent folder that was there before.
    os.makedirs(wine.unix_path(CHOSEN_PARENT), exist_ok=True)
    print("into a chosen folder")
    baseline = {"files": wine.files(), "keys": keys}
    installation = Installation(wine, options, options.architecture, CHOSEN_FOLDER)
    install(wine, options.installer, installation.folder)
    installation.check(baseline, options.version, options.program, all_keys=True)
    install(wine, options.upgrade_installer)
    installation.check(baseline, options.upgrade_version)
    installation.uninstall()
    check_nothing_left(wine, baseline)


def case_replaced_uninstaller(wine, options):
    os.makedirs(wine.unix_path(CHOSEN_PARENT), exist_ok=True)
    baseline = {"files": wine.files(), "keys": wine.registry_keys()}
    installation = Installation(wine, options, options.architecture, CHOSEN_FOLDER)
    install(wine, options.installer, installation.folder)
    uninstaller = wine.unix_path(installation.folder + r"\Uninstall.exe")
    marker = uninstaller + ".ran"
    for installer, version in ((options.installer, options.version),
                               (options.upgrade_installer, options.upgrade_version)):
        shutil.copyfile(options.stand_in, uninstaller)
        install(wine, installer)
        check(f"the replaced uninstaller ran under {os.path.basename(installer)}",
              os.path.exists(marker), False)
        with open(uninstaller, "rb") as installed, open(options.stand_in, "rb") as stand_in:
            if installed.read() == stand_in.read():
                raise Failure("the replaced uninstaller was left in place")
        installation.check(baseline, version)
    installation.uninstall()
    check_nothing_left(wine, baseline)


def case_other_architecture(wine, options):
    if not os.path.exists(options.other_installer):
        print(f"SKIPPED: no {options.other_architecture} installer at {options.other_installer} "
              f"(cmake --build --preset {options.other_architecture} --target package makes it)")
        return SKIPPED
    baseline = {"files": wine.files(), "keys": wine.registry_keys()}
    other = Installation(wine, options, options.other_architecture)
    install(wine, options.other_installer)
    other.check(baseline, options.version, all_keys=True)
    # This architecture over the other says so first; No leaves the other as it was.
    bits = {"win64": "64", "win32": "32"}
    question = installer_text(options, "PhonatlasOtherArchitecture", r0=options.version,
                              r1=other.folder, bits=bits[options.architecture],
                              other_bits=bits[options.other_architecture])
    before = wine.files()
    wizard = Wizard(wine, options, options.installer)
    wizard.answer_box(question, "No")
    wizard.end(CANCELLED)
    check("files changed by a refused replacement", wine.files() ^ before, set())
    other.check(baseline, options.version)
    # Yes: the other's folder, shortcut and entry are gone.
    wizard = Wizard(wine, options, options.installer)
    wizard.answer_box(question, "Yes")
    wizard.through_the_wizard()
    wizard.end(0)
    installation = Installation(wine, options, options.architecture)
    installation.check(baseline, options.version, options.program, all_keys=True)
    installation.uninstall()
    check_nothing_left(wine, baseline)
    return 0


def nsis_texts(language):
    """NSIS's own texts of a language: its buttons ("^NextBtn" in its language file, without the
    & marks) and the Modern UI's page texts ("MUI_TEXT_DIRECTORY_TITLE")."""
    texts = {}
    with open(os.path.join(NSIS_LANGUAGES, language + ".nlf"), encoding="utf-8-sig") as nlf:
        lines = nlf.read().splitlines()
    for name, value in zip(lines, lines[1:]):
        if name.startswith("# ^"):
            texts[name[2:]] = value.replace("&", "")
    with open(os.path.join(NSIS_LANGUAGES, language + ".nsh"), encoding="utf-8-sig") as nsh:
        texts.update(re.findall(r'\$\{LangFileString\} (\w+) "(.*)"', nsh.read()))
    return texts


def installer_text(options, name, language="ENGLISH", r0="", r1="", bits="", other_bits=""):
    """The installer's own text of that name and language (installer_texts.nsh), as it shows it
    with r0 and r1 in $0 and $1."""
    with open(options.installer_texts, encoding="utf-8-sig") as texts:
        text = re.search(rf'^LangString {re.escape(name)} \$\{{LANG_{language}\}} "(.*)"$',
                         texts.read(), re.M).group(1)
    for variable, value in (("${VERSION}", options.version), ("${OTHER_BITS}", other_bits),
                            ("${BITS}", bits), ("$0", r0), ("$1", r1), ("$\\r", "\r"),
                            ("$\\n", "\n")):
        text = text.replace(variable, value)
    return text


class Wizard:
    """An installer run as a user runs it, without /S: its wizard pages and message boxes, read
    and answered through the inspector's `dialogs` and `press` (by a button's text), in the
    language of NSIS's language file named. No page may show NSIS's own name."""

    def __init__(self, wine, options, installer, language="English", environment=None):
        self.name = os.path.basename(installer)
        self.buttons = nsis_texts(language)
        self.pages = {self.buttons[name] for name in ("^NextBtn", "^InstallBtn", "^CloseBtn")}
        self.process = wine.start(installer, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, env=environment)
        self.inspector = Inspector(wine, options)
        self.page_texts = set()  # every text that a page showed

    def next_dialog(self, *page_buttons):
        """The next wizard page (one with a button that goes on, or with one of page_buttons)
        or message box that waits for the user, as (kind, texts, buttons), or None once the
        installer has ended."""
        deadline = time.monotonic() + TIMEOUT
        box, box_since = None, 0.0  # what looks like a message box, and since when
        while self.process.poll() is None:
            seen = None
            for dialog in self.inspector.ask("dialogs")["dialogs"]:
                buttons = [button["text"] for button in dialog["buttons"] if button["enabled"]]
                # The wizard holds its current page as a dialog of its own; a message box holds
                # only its text and answers. Between two pages the wizard holds neither a page
                # nor a button to press, and a message box may show its buttons before its text:
                # that is no question yet.
                if dialog["page"]:
                    if set(buttons) & (self.pages | set(page_buttons)):
                        branded = [text for text in dialog["texts"] if "Nullsoft" in text]
                        if branded:
                            raise Failure(f"{self.name} shows {branded!r}")
                        self.page_texts.update(dialog["texts"])
                        return "wizard", dialog["texts"], buttons
                elif buttons and dialog["texts"]:
                    seen = ("box", dialog["texts"], buttons)
                    break
            # While the wizard changes pages, it holds its frame's texts and buttons without a
            # page for a moment, which looks like a message box: a box is one that stays a
            # second.
            if seen != box:
                box, box_since = seen, time.monotonic()
            elif seen is not None and time.monotonic() - box_since >= BOX_STAYS:
                return seen
            if time.monotonic() > deadline:
                raise Failure(f"{self.name} showed nothing to answer within {TIMEOUT:.0f} s")
            time.sleep(0.2)
        return None

    def press(self, text, texts):
        print(f"{self.name}: {texts[0] if texts else ''!r}: {text}")
        self.inspector.ask(f"press {text}")
        time.sleep(0.5)  # the page or box changes before the next read

    def next_page(self, buttons):
        """The button that takes the wizard on: Close, Install or Next, in its language; None
        where there is none."""
        return next((self.buttons[name] for name in ("^CloseBtn", "^InstallBtn", "^NextBtn")
                     if self.buttons[name] in buttons), None)

    def through_the_wizard(self, expected_texts=()):
        """Goes through every page with its default button; fails on any message box. Each of
        the expected texts must have been on some page by the end."""
        while (dialog := self.next_dialog()) is not None:
            kind, texts, buttons = dialog
            if kind == "box":
                raise Failure(f"{self.name} asked: {texts!r} {buttons!r}")
            self.press(self.next_page(buttons), texts)
        missing = set(expected_texts) - self.page_texts
        if missing:
            raise Failure(f"{self.name} showed none of {sorted(missing)!r} on its pages")

    def answer_box(self, expected_text, button):
        """Passes the wizard's pages until a message box; checks its text and presses `button`."""
        while (dialog := self.next_dialog()) is not None:
            kind, texts, buttons = dialog
            if kind == "box":
                expected = expected_text.replace("\r\n", "\n")
                if not any(expected in text.replace("\r\n", "\n") for text in texts):
                    raise Failure(f"{self.name} asked {texts!r}, not {expected_text!r}")
                self.press(button, texts)
                return
            self.press(self.next_page(buttons), texts)
        raise Failure(f"{self.name} ended without asking {expected_text!r}")

    def close_stopped(self):
        """Closes the wizard of an installation that stopped: its last page holds Cancel
        alone."""
        cancel = self.buttons["^CancelBtn"]
        while (dialog := self.next_dialog(cancel)) is not None:
            kind, texts, buttons = dialog
            if kind == "box" or self.next_page(buttons):
                raise Failure(f"{self.name} went on after it stopped: {texts!r} {buttons!r}")
            self.press(cancel, texts)
            return
        raise Failure(f"{self.name} ended before its last page")

    def end(self, expected_status):
        try:
            status = self.process.wait(timeout=TIMEOUT)
        finally:
            self.inspector.quit()
        check(f"exit code of {self.name}", status, expected_status)


def case_interactive(wine, options):
    baseline = {"files": wine.files(), "keys": wine.registry_keys()}
    installation = Installation(wine, options, options.architecture)
    # A file that cannot be written, as a folder stands in its way: the installer says so in its
    # own words, naming none of the system's buttons; Cancel stops it, and it takes away the
    # files it had written before.
    program = installation.folder + r"\Phonatlas.exe"
    os.makedirs(wine.unix_path(program))
    wizard = Wizard(wine, options, options.installer)
    wizard.answer_box(installer_text(options, "^FileError_NoIgnore", r0=program), "Cancel")
    wizard.close_stopped()
    wizard.end(STOPPED)
    check("what the stopped installation left in its folder",
          os.listdir(wine.unix_path(installation.folder)), ["Phonatlas.exe"])
    os.rmdir(wine.unix_path(program))
    os.rmdir(wine.unix_path(installation.folder))
    check_nothing_left(wine, baseline)
    install(wine, options.installer)
    # An upgrade: the wizard's pages only, no question about the installed version.
    wizard = Wizard(wine, options, options.upgrade_installer)
    wizard.through_the_wizard()
    wizard.end(0)
    installation.check(baseline, options.upgrade_version)
    # A downgrade asks first: No leaves the newer version as it was, Yes replaces it.
    before = wine.files()
    newer = installer_text(options, "PhonatlasNewer", r0=options.upgrade_version)
    wizard = Wizard(wine, options, options.installer)
    wizard.answer_box(newer, "No")
    wizard.end(DOWNGRADE_REFUSED)
    check("files changed by a refused downgrade", wine.files() ^ before, set())
    wizard = Wizard(wine, options, options.installer)
    wizard.answer_box(newer, "Yes")
    wizard.through_the_wizard()
    wizard.end(0)
    installation.check(baseline, options.version, options.program)
    # A running Phonatlas: the installer asks again until it is closed; Cancel stops it before
    # it changes anything, and the program runs on.
    start_from_start_menu(wine, options, installation)
    before = wine.files()
    running = installer_text(options, "PhonatlasRunning")
    wizard = Wizard(wine, options, options.installer)
    wizard.answer_box(running, "Retry")
    wizard.answer_box(running, "Cancel")
    wizard.end(PHONATLAS_RUNNING)
    check("files changed by a cancelled installation", wine.files() ^ before, set())
    check("programs running after Cancel", len(installation.program_processes()), 1)
    installation.uninstall()
    check("programs running after uninstalling", installation.program_processes(), [])
    check_nothing_left(wine, baseline)


def case_language(wine, options):
    with tempfile.TemporaryDirectory() as locales:
        made = subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8",
                               os.path.join(locales, "de_DE.UTF-8")],
                              capture_output=True, text=True, timeout=TIMEOUT)
        if made.returncode != 0:
            raise Failure(f"localedef could not make the German locale: {made.stderr}")
        german = dict(os.environ, LOCPATH=locales, LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8")
        # Wine records the fonts of a locale in the registry of a program's architecture when
        # the first program of that architecture runs in it; that is not the installer's doing.
        subprocess.run(wine.command(options.registry_keys, r"HKCU\Software"), env=german,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=TIMEOUT)
        baseline = {"files": wine.files(), "keys": wine.registry_keys()}
        installation = Installation(wine, options, options.architecture)
        install(wine, options.installer)
        start_from_start_menu(wine, options, installation)
        # Asked in German to close the program, with the system's own buttons; Retry (by its
        # id) once the program has gone goes on to the wizard's pages, in German too.
        wizard = Wizard(wine, options, options.installer, "German", german)
        wizard.answer_box(installer_text(options, "PhonatlasRunning", "GERMAN"), "#4")
        for pid in installation.program_processes():
            os.kill(pid, 9)
        texts = nsis_texts("German")
        wizard.through_the_wizard([texts["MUI_TEXT_DIRECTORY_TITLE"],
                                   texts["MUI_TEXT_FINISH_TITLE"]])
        wizard.end(0)
    installation.check(baseline, options.version, options.program)
    installation.uninstall()
    check_nothing_left(wine, baseline)


SKIPPED = 77
CASES = {"silent": case_silent, "replaced_uninstaller": case_replaced_uninstaller,
         "interactive": case_interactive, "language": case_language,
         "other_architecture": case_other_architecture}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--architecture", required=True, choices=sorted(DEFAULT_FOLDERS))
    for option in ("wine-run", "wine-dir", "installer", "version", "upgrade-installer",
                   "upgrade-version", "program", "inspector", "registry-keys", "stand-in",
                   "installer-texts", "maker", "credit-caption"):
        parser.add_argument("--" + option, required=True)
    parser.add_argument("--other-installer")
    parser.add_argument("--other-architecture", choices=sorted(DEFAULT_FOLDERS))
    options = parser.parse_args()
    wine = Wine(options)
    try:
        return CASES[options.case](wine, options) or 0
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        clean_up(wine)
        return 1


def clean_up(wine):
    """After a failure, leaves the session's prefix without Phonatlas for the next case: the
    programs and installers still running end, and each installation is uninstalled."""
    for pid in wine.processes(r"Phonatlas|~nsu"):
        try:
            os.kill(pid, 9)
        except OSError:
            pass
    for view in REGISTRY_VIEWS.values():
        entry = wine.query(UNINSTALL_KEY + r"\Phonatlas", view) or {}
        uninstaller = entry.get("UninstallString", ("", ""))[1].strip('"')
        if uninstaller:
            try:
                wine.run(uninstaller, "/S", check_status=False)
                wait_until("the uninstaller's end",
                           lambda: not wine.processes(r"\\~nsu[^\\]*\.tmp\\"))
            except (Failure, subprocess.TimeoutExpired) as failure:
                print(f"cleaning up: {failure}", file=sys.stderr)


if __name__ == "__main__":
    sys.exit(main())
