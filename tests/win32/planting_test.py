# SPDX-License-Identifier: MIT
"""The portable program run from a folder where someone has planted DLLs beside it: no planted
DLL may run.

Usage: planting_test.py --program EXE --planted-dll DLL --planted-program EXE --objdump PATH
                        --known-dlls NAME,... --contract-runner PATH --wine-run SCRIPT
                        --wine-dir DIR --inspector EXE --layout-program EXE
                        --table-program EXE --links-program EXE

A fresh folder, as a Downloads folder is, holds a copy of the program and, under the name of
every DLL that the program imports or whose name it holds in its text (the system DLLs that it
or its run time load themselves), a DLL that leaves a marker when it is loaded
(planted_module.cpp). Wine is told to
prefer a native DLL for those names; without that, Wine would find the planted file and then load
its own copy instead, which hides what Windows does. The program then runs the end-to-end cases
that need those DLLs: the accessible controls and the announcements (oleacc, oleaut32) and the
links (shell32). No marker may appear. Last, a program in the same folder loads each of those
names itself, and each marker must appear: the planted DLLs are found where Windows looks.

Windows' known DLLs (kernel32, user32, ...) are planted too, but Wine is not told to prefer
them: Windows maps them from its own copies whatever a folder holds, which Wine does not, and
Wine's own DLLs load them, by name, before the program's first instruction.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

TIMEOUT = 60.0  # seconds for the control program
CASES = ("accessible_controls", "announcements", "links")
DLL_NAME = rb"[A-Za-z0-9_.+-]+\.[Dd][Ll][Ll]"


def dll_names(program, objdump, wine_dir):
    """Every DLL the program imports, and every name of a system DLL in its text, ASCII or
    UTF-16, in lower case. The text holds names run together with the end of the text before
    them: a name is the longest end of such a run that names a file in the system folder."""
    dump = subprocess.run([objdump, "-p", program], capture_output=True, check=True,
                          text=True).stdout
    names = {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}
    folder = "syswow64" if "file format pei-i386" in dump else "system32"
    system_dlls = {name.lower() for name in os.listdir(
        os.path.join(os.path.realpath(wine_dir), "prefix", "drive_c", "windows", folder))}
    with open(program, "rb") as image:
        data = image.read()
    texts = [data] + [data[start:].decode("utf-16-le", errors="replace").encode("ascii", "replace")
                      for start in (0, 1)]
    for text in texts:
        for run in re.findall(DLL_NAME, text):
            run = run.decode().lower()
            names.update(next(([run[start:]] for start in range(len(run))
                               if run[start:] in system_dlls), []))
    return names


def markers(folder):
    return sorted(name for name in os.listdir(folder) if name.endswith(".ran"))


def main():
    parser = argparse.ArgumentParser()
    for option in ("program", "planted-dll", "planted-program", "objdump", "known-dlls",
                   "contract-runner", "wine-run", "wine-dir", "inspector", "layout-program",
                   "table-program", "links-program"):
        parser.add_argument("--" + option, required=True)
    options = parser.parse_args()
    known = {name.lower() + ".dll" for name in options.known_dlls.split(",")}

    folder = os.path.join(os.path.realpath(options.wine_dir), "Downloads")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    program = os.path.join(folder, "Phonatlas.exe")
    shutil.copyfile(options.program, program)
    names = dll_names(options.program, options.objdump, options.wine_dir)
    for name in names:
        shutil.copyfile(options.planted_dll, os.path.join(folder, name))
    preferred = sorted(names - known)
    print(f"planted beside {program}: {', '.join(sorted(names))}")
    print(f"native preferred for: {', '.join(preferred)}")
    environment = dict(os.environ, PHONATLAS_WINEDLLOVERRIDES=",".join(
        name[:-len(".dll")] for name in preferred) + "=n,b")

    failures = []
    for case in CASES:
        status = subprocess.run(
            [sys.executable, options.contract_runner, "windows", case,
             "--wine-run", options.wine_run, "--wine-dir", options.wine_dir,
             "--program", program, "--inspector", options.inspector,
             "--layout-program", options.layout_program,
             "--table-program", options.table_program,
             "--links-program", options.links_program], env=environment).returncode
        if status != 0:
            failures.append(f"the case {case} ended with {status}")
    loaded = markers(folder)
    if loaded:
        failures.append("the program loaded the DLLs planted beside it: "
                        + ", ".join(name[:-len(".ran")] for name in loaded))

    # The control: each DLL asked for by name is the planted one.
    control = os.path.join(folder, "control.exe")
    shutil.copyfile(options.planted_program, control)
    for name in loaded:
        os.remove(os.path.join(folder, name))
    subprocess.run([options.wine_run, options.wine_dir, control, "--load", *preferred],
                   env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=TIMEOUT)
    missed = sorted(set(preferred) - {name[:-len(".ran")] for name in markers(folder)})
    if missed:
        failures.append("a program that loads them by name did not get the planted "
                        + ", ".join(missed) + ": the test cannot see a planted DLL")

    if failures:
        print("FAILED: " + "\n  ".join(failures), file=sys.stderr)
        return 1
    print(f"no planted DLL ran; a program that asked for them by name got all {len(preferred)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
