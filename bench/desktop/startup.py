#!/usr/bin/env python3
"""Times the desktop program's start, whole process: from launching it to its first
presented frame (the "start-up:" line it logs then, with its phases) and to its exit.

usage: startup.py RUNS LABEL TARGET_MS|- COMMAND...

Runs COMMAND once unmeasured (it fills the driver's shader cache and the file cache, as any
start after the first finds them), then RUNS times, and prints the median first frame with
the spread and whether it meets TARGET_MS (- for none), the median of each phase, and the median run to
exit.
"""
import re
import statistics
import subprocess
import sys
import time

# "window (software GL, no multisampling) 51 ms, scene 52 ms, ...": a name may hold commas
# within brackets.
PHASE = re.compile(r"((?:[^,(]|\([^)]*\))+?) (\d+) ms(?:, |$)")


def run_once(command):
    """The first frame's time and phase line, and the time to exit, in ms."""
    start = time.monotonic()
    program = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               text=True)
    first, phases = None, ""
    for line in program.stdout:
        if line.startswith("start-up:") and first is None:
            first = (time.monotonic() - start) * 1000
            phases = line.strip()[len("start-up: "):]
    program.wait()
    return first, phases, (time.monotonic() - start) * 1000


def main():
    runs, label, command = int(sys.argv[1]), sys.argv[2], sys.argv[4:]
    target = None if sys.argv[3] == "-" else float(sys.argv[3])
    run_once(command)
    firsts, wholes, phases = [], [], {}
    for _ in range(runs):
        first, line, whole = run_once(command)
        wholes.append(whole)
        if first is None:
            continue
        firsts.append(first)
        for match in PHASE.finditer(line):
            phases.setdefault(match.group(1), []).append(int(match.group(2)))
    if not firsts:
        print(f"{label}: no first frame in {runs} runs")
        sys.exit(1)
    median = statistics.median(firsts)
    verdict = ""
    if target is not None:
        verdict = f"; target at most {target:.0f} ms: {'met' if median <= target else 'MISSED'}"
    print(f"{label}: first frame {median:.0f} ms median of {len(firsts)} runs "
          f"({min(firsts):.0f}-{max(firsts):.0f}){verdict}")
    if len(phases) > 1:
        steps = ", ".join(f"{name} {statistics.median(ms):.0f}" for name, ms in phases.items())
        print(f"  phases, median ms from the app's start: {steps}")
    print(f"  whole run to exit {statistics.median(wholes):.0f} ms median")


if __name__ == "__main__":
    main()
