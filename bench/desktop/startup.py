#!/usr/bin/env python3
"""Times the desktop program's start, whole process: from launching it to its first
presented frame (the "start-up:" line it logs then, with its phases) and to its exit.

usage: startup.py RUNS LABEL COMMAND...   prints the medians of RUNS runs
"""
import statistics
import subprocess
import sys
import time


def main():
    runs, label, command = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    firsts, wholes, phases = [], [], ""
    for _ in range(runs):
        start = time.monotonic()
        program = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                   text=True)
        for line in program.stdout:
            if line.startswith("start-up:") and len(firsts) < len(wholes) + 1:
                firsts.append((time.monotonic() - start) * 1000)
                phases = line.strip()
        program.wait()
        wholes.append((time.monotonic() - start) * 1000)
    ms = lambda values: " ".join(f"{v:.0f}" for v in sorted(values))
    if firsts:
        print(f"{label}: first frame {statistics.median(firsts):.0f} ms median ({ms(firsts)})")
    print(f"{label}: whole run to exit {statistics.median(wholes):.0f} ms median ({ms(wholes)})")
    if phases:
        print(f"  phases of the last run, from the app's start: {phases[len('start-up: '):]}")


if __name__ == "__main__":
    main()
