#!/usr/bin/env python3
"""Checks what a journey did: each line of it that starts with "#? " holds a Python expression that must be
true of the journey's dumps. Names: d (the dump lines, in order, as dicts), sounds (every sound played, in
order), last (the last dump). Usage: check_dumps.py JOURNEY DUMPS"""
import json
import sys


def main() -> int:
    journey, dumps = sys.argv[1], sys.argv[2]
    with open(dumps, encoding="utf-8") as f:
        d = [json.loads(line) for line in f if line.startswith("{")]
    names = {"d": d, "last": d[-1] if d else {}, "sounds": [s for line in d for s in line.get("sounds", [])]}
    failed = 0
    with open(journey, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if not line.startswith("#? "):
                continue
            check = line[3:].strip()
            try:
                ok = bool(eval(check, {"__builtins__": {"len": len, "abs": abs, "any": any, "all": all,
                                                        "min": min, "max": max, "sum": sum}}, names))
            except Exception as error:  # A check that cannot be read is a failed check.
                print(f"line {number}: {check}: {error}")
                ok = False
            if not ok:
                print(f"line {number}: not so: {check}")
                failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
