#!/usr/bin/env python3
"""Breaks one file of assets/ at a time, in a copy that links every other file, and checks that the game
says which file in one line and stops with a non-zero status instead of crashing or playing on.

Usage: broken_assets.py MORWICK MORWICK_DRIVE ASSETS [NAME_FILTER]"""
import os, shutil, subprocess, sys, tempfile

# Files the game reads while its splash is up are broken under the game itself; the rest are reached through
# morwick-drive, which runs the same game from its splash and closes the launch's app-open ad as a player would.
TO_MENU = "until text \"Test app-open ad\" 8\ntap CloseAd\nuntil scene MainMenu 30\nwait 1\n"
TO_SHOOT = TO_MENU + "tap PaneltyMode\nuntil scene 0.Welcome 6\ntap Next\nuntil text \"Test interstitial\" 4\ntap CloseAd\nuntil scene 1.Shoot 12\nwait 2\n"
TO_MATCH = TO_MENU + "tap ChampionMode\nuntil scene ChampionLeague 12\nwait 3\n"

CASES = [  # kind, file below assets/, how the game reaches it
    ("json", "config/profile.json", TO_MENU),
    ("json", "input/engine.json", TO_MENU),
    ("settings", "Singletons/AdsConfiguration.json", None),
    ("png", "textures/menu/background.png", None),
    ("shader", "shaders/interface.vert", None),
    ("shader", "shaders/common.glsl", None),
    ("font", "fonts/RobotoCondensed-Regular.ttf", None),
    ("glb", "models/ball.glb", TO_SHOOT),
    ("ogg", "Sound/shoot.ogg", TO_SHOOT),
    ("club", "Database/lindenhall.json", TO_MATCH),
]
# Not broken by removal: a club file (the clubs are whatever files the folder holds) and a settings file (a
# settings type without its file is empty, and its callers go on without it).
KEEP = {("club", "missing"), ("settings", "missing")}
DAMAGE = {"missing": None, "cut": "half", "garbage": b"\x00\xffnot what it says\x7f" * 8}


def linked_copy(assets, work, broken, how):
    root = os.path.join(work, "assets")
    shutil.copytree(assets, root, copy_function=os.symlink)
    target = os.path.join(root, broken)
    original = os.path.realpath(target)
    os.unlink(target)
    if how == "cut":
        data = open(original, "rb").read()
        open(target, "wb").write(data[: len(data) // 2])
    elif how == "garbage":
        open(target, "wb").write(DAMAGE["garbage"])
    return root


def run(game, drive, root, script, work):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    prefs = os.path.join(work, "prefs")
    if script is None:
        # The game has no end of its own: a run that is still going after the splash has failed to stop.
        cmd = [game, "--assets", root, "--prefs", prefs, "--size", "640x360"]
        try:
            p = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=20)
        except subprocess.TimeoutExpired as e:
            return None, (e.stderr or b"").decode(errors="replace") if isinstance(e.stderr, bytes) else (e.stderr or "")
        return p.returncode, p.stderr
    cmd = [drive, "-", "--assets", root, "--prefs", prefs, "--size", "640x360"]
    p = subprocess.run(cmd, env=env, input=script, capture_output=True, text=True, timeout=120)
    return p.returncode, p.stderr


def main():
    game, drive, assets = sys.argv[1:4]
    assets = os.path.abspath(assets)
    only = sys.argv[4] if len(sys.argv) > 4 else ""
    failures = 0
    for kind, broken, script in CASES:
        for how in DAMAGE:
            name = f"{kind} {broken} {how}"
            if only not in name or (kind, how) in KEEP:
                continue
            with tempfile.TemporaryDirectory() as work:
                root = linked_copy(assets, work, broken, how)
                status, stderr = run(game, drive, root, script, work)
            errors = [l for l in stderr.splitlines() if l.startswith("[error]")]
            problems = []
            if status is None:
                problems.append("still running")
            elif status < 0:
                problems.append(f"killed by signal {-status}")
            elif status == 0:
                problems.append("status 0")
            # The first error is the cause; lines after it only tell what stopped for want of the file.
            stem = broken.rsplit(".", 1)[0]
            if not errors or stem not in errors[0]:
                problems.append("the first error does not name the file")
            print(f"{'FAIL' if problems else 'ok  '} {name}: status {status}; {'; '.join(problems)}")
            for line in (stderr.splitlines()[:6] if problems else errors[:1]):
                print("      " + line)
            failures += bool(problems)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
