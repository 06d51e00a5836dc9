#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start-up of the Windows window against the floor, both under the same Wine, to their first
complete paint.

    benchmarks/win32/startup.py BUILD_DIR [--runs N]

BUILD_DIR is the win64 build with the probes built. The series runs in a Wine session of its own
(BUILD_DIR/wine-benchmark: a virtual display, a prefix and a persistent wineserver, as the tests
use), the two probes alternately after a few warm-up runs of each, so that a drift in the
machine's speed touches both alike. Prints the median wall times from spawn to exit and their
ratio, then the figures of the key-to-screen probe and of the paste probe.
"""

import argparse
import os
import statistics
import subprocess
import tempfile
import time

WARM_UPS = 3


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--runs", type=int, default=20)
    options = parser.parse_args()
    source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    session = os.path.join(source, "tests", "wine", "wine_session.sh")
    wine_run = os.path.join(source, "tests", "wine", "wine_run.sh")
    wine_dir = os.path.join(os.path.abspath(options.build_dir), "wine-benchmark")
    probes = {name: os.path.join(options.build_dir, "benchmarks", "win32", name + ".exe")
              for name in ("startup_probe_phonatlas", "startup_probe_floor")}

    # Output goes to files, never to pipes: a Wine process may start the session's desktop
    # process, which would hold a pipe open long after the probe has ended.
    def run(program, output=subprocess.DEVNULL):
        start = time.perf_counter()
        subprocess.run([wine_run, wine_dir, program], check=True, stdout=output,
                       stderr=subprocess.DEVNULL)
        return (time.perf_counter() - start) * 1000

    subprocess.run([session, "start", wine_dir], check=True)
    try:
        for _ in range(WARM_UPS):
            for program in probes.values():
                run(program)
        times = {name: [] for name in probes}
        for _ in range(options.runs):
            for name, program in probes.items():
                times[name].append(run(program))
        keys = []
        for probe in ("key_to_screen_probe", "paste_probe"):
            with tempfile.TemporaryFile("w+") as output:
                run(os.path.join(options.build_dir, "benchmarks", "win32", probe + ".exe"),
                    output)
                output.seek(0)
                keys.append(output.read().strip())
    finally:
        subprocess.run([session, "stop", wine_dir], check=True)

    phonatlas = statistics.median(times["startup_probe_phonatlas"])
    floor = statistics.median(times["startup_probe_floor"])
    print(f"| Probe | median ms ({options.runs} runs) |\n|---|---:|")
    print(f"| Phonatlas | {phonatlas:.0f} |\n| floor | {floor:.0f} |")
    print(f"\nratio {phonatlas / floor:.3f}")
    print("\n".join(keys))


if __name__ == "__main__":
    main()
