#!/usr/bin/env python3
"""The game's own memory, whole process: its peak proportional set size and private memory
(from /proc/PID/smaps_rollup, sampled every 20 ms) above those of the GL stack's floor
measured in the same run, against a target.

usage: own-memory.py LABEL TARGET_MIB FLOOR_COMMAND... -- GAME_COMMAND...

What the floor holds (a window drawing one textured quad) any program drawing with a shader
holds on this stack: the rest is the game's. Shared pages count in the proportional set
size by the share this process has of them; private memory is the pages no other process
maps.
"""
import subprocess
import sys
import time

MIB = 1024 * 1024


def peaks(command):
    """The peak proportional set size and private memory of one run of `command`, bytes."""
    program = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    pss = private = 0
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
        pss = max(pss, fields.get("Pss", 0))
        private = max(private, fields.get("Private_Clean", 0) + fields.get("Private_Dirty", 0))
        time.sleep(0.02)
    if program.wait() != 0:
        sys.exit(f"{' '.join(command)}: ended with {program.returncode}")
    return pss, private


def main():
    label, target = sys.argv[1], float(sys.argv[2])
    split = sys.argv.index("--")
    floor_command, game_command = sys.argv[3:split], sys.argv[split + 1:]
    floor_pss, floor_private = peaks(floor_command)
    game_pss, game_private = peaks(game_command)
    own_pss = (game_pss - floor_pss) / MIB
    own_private = (game_private - floor_private) / MIB
    met = max(own_pss, own_private) <= target
    print(f"own memory {label}: {own_pss:.1f} MiB proportional, {own_private:.1f} MiB private "
          f"above the floor's {floor_pss / MIB:.1f} and {floor_private / MIB:.1f} MiB "
          f"(target at most {target:.0f} MiB: {'met' if met else 'MISSED'})")


main()
