#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Whole-process start-up of Phonatlas against two floors, all ending at their first paint.

    benchmarks/startup.py BUILD_DIR [--runs N] [--platform offscreen|xcb|wayland ...]
                          [--also NAME=OTHER_BUILD_DIR ...]

BUILD_DIR is a Release build with startup_probe_phonatlas, startup_probe_floor (a window showing
one line of text) and startup_probe_fair_floor (a window drawing the main window's texts in its
fonts) built. --also adds another build's startup_probe_phonatlas under NAME, for instance the
commit before a change, so that both are measured in the same series. Each platform gets its own
series: the probes run in turn, so that a drift in the machine's speed touches all alike, after
a few warm-up runs of each. For every run the wall time is taken from spawn to exit and the peak
resident set size from the kernel's accounting of the child (wait4). The medians, and each
program's against both floors, are printed as a Markdown table.

xcb runs on one private Xvfb server for the whole series (Debian package xvfb), wayland in one
private headless weston drawing with pixman (Debian packages weston and qt6-wayland).
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

WARM_UPS = 5


def run_once(argv, env):
    """Wall milliseconds and peak RSS KiB of one run of argv."""
    start = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, env)
    _, status, usage = os.wait4(pid, 0)
    wall_ms = (time.perf_counter_ns() - start) / 1e6
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv[0]} failed with status {os.waitstatus_to_exitcode(status)}")
    return wall_ms, usage.ru_maxrss


def series(probes, env, runs):
    """Runs the probes alternately; returns {name: ([wall ms], [peak KiB])}."""
    for _ in range(WARM_UPS):
        for argv in probes.values():
            run_once(argv, env)
    results = {name: ([], []) for name in probes}
    for _ in range(runs):
        for name, argv in probes.items():
            wall, peak = run_once(argv, env)
            results[name][0].append(wall)
            results[name][1].append(peak)
    return results


def start_xvfb():
    """A private X server; returns it and its display name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        sys.exit("Xvfb did not start")
    return server, f":{number}"


def start_weston(runtime_dir):
    """A private headless weston; returns it and its socket's name."""
    socket = "wayland-startup"
    config = os.path.join(runtime_dir, "weston.ini")
    with open(config, "w") as ini:
        ini.write("[core]\nidle-time=0\n[shell]\npanel-position=none\n")
    server = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--use-pixman", f"--socket={socket}",
         "--width=1024", "--height=768", f"--config={config}"],
        env=dict(os.environ, XDG_RUNTIME_DIR=runtime_dir),
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 10
    while not os.path.exists(os.path.join(runtime_dir, socket)):
        if server.poll() is not None or time.monotonic() > deadline:
            server.kill()
            sys.exit("weston did not start")
        time.sleep(0.05)
    return server, socket


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--runs", type=int, default=40)
    parser.add_argument("--platform", action="append", choices=["offscreen", "xcb", "wayland"])
    parser.add_argument("--also", action="append", default=[], metavar="NAME=OTHER_BUILD_DIR")
    args = parser.parse_args()
    platforms = args.platform or ["offscreen", "xcb"]

    def probe(build_dir, name):
        path = os.path.join(os.path.abspath(build_dir), "benchmarks", name)
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} is not built")
        return path

    phonatlas = probe(args.build_dir, "startup_probe_phonatlas")
    floors = {"floor": probe(args.build_dir, "startup_probe_floor"),
              "fair floor": probe(args.build_dir, "startup_probe_fair_floor")}
    programs = {"phonatlas": phonatlas}
    for also in args.also:
        name, separator, build_dir = also.partition("=")
        if not separator or not name or name in programs or name in floors:
            sys.exit(f"--also {also}: give a new NAME=OTHER_BUILD_DIR")
        programs[name] = probe(build_dir, "startup_probe_phonatlas")

    print(f"| platform | window | wall ms, median | peak RSS KiB, median | runs |")
    print(f"|---|---|---:|---:|---:|")
    with tempfile.TemporaryDirectory() as runtime_dir:
        for platform in platforms:
            env = {key: value for key, value in os.environ.items()
                   if not key.startswith(("QT_", "WAYLAND_"))}
            env.update(XDG_RUNTIME_DIR=runtime_dir, QT_QPA_PLATFORM=platform)
            server = None
            if platform == "xcb":
                server, env["DISPLAY"] = start_xvfb()
            elif platform == "wayland":
                env.pop("DISPLAY", None)
                server, env["WAYLAND_DISPLAY"] = start_weston(runtime_dir)
            try:
                # The floors take the main window's size as it comes out on this platform.
                size = subprocess.run([phonatlas, "--print-size"], env=env, check=True,
                                      capture_output=True, text=True).stdout.strip()
                probes = {name: [path, size] for name, path in floors.items()}
                probes.update({name: [path] for name, path in programs.items()})
                results = series(probes, env, args.runs)
            finally:
                if server:
                    server.terminate()
                    server.wait()
            medians = {name: (statistics.median(walls), statistics.median(peaks))
                       for name, (walls, peaks) in results.items()}
            for name, (wall, peak) in medians.items():
                print(f"| {platform} | {name} | {wall:.1f} | {peak:.0f} | {args.runs} |")
            for name in programs:
                for floor in floors:
                    print(f"| {platform} | **{name} / {floor}** "
                          f"| **{medians[name][0] / medians[floor][0]:.3f}** "
                          f"| **{medians[name][1] / medians[floor][1]:.3f}** | |")


if __name__ == "__main__":
    main()
