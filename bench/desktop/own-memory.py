#!/usr/bin/env python3
"""The game's own memory, whole process: its peak proportional set size and private memory
(from /proc/PID/smaps_rollup, sampled every 10 ms) above those of the GL stack's floor,
against a target. The floor and the game run by turns, RUNS times each, and each game run is
read against the floor run just before it, so that what the machine does meanwhile weighs
on both alike; the least, the median and the most of those differences are printed, and
the median is held to the target. Beside the peaks, the same at rest: the median of the
samples over the run's last REST seconds, after its last frames. Both figures move when another program maps the same
libraries meanwhile (their pages are then shared, no longer private, and counted in part):
the resident set, which counts every page mapped whatever else maps it, is printed beside
them as the steadier figure.

usage: own-memory.py LABEL TARGET_MIB RUNS FLOOR_COMMAND... -- GAME_COMMAND...

What the floor holds (the game's window drawing one textured quad) any program drawing with
a shader holds on this stack: the rest is the game's. Shared pages count in the proportional
set size by the share this process has of them; private memory is the pages no other
process maps.
"""
import statistics
import subprocess
import sys
import time

MIB = 1024 * 1024


REST = 0.3  # seconds


def sampled(command):
    """The peak proportional set size, private memory and resident set of one run of
    `command`, and their medians over its last REST seconds, bytes."""
    program = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    samples = []
    while program.poll() is None:
        try:
            with open(f"/proc/{program.pid}/smaps_rollup") as rollup:
                fields = {}
                for line in rollup:
                    parts = line.split()
                    if len(parts) >= 2 and parts[0].endswith(":") and parts[1].isdigit():
                        fields[parts[0][:-1]] = int(parts[1]) * 1024
        except (FileNotFoundError, ProcessLookupError, PermissionError):
            break
        private = fields.get("Private_Clean", 0) + fields.get("Private_Dirty", 0)
        samples.append((time.monotonic(), (fields.get("Pss", 0), private, fields.get("Rss", 0))))
        time.sleep(0.01)
    if program.wait() != 0:
        sys.exit(f"{' '.join(command)}: ended with {program.returncode}")
    peak = tuple(max(figures[i] for _, figures in samples) for i in range(3))
    last = [figures for at, figures in samples if at >= samples[-1][0] - REST]
    rest = tuple(statistics.median(figures[i] for figures in last) for i in range(3))
    return peak, rest


def spread(values):
    """Least, median and most of `values` (bytes), in MiB."""
    return (min(values) / MIB, statistics.median(values) / MIB, max(values) / MIB)


def main():
    label, target, runs = sys.argv[1], float(sys.argv[2]), int(sys.argv[3])
    split = sys.argv.index("--")
    floor_command, game_command = sys.argv[4:split], sys.argv[split + 1:]
    floors, games = [], []
    for _ in range(runs):
        floors.append(sampled(floor_command))
        games.append(sampled(game_command))

    def shown(figures):
        return ", ".join(f"{kind} {s[0]:.1f} / {s[1]:.1f} / {s[2]:.1f} MiB"
                         for kind, s in zip(("proportional", "private", "resident"), figures))

    for when, at in (("peak", 0), ("at rest", 1)):
        own = [spread([g[at][i] - f[at][i] for f, g in zip(floors, games)]) for i in range(3)]
        floor = [spread([f[at][i] for f in floors]) for i in range(3)]
        met = max(own[0][1], own[1][1]) <= target
        held = f" (target: median at most {target:.0f} MiB: {'met' if met else 'MISSED'})"
        print(f"own memory {label}, {when}, {runs} runs (least / median / most): {shown(own)}"
              f"{held if at == 0 else ''}")
        print(f"  above the floor's {shown(floor)}")

main()
