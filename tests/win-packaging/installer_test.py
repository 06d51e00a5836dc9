"""Installs Phonatlas with its Windows installer under Wine, runs it, upgrades it and removes it.

Usage: installer_test.py --wine-run SCRIPT --wine-dir DIR --installer EXE --version V
                         --upgrade-installer EXE --upgrade-version V2 --program EXE
                         --inspector EXE --maker NAME --credit-caption TEXT

Runs in its own Wine session (tests/wine/), as an administrator does: every installer and
uninstaller silently (/S). Twice: into the default folder, and into a folder the user chose
(/D=...), which the upgrade must keep. Each round installs the older version, checks the files,
the Start-menu shortcuts and the uninstall entry, installs the newer version over it, checks that
one copy of the newer version is left, runs the uninstaller that the uninstall entry names, and
compares the prefix's files and registry keys with what they were before the round. The first
round also starts the program through its Start-menu shortcut and reads its window with the
inspector (tests/win32/inspector.cpp). Every wait is a bounded poll.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time

TIMEOUT = 60.0  # seconds for any one installer, uninstaller or program to do its work
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
START_MENU = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Phonatlas"
DEFAULT_FOLDER = r"C:\Program Files\Phonatlas"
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
            raise Failure(f"{' '.join(arguments)} ended with {result.returncode}: "
                          f"{result.stderr.decode(errors='replace')}")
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
        """Every key below HKLM\\Software and HKCU\\Software, by `reg export`."""
        keys = set()
        with tempfile.TemporaryDirectory() as scratch:
            for root in (r"HKLM\Software", r"HKCU\Software"):
                exported = os.path.join(scratch, "keys.reg")
                self.run("reg", "export", root, exported, "/y")
                with open(exported, encoding="utf-16") as text:
                    keys.update(line.strip()[1:-1] for line in text if line.startswith("["))
        return {key for key in keys if not SYSTEM_KEYS.match(key)}

    def query(self, key):
        """The values of one registry key, {name: (type, data)}; None if there is no such key."""
        result = self.run("reg", "query", key, check_status=False)
        if result.returncode != 0:
            return None
        values = {}
        for line in result.stdout.decode("utf-8", errors="replace").splitlines():
            match = re.match(r"^    (.+?)    (REG_\w+)    ?(.*)$", line)
            if match:
                values[match.group(1)] = (match.group(2), match.group(3))
        return values

    def subkeys(self, key):
        result = self.run("reg", "query", key, check_status=False)
        lines = result.stdout.decode("utf-8", errors="replace").splitlines()
        return [line for line in lines if line.upper().startswith(key.upper().replace(
            "HKLM", "HKEY_LOCAL_MACHINE") + "\\")]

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


def install(wine, installer, folder=None):
    # /D= comes last and unquoted, even with spaces in the path.
    arguments = [installer, "/S"] + ([f"/D={folder}"] if folder else [])
    started = time.monotonic()
    wine.run(*arguments)
    print(f"installed {os.path.basename(installer)} in {time.monotonic() - started:.1f} s")


def check_installed(wine, options, baseline, folder, version, all_keys):
    """One copy of `version` in `folder`: files, shortcuts, uninstall entry, nothing else.
    Exporting the registry to compare every key takes seconds, so only when `all_keys`."""
    installed = below(wine, folder, ["Phonatlas.exe", "Uninstall.exe"])
    shortcuts = below(wine, START_MENU, ["Phonatlas.lnk", "Uninstall.lnk"])
    check("files added to drive C:", sorted(wine.files() - baseline["files"]),
          sorted(installed | shortcuts))
    with open(wine.unix_path(folder + r"\Phonatlas.exe"), "rb") as installed_program, \
            open(options.program, "rb") as built_program:
        if installed_program.read() != built_program.read():
            raise Failure("the installed Phonatlas.exe is not the program built")

    entry = wine.query(UNINSTALL_KEY + r"\Phonatlas")
    if entry is None:
        raise Failure("no uninstall entry " + UNINSTALL_KEY + r"\Phonatlas")
    expected = {
        "DisplayName": ("REG_SZ", "Phonatlas"),
        "DisplayVersion": ("REG_SZ", version),
        "Publisher": ("REG_SZ", options.maker),
        "DisplayIcon": ("REG_SZ", folder + r"\Phonatlas.exe"),
        "InstallLocation": ("REG_SZ", folder),
        "UninstallString": ("REG_SZ", f'"{folder}\\Uninstall.exe"'),
        "NoModify": ("REG_DWORD", "0x1"),
        "NoRepair": ("REG_DWORD", "0x1"),
    }
    for name, value in expected.items():
        check(f"uninstall entry's {name}", entry.get(name), value)
    # In KiB, as "Apps and features" shows it: the folder's files, whole KiB each at most.
    kind, size = entry.get("EstimatedSize", (None, "0"))
    check("uninstall entry's EstimatedSize type", kind, "REG_DWORD")
    total = sum(os.path.getsize(wine.unix_path(folder + "\\" + name))
                for name in ("Phonatlas.exe", "Uninstall.exe"))
    if not total // 1024 <= int(size, 16) <= total // 1024 + 2:
        raise Failure(f"EstimatedSize {int(size, 16)} KiB for {total} bytes installed")

    entries = [key for key in wine.subkeys(UNINSTALL_KEY)
               if (wine.query(key) or {}).get("DisplayName", ("", ""))[1] == "Phonatlas"]
    check("uninstall entries named Phonatlas", len(entries), 1)
    if not all_keys:
        return
    check("registry keys added", sorted(wine.registry_keys() - baseline["keys"]), sorted([
        "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Phonatlas",
        f"HKEY_LOCAL_MACHINE\\Software\\{options.maker}",
        f"HKEY_LOCAL_MACHINE\\Software\\{options.maker}\\Phonatlas",
    ]))


def run_from_start_menu(wine, options, folder):
    """Starts the program as the Start menu does, reads its window, and closes it."""
    installed = re.escape(folder + r"\Phonatlas.exe")
    wine.run("start", START_MENU + r"\Phonatlas.lnk")
    inspector = wine.start(options.inspector, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                           text=True, encoding="utf-8")

    def ask(command):
        inspector.stdin.write(command + "\n")
        inspector.stdin.flush()
        answer = json.loads(inspector.stdout.readline() or '{"error": "no answer"}')
        if "error" in answer:
            raise Failure(f"inspector, {command}: {answer['error']}")
        return answer

    try:
        ask("wait")
        state = ask("state")
        check("window caption", state["window"]["caption"], "Phonatlas")
        check("window shown", state["window"]["visible"], True)
        check("rows listed", state["list"]["count"], 255)
        check("search box", state["edit"]["text"], "Search...")
        captions = [control["text"] for control in state["statics"]]
        if options.credit_caption not in captions:
            raise Failure(f"no credit link {options.credit_caption!r} among {captions!r}")
        # The window is the installed program's, started by the shortcut.
        check("installed programs running", len(wine.processes("^" + installed)), 1)
        ask("close")
    finally:
        try:
            ask("quit")
        except (Failure, OSError, ValueError):
            pass
        inspector.wait(timeout=TIMEOUT)
    wait_until("the program's end", lambda: not wine.processes("^" + installed))


def uninstall(wine, folder):
    """Runs the uninstaller that the uninstall entry names, as "Apps and features" does."""
    entry = wine.query(UNINSTALL_KEY + r"\Phonatlas")
    uninstaller = entry["UninstallString"][1].strip('"')
    check("uninstaller", uninstaller, folder + r"\Uninstall.exe")
    started = time.monotonic()
    wine.run(uninstaller, "/S")
    # The uninstaller hands over to a copy of itself in the temporary folder and returns.
    wait_until("the uninstaller's end", lambda: not wine.processes(r"\\~nsu[^\\]*\.tmp\\"))
    print(f"uninstalled in {time.monotonic() - started:.1f} s")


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
    check("uninstall entry left", wine.query(UNINSTALL_KEY + r"\Phonatlas"), None)
    return keys


def round_trip(wine, options, keys, folder, chosen, run_program):
    baseline = {"files": wine.files(), "keys": keys}
    install(wine, options.installer, folder if chosen else None)
    check_installed(wine, options, baseline, folder, options.version, all_keys=True)
    if run_program:
        run_from_start_menu(wine, options, folder)
    # The newer version silently: no question about the older one, which it removes first.
    install(wine, options.upgrade_installer)
    check_installed(wine, options, baseline, folder, options.upgrade_version, all_keys=False)
    uninstall(wine, folder)
    return check_nothing_left(wine, baseline)


def main():
    parser = argparse.ArgumentParser()
    for option in ("wine-run", "wine-dir", "installer", "version", "upgrade-installer",
                   "upgrade-version", "program", "inspector", "maker", "credit-caption"):
        parser.add_argument("--" + option, required=True)
    options = parser.parse_args()
    wine = Wine(options)
    try:
        print("into the default folder, " + DEFAULT_FOLDER)
        keys = round_trip(wine, options, wine.registry_keys(), DEFAULT_FOLDER, chosen=False,
                          run_program=True)
        # A folder the user chose, in a parent folder that was there before.
        os.makedirs(wine.unix_path(CHOSEN_PARENT), exist_ok=True)
        print("into a chosen folder, " + CHOSEN_FOLDER)
        round_trip(wine, options, keys, CHOSEN_FOLDER, chosen=True, run_program=False)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
