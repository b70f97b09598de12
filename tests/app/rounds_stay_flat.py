#!/usr/bin/env python3
"""Plays a journey's round many times in one run of morwick-drive and fails when what the game holds grows.

    rounds_stay_flat.py DRIVE JOURNEY [ROUNDS]

The journey's first line brings the game to where a round starts and ends; every line after it is the round.
The last dump of each round is read. Objects, subscriptions, tasks, GL objects and assets must never be above
the first round's: the first round makes what is made once (compiled shaders, the interface bundles), so the
later ones start from where it ended. The game's own memory may stand up to MEMORY_SLACK above it: allocators
keep a few partly used blocks and containers keep the capacity they grew to, which is bounded, not a leak.
"""
import json
import os
import subprocess
import sys
import tempfile

COUNTS = ("objects", "subscriptions", "tasks", "gl_objects", "assets")
MEMORY_SLACK = 256 * 1024  # bytes


def main():
    drive, journey = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    with open(journey, encoding="utf-8") as f:
        lines = [line for line in f.read().splitlines() if line.strip() and not line.startswith("#")]
    start, round_lines = lines[0], lines[1:]
    per_round = sum(1 for line in round_lines if line.split()[0] == "dump")
    script = "\n".join([start] + round_lines * rounds) + "\n"
    with tempfile.TemporaryDirectory() as work:
        run = subprocess.run([drive, "-", "--prefs", work, "--out", work], input=script, text=True,
                             capture_output=True, env=dict(os.environ, SDL_VIDEODRIVER="offscreen",
                                                            SDL_AUDIODRIVER="dummy"))
    if run.returncode != 0:
        print(run.stderr[-2000:])
        print("the rounds did not play through")
        return 1
    dumps = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    ends = [dumps[i * per_round + per_round - 1]["counts"] for i in range(rounds)]
    first = ends[0]
    print("round  " + "  ".join(f"{name:>13}" for name in COUNTS + ("memory", "heap")))
    for number, counts in enumerate(ends, 1):
        print(f"{number:5}  " + "  ".join(f"{counts[name]:>13}" for name in COUNTS + ("memory", "heap")))
    faults = []
    for number, counts in enumerate(ends[1:], 2):
        faults += [f"round {number}: {name} {counts[name]} > {first[name]}" for name in COUNTS
                   if counts[name] > first[name]]
        if counts["memory"] > first["memory"] + MEMORY_SLACK:
            faults.append(f"round {number}: memory {counts['memory']} > {first['memory']} + {MEMORY_SLACK}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
