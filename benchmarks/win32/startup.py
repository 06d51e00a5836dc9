#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start-up of the Windows window against the floor, both under the same Wine, to their first
complete paint: the wall time and the peak memory of each whole Wine process.

    benchmarks/win32/startup.py BUILD_DIR [OTHER_BUILD_DIR ...] [--runs N]

BUILD_DIR is the win64 build with the probes built; each OTHER_BUILD_DIR (another commit's tree,
say) adds its own Phonatlas probe to the same series, against the same floor. The series runs in
a Wine session of its own (BUILD_DIR/wine-benchmark: a virtual display, a prefix and a
persistent wineserver, as the tests use), the probes alternately after a few warm-up runs of
each, so that a drift in the machine's speed touches all alike. For every run the wall time is
taken from spawn to exit and the peak resident set size from the kernel's accounting of the
child (wait4). Prints the medians and their ratios to the floor, then the figures of BUILD_DIR's
key-to-screen probe and paste probe.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

WARM_UPS = 3


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("other_build_dirs", nargs="*")
    parser.add_argument("--runs", type=int, default=20)
    options = parser.parse_args()
    source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    session = os.path.join(source, "tests", "wine", "wine_session.sh")
    wine_run = os.path.join(source, "tests", "wine", "wine_run.sh")
    wine_dir = os.path.join(os.path.abspath(options.build_dir), "wine-benchmark")

    def probe(build_dir, name):
        return os.path.join(build_dir, "benchmarks", "win32", name + ".exe")

    probes = {"floor": probe(options.build_dir, "startup_probe_floor")}
    for build_dir in [options.build_dir, *options.other_build_dirs]:
        probes[f"Phonatlas ({build_dir})"] = probe(build_dir, "startup_probe_phonatlas")
    for program in probes.values():
        if not os.path.isfile(program):
            sys.exit(f"{program} is not built")

    # Output goes to files, never to pipes: a Wine process may start the session's desktop
    # process, which would hold a pipe open long after the probe has ended. wine_run.sh execs
    # the loader, so the child is the Wine process itself.
    def run(program, output=subprocess.DEVNULL):
        """Wall milliseconds and peak RSS KiB of one run."""
        start = time.perf_counter()
        child = subprocess.Popen([wine_run, wine_dir, program], stdout=output,
                                 stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        wall = (time.perf_counter() - start) * 1000
        child.returncode = os.waitstatus_to_exitcode(status)
        if child.returncode != 0:
            sys.exit(f"{program} failed with status {child.returncode}")
        return wall, usage.ru_maxrss

    subprocess.run([session, "start", wine_dir], check=True)
    try:
        for _ in range(WARM_UPS):
            for program in probes.values():
                run(program)
        results = {name: ([], []) for name in probes}
        for _ in range(options.runs):
            for name, program in probes.items():
                wall, peak = run(program)
                results[name][0].append(wall)
                results[name][1].append(peak)
        keys = []
        for name in ("key_to_screen_probe", "paste_probe"):
            with tempfile.TemporaryFile("w+") as output:
                run(probe(options.build_dir, name), output)
                output.seek(0)
                keys.append(output.read().strip())
    finally:
        subprocess.run([session, "stop", wine_dir], check=True)

    medians = {name: (statistics.median(walls), statistics.median(peaks))
               for name, (walls, peaks) in results.items()}
    floor_wall, floor_peak = medians["floor"]
    print(f"| Probe | wall ms, median | ratio | peak RSS KiB, median | ratio |")
    print("|---|---:|---:|---:|---:|")
    for name, (wall, peak) in medians.items():
        print(f"| {name} | {wall:.0f} | {wall / floor_wall:.3f} | {peak:.0f} "
              f"| {peak / floor_peak:.3f} |")
    print(f"\n{options.runs} runs of each")
    print("\n".join(keys))


if __name__ == "__main__":
    main()
