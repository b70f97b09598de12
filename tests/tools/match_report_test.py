#!/usr/bin/env python3
"""The verdicts of match_report.py's batch modes, on small made-up batches that sit on either side of a target."""
import json
import random
import subprocess
import sys
import tempfile
from pathlib import Path

REPORT = Path(__file__).resolve().parents[2] / "tools" / "plots" / "match_report.py"


def side(goals, height=0.4):
    return {"goals": goals, "height": height}


def batch(folder, name, rows):
    path = Path(folder) / f"{name}.jsonl"
    path.write_text("".join(json.dumps({"seed": i + 1, "faults": [], **r}) + "\n" for i, r in enumerate(rows)))
    return str(path)


def presets(folder, name, means, spread=0.02):
    dice = random.Random(5)
    paths = []
    for k, mean in enumerate(means):
        rows = [{"home": side(0, mean + dice.uniform(-spread, spread)), "away": side(0)} for _ in range(60)]
        paths.append(batch(folder, f"{name}-{k}", rows))
    return ["--presets"] + paths[1:], paths[0]


def scores(folder, name, wins, draws, losses, **extra):
    rows = [{"home": side(1), "away": side(0), **extra}] * wins + [{"home": side(0), "away": side(0), **extra}] * draws
    rows += [{"home": side(0), "away": side(1), **extra}] * losses
    return batch(folder, name, rows)


def passes(args):
    return subprocess.run([sys.executable, str(REPORT)] + args, capture_output=True, text=True).returncode == 0


def main():
    with tempfile.TemporaryDirectory() as folder:
        cases = []
        for name, means, want in [
            ("in order", [0.30, 0.33, 0.36, 0.38, 0.41, 0.45], True),
            ("a middle preset above Offensive", [0.30, 0.33, 0.52, 0.38, 0.41, 0.45], False),
            ("Offensive no higher than ParkTheBus", [0.40, 0.40, 0.40, 0.40, 0.40, 0.40], False),
        ]:
            rest, first = presets(folder, name, means)
            cases.append((f"presets {name}", [first] + rest, want))
        amateur = scores(folder, "amateur", 60, 20, 20)
        even = scores(folder, "even", 40, 20, 40)
        legendary = scores(folder, "legendary", 20, 20, 60)
        cases += [
            ("scripted: beats Amateur, worse against Legendary", [amateur, "--scripted", legendary], True),
            ("scripted: no better against Amateur", [even, "--scripted", legendary], False),
            ("scripted: no worse against Legendary", [amateur, "--scripted", amateur], False),
        ]
        rare = scores(folder, "rare", 0, 100, 0, attempts=10, attempt_goals=1)
        often = scores(folder, "often", 0, 100, 0, attempts=10, attempt_goals=3)
        never_tried = scores(folder, "never", 0, 100, 0, attempts=0, attempt_goals=0)
        cases += [
            ("tricks: one in ten", [rare, "--tricks", rare], True),
            ("tricks: three in ten", [rare, "--tricks", often], False),
            ("tricks: never tried", [never_tried, "--tricks", rare], False),
        ]
        failed = [name for name, args, want in cases if passes(args) != want]
        for name in failed:
            print(f"wrong verdict: {name}")
        return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
