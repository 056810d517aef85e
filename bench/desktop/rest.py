#!/usr/bin/env python3
"""Measures the desktop program at rest, whole process: the frames it draws and the processor
time it takes while nothing happens, against at most 2 frames a second and 2% of one core.

usage: rest.py LABEL COMMAND...

Runs COMMAND (which must take --seconds) for a short and a long time: the frames the long
run draws beyond the short one's (its start, its script, its first frames) are those at rest;
its processor time is read from /proc over the same span.
"""
import os
import re
import subprocess
import sys
import threading

SHORT, LONG = 4, 14  # seconds
MOST_FRAMES, MOST_CORE = 2.0, 0.02  # a second


def cpu_seconds(pid):
    """User and system time of process `pid` so far, seconds."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def run(command, seconds):
    """Frames drawn in one run, and its share of a core from SHORT seconds after its first
    frame to a little before its end."""
    program = subprocess.Popen(command + ["--seconds", str(seconds)], stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    samples = []
    # Its seconds count from the first frame, which it logs (after its script).
    timers = [threading.Timer(at, lambda: samples.append(cpu_seconds(program.pid)))
              for at in (SHORT, seconds - 0.5) if seconds > SHORT + 1]
    drawn = None
    for line in program.stdout:
        if line.startswith("start-up:"):
            for timer in timers:
                timer.start()
        match = re.match(r"frames: (\d+) drawn", line)
        if match:
            drawn = int(match.group(1))
    if program.wait() != 0 or drawn is None:
        sys.exit(f"{' '.join(command)}: ended with {program.returncode} and no frame count")
    for timer in timers:
        timer.join()
    return drawn, (samples[1] - samples[0]) / (seconds - 0.5 - SHORT) if samples else None


def main():
    label, command = sys.argv[1], sys.argv[2:]
    short_frames, _ = run(command, SHORT)
    long_frames, core = run(command, LONG)
    frames = (long_frames - short_frames) / (LONG - SHORT)
    met = frames <= MOST_FRAMES and core <= MOST_CORE
    print(f"at rest, {label}: {frames:.1f} frames a second, {core * 100:.1f}% of one core "
          f"(targets at most {MOST_FRAMES:.0f} and {MOST_CORE * 100:.0f}%: "
          f"{'met' if met else 'MISSED'})")


main()
