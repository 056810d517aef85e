#!/usr/bin/env python3
"""The game's own memory, whole process: its peak proportional set size and private memory
(from /proc/PID/smaps_rollup, sampled every 10 ms) above those of the GL stack's floor,
against a target. The floor runs beside the game, sampled at the same moments: the pages of
the libraries both map are shared alike whatever else the machine runs (another program
that maps them makes them no longer private, and counts in part, in both), so that the
difference is the game's own; the floor is read at its plateau beside the game, over the
game's last REST seconds. RUNS runs; the least, the median and the most of the differences
are printed, and the median is held to the target. Beside the peaks, the same
at rest: the medians of the samples over the game's last REST seconds, after its last
frames; and the resident sets, which count every page mapped whatever else maps it.

usage: own-memory.py LABEL TARGET_MIB RUNS FLOOR_COMMAND... -- GAME_COMMAND...

FLOOR_COMMAND (the game's window drawing one textured quad) must keep its window until it
is sent SIGTERM: what it holds any program drawing with a shader holds on this stack, the
rest is the game's.
"""
import signal
import statistics
import subprocess
import sys
import time

MIB = 1024 * 1024
REST = 0.3  # seconds
FLOOR_SETTLES = 0.5  # seconds after its first frame, its quad drawn


def figures(pid):
    """The proportional set size, private memory and resident set of process `pid` now,
    bytes; None once it is gone."""
    try:
        with open(f"/proc/{pid}/smaps_rollup") as rollup:
            fields = {}
            for line in rollup:
                parts = line.split()
                if len(parts) >= 2 and parts[0].endswith(":") and parts[1].isdigit():
                    fields[parts[0][:-1]] = int(parts[1]) * 1024
    except (FileNotFoundError, ProcessLookupError, PermissionError):
        return None
    private = fields.get("Private_Clean", 0) + fields.get("Private_Dirty", 0)
    return fields.get("Pss", 0), private, fields.get("Rss", 0)


def side_by_side(floor_command, game_command):
    """One run of the game beside the floor: the floor's figures, steady by then, as medians
    over the game's last REST seconds; and the game's peak figures and their medians over
    the same seconds."""
    floor = subprocess.Popen(floor_command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             text=True)
    if not floor.stdout.readline().startswith("start-up:"):
        sys.exit(f"{' '.join(floor_command)}: drew no frame")
    time.sleep(FLOOR_SETTLES)
    game = subprocess.Popen(game_command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    samples = []
    while game.poll() is None:
        floor_now, game_now = figures(floor.pid), figures(game.pid)
        if floor_now is None or game_now is None:
            break
        samples.append((time.monotonic(), floor_now, game_now))
        time.sleep(0.01)
    floor.send_signal(signal.SIGTERM)
    if game.wait() != 0:
        sys.exit(f"{' '.join(game_command)}: ended with {game.returncode}")
    if floor.wait() != 0:
        sys.exit(f"{' '.join(floor_command)}: ended with {floor.returncode}")
    last = [s for s in samples if s[0] >= samples[-1][0] - REST]
    floor_rest = tuple(statistics.median(s[1][i] for s in last) for i in range(3))
    game_peak = tuple(max(s[2][i] for s in samples) for i in range(3))
    game_rest = tuple(statistics.median(s[2][i] for s in last) for i in range(3))
    return floor_rest, (game_peak, game_rest)


def spread(values):
    """Least, median and most of `values` (bytes), in MiB."""
    return (min(values) / MIB, statistics.median(values) / MIB, max(values) / MIB)


def main():
    label, target, runs = sys.argv[1], float(sys.argv[2]), int(sys.argv[3])
    split = sys.argv.index("--")
    floor_command, game_command = sys.argv[4:split], sys.argv[split + 1:]
    floors, games = [], []
    for _ in range(runs):
        floor, game = side_by_side(floor_command, game_command)
        floors.append(floor)
        games.append(game)

    def shown(figures):
        return ", ".join(f"{kind} {s[0]:.1f} / {s[1]:.1f} / {s[2]:.1f} MiB"
                         for kind, s in zip(("proportional", "private", "resident"), figures))

    for when, at in (("peak", 0), ("at rest", 1)):
        own = [spread([g[at][i] - f[i] for f, g in zip(floors, games)]) for i in range(3)]
        met = max(own[0][1], own[1][1]) <= target
        held = f" (target: median at most {target:.0f} MiB: {'met' if met else 'MISSED'})"
        print(f"own memory {label}, {when}, {runs} runs (least / median / most): {shown(own)}"
              f"{held if at == 0 else ''}")
    print(f"  above the floor's, beside it: {shown([spread([f[i] for f in floors]) for i in range(3)])}")

main()
