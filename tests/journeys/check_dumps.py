#!/usr/bin/env python3
"""Checks what a journey did: each line of it that starts with "#? " holds a Python expression that must be
true of the journey's dumps. Names: d (the dump lines, in order, as dicts), sounds (every sound played, in
order), last (the last dump), and the readers below. Usage: check_dumps.py JOURNEY DUMPS"""
import json
import re
import sys


def after(dump, text, n=1):
    """The n texts that follow the first one equal to text."""
    t = dump["texts"]
    i = t.index(text)
    return t[i + 1:i + 1 + n]


def before(dump, text, n=1):
    """The n texts that come just before the first one equal to text."""
    t = dump["texts"]
    i = t.index(text)
    return t[max(0, i - n):i]


def clock(dump):
    """The corner scoreboard's clock ("12:59"), or None while the board is hidden."""
    return next((t for t in dump["texts"] if re.fullmatch(r"\d\d:\d\d", t)), None)


def corner(dump):
    """The corner scoreboard as [home, home goals, away, away goals]: its four texts before its clock."""
    return before(dump, clock(dump), 4)


def scorer_lines(dump):
    """How many scorer rows the info board shows: each has its minute ("37'") as a text of its own."""
    return sum(1 for t in dump["texts"] if len(t) > 1 and t.endswith("'") and t[:-1].isdigit())


def main() -> int:
    journey, dumps = sys.argv[1], sys.argv[2]
    with open(dumps, encoding="utf-8") as f:
        d = [json.loads(line) for line in f if line.startswith("{")]
    names = {"d": d, "last": d[-1] if d else {}, "sounds": [s for line in d for s in line.get("sounds", [])]}
    builtins = {"len": len, "abs": abs, "any": any, "all": all, "min": min, "max": max, "sum": sum, "str": str, "int": int,
                "range": range, "zip": zip}
    readers = {"after": after, "before": before, "clock": clock, "corner": corner, "scorer_lines": scorer_lines}
    failed = 0
    with open(journey, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if not line.startswith("#? "):
                continue
            check = line[3:].strip()
            try:
                # One namespace, so that comprehensions and lambdas in a check see the dumps too.
                ok = bool(eval(check, {"__builtins__": builtins, **readers, **names}))
            except Exception as error:  # A check that cannot be read is a failed check.
                print(f"line {number}: {check}: {error}")
                ok = False
            if not ok:
                print(f"line {number}: not so: {check}")
                failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
