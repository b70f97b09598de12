#!/usr/bin/env python3
"""Measures a batch of morwick-sim matches against the football the game aims for.

Reads the result lines (standard output of morwick-sim) and, when given, the trace folder of the same batch.
Prints every measure beside its target and exits with status 1 when one misses.

  match_report.py RESULTS.jsonl [--traces DIR] [--bounds full|wide] [--plots DIR] [--fairness KIND]

With --fairness the batch is one pairing played many times, and only its share is checked:
  self      a club against itself: the home side takes 45 to 55 % of the points
  mismatch  the best club at home to the worst: home wins 65 to 90 %
  levels    the same club, Legendary at home to Amateur: home wins at least 70 %

With --ladder the batches are one per computer level, lowest first, each that level at home to the same club
at Professional: each level takes at least the points share of the one below, less twice the sampling error.

With --presets the batches are one per tactic preset, ParkTheBus to Offensive, each with the home side keeping
that preset on the same seeds: Offensive stands higher up the pitch than ParkTheBus by more than twice the
sampling error of the difference, and no other preset lies beyond either of them by more than that error.

With --scripted the batches are the scripted person's home side against Amateur, then against Legendary: it
wins more than it loses against Amateur, and takes a smaller share of the points against Legendary by more
than twice the sampling error. With --tricks the batches are its two tricks against Legendary, running
straight from the kick-off and shooting from the halfway line: each scores in less than one attempt in five.
"""
import argparse
import json
import math
import sys
from pathlib import Path

PLAYING = 4
BOX_DEPTH, BOX_WIDTH = 14.0, 34.5  # the keeper's protected area, which is the penalty box
ATTACKERS = {"ST", "ST_R", "ST_L", "LW", "RW"}
DEFENDERS = {"CB", "CB_R", "CB_L", "LB", "RB"}
SHOTS = ("PlayerShootEvent", "PlayerChipShootEvent")

# name: (low, high, low_wide, high_wide); None means no bound on that side. The full bounds are the targets;
# the wide ones gate CI on a small batch: today's tuning and a good one pass them with room for the batch's
# sampling error, while a ruined one (no shots, no passes, a scrum, goals by the dozen, keepers who stop
# nothing, the ball forever out) fails.
BOUNDS = {
    "goals": (2.2, 3.4, 1.0, 6.0),
    "draws %": (17, 33, 3, 55),
    "margin of four or more %": (None, 12, None, 30),
    "shots": (10, 26, 4, 45),
    "shots on target %": (35, 60, 15, 80),
    "goals per shot on target": (0.25, 0.50, 0.10, 1.30),
    "keeper saves per shot on target %": (None, None, 10, None),
    "shots from inside the box %": (45, 80, 20, 95),
    "passes": (70, None, 30, None),
    "passes completed %": (70, 88, 45, 95),
    "corners": (1, None, 0.2, None),
    "throw-ins": (2, None, 0.5, None),
    "goal kicks": (1.5, None, 0.3, None),
    "restarts together": (None, 16, None, 30),
    "goals by strikers and wingers %": (40, 80, 20, 95),
    "goals by defenders %": (None, 20, None, 40),
    "play in the outer fifths %": (20, 50, 8, 65),
    "players within 5 m of the ball": (None, 3, None, 5),
    "width in possession %": (50, 80, 35, 92),
    "width in possession minus out %": (0, None, -3, None),
    "length %": (25, 55, 15, 70),
    "home share of points %": (None, None, None, None),
    "matches with faults": (None, 0, None, 0),
}


FAIRNESS = {
    "self": ("home share of points %", 45, 55),
    "mismatch": ("home wins %", 65, 90),
    "levels": ("home wins %", 70, None),
}


LADDER_LEVELS = ("Amateur", "SemiPro", "Professional", "WorldClass", "Legendary")


def ladder(paths):
    """Home points share per level, with its standard error; whether no level falls below the one before."""
    shares = []
    for path in paths:
        rows = [r for r in results(path) if "home" in r]
        pts = [3 if r["home"]["goals"] > r["away"]["goals"] else 1 if r["home"]["goals"] == r["away"]["goals"] else 0
               for r in rows]
        n = max(1, len(pts))
        mean = sum(pts) / n
        var = sum((p - mean) ** 2 for p in pts) / max(1, n - 1)
        # Points taken of the 3 a match could give, so 50 % is an even pairing.
        shares.append((100 * mean / 3, 100 * math.sqrt(var / n) / 3, len(rows)))
    ok = True
    for i, (share, err, n) in enumerate(shares):
        name = LADDER_LEVELS[i] if i < len(LADDER_LEVELS) else f"level {i}"
        line = f"  {name:<14} home points {share:5.1f} % (±{err:.1f}) of {n} matches"
        if i > 0:
            below, below_err, _ = shares[i - 1]
            holds = share >= below - 2 * math.hypot(err, below_err)
            ok = ok and holds
            line += f"  {'ok' if holds else 'MISS'} against the level below"
        print(line)
    return ok


PRESETS = ("ParkTheBus", "Defensive", "CounterAttack", "Balanced", "HighPressure", "Offensive")
TRICKS = ("running straight from the kick-off", "shooting from the halfway line")
TWO_SIGMA = 2.0


def mean_error(values):
    """Mean and its standard error."""
    n = len(values)
    if n == 0:
        return 0.0, 0.0
    mean = sum(values) / n
    var = sum((v - mean) ** 2 for v in values) / max(1, n - 1)
    return mean, math.sqrt(var / n)


def faulty(rows):
    return sum(1 for r in rows if r.get("faults"))


def presets(paths):
    """Each preset's mean home outfield height; paired by seed, so the clubs drawn are the same in each batch."""
    batches = [{r["seed"]: r["home"]["height"] for r in results(p) if "home" in r and "height" in r["home"]}
               for p in paths]
    faults = sum(faulty(results(p)) for p in paths)
    names = PRESETS if len(paths) == len(PRESETS) else [f"preset {i}" for i in range(len(paths))]

    def difference(a, b):
        seeds = sorted(set(batches[a]) & set(batches[b]))
        return mean_error([batches[a][s] - batches[b][s] for s in seeds])

    for i, name in enumerate(names):
        mean, err = mean_error(list(batches[i].values()))
        print(f"  {name:<14} outfield height {100 * mean:5.1f} % of the length (±{100 * err:.1f}), "
              f"{len(batches[i])} matches")
    low, high = 0, len(paths) - 1
    gap, gap_err = difference(high, low)
    ok = gap > TWO_SIGMA * gap_err and faults == 0
    print(f"  {names[high]} above {names[low]} by {100 * gap:.1f} points (±{100 * gap_err:.1f})  "
          f"{'ok' if gap > TWO_SIGMA * gap_err else 'MISS'}")
    for i in range(1, len(paths) - 1):
        below, below_err = difference(high, i)
        above, above_err = difference(i, low)
        between = below > -TWO_SIGMA * below_err and above > -TWO_SIGMA * above_err
        ok = ok and between
        print(f"  {names[i]:<14} {100 * below:+5.1f} below {names[high]}, {100 * above:+5.1f} above {names[low]}  "
              f"{'ok' if between else 'MISS'} in between")
    if faults:
        print(f"  {faults} matches with faults  MISS")
    return ok


def record(rows):
    """Wins, draws, losses of the home side, and its share of the points with the share's standard error."""
    rows = [r for r in rows if "home" in r]
    outcome = [(r["home"]["goals"] > r["away"]["goals"]) - (r["home"]["goals"] < r["away"]["goals"]) for r in rows]
    wins, draws, losses = outcome.count(1), outcome.count(0), outcome.count(-1)
    share, err = mean_error([100 * (3 if o > 0 else 1 if o == 0 else 0) / 3 for o in outcome])
    return wins, draws, losses, share, err


def scripted(amateur_path, legendary_path):
    amateur, legendary = results(amateur_path), results(legendary_path)
    ok = faulty(amateur) + faulty(legendary) == 0
    lines = []
    for name, rows in (("Amateur", amateur), ("Legendary", legendary)):
        w, d, l, share, err = record(rows)
        lines.append((w, l, share, err))
        print(f"  against {name:<10} won {w}, drew {d}, lost {l} of {w + d + l}: "
              f"{share:.1f} % of the points (±{err:.1f})")
    (aw, al, ashare, aerr), (_, _, lshare, lerr) = lines
    beats = aw > al
    worse = ashare - lshare > TWO_SIGMA * math.hypot(aerr, lerr)
    print(f"  wins more than it loses against Amateur (target)  {'ok' if beats else 'MISS'}")
    print(f"  clearly worse against Legendary: {ashare - lshare:.1f} points less (target: more than "
          f"{TWO_SIGMA * math.hypot(aerr, lerr):.1f})  {'ok' if worse else 'MISS'}")
    if not ok:
        print(f"  {faulty(amateur) + faulty(legendary)} matches with faults  MISS")
    return ok and beats and worse


def tricks(paths):
    ok = True
    for name, path in zip(TRICKS, paths):
        rows = results(path)
        attempts = sum(r.get("attempts", 0) for r in rows)
        goals = sum(r.get("attempt_goals", 0) for r in rows)
        rate = goals / max(1, attempts)
        err = math.sqrt(rate * (1 - rate) / max(1, attempts))
        holds = attempts > 0 and rate < 0.2 and faulty(rows) == 0
        ok = ok and holds
        print(f"  {name:<34} {goals} goals in {attempts} attempts: {rate:.3f} (±{err:.3f}) a try, "
              f"target below 0.2, {faulty(rows)} matches with faults  {'ok' if holds else 'MISS'}")
    return ok


def results(path):
    out = []
    for line in Path(path).read_text().splitlines():
        line = line.strip()
        if line:
            try:
                out.append(json.loads(line))
            except json.JSONDecodeError:
                out.append({"faults": ["unreadable"]})
    return out


def from_results(rows):
    n = max(1, len(rows))
    tot = {k: 0.0 for k in ("goals", "shots", "on_target", "passes", "passes_completed", "corners", "throw_ins",
                            "goal_kicks", "saves")}
    draws = wide = faulty = home_wins = 0
    home_points = points = 0
    for r in rows:
        if r.get("faults"):
            faulty += 1
        if "home" not in r:
            continue
        h, a = r["home"], r["away"]
        for side in (h, a):
            for k in tot:
                tot[k] += side.get(k, 0)
        hg, ag = h.get("goals", 0), a.get("goals", 0)
        draws += hg == ag
        home_wins += hg > ag
        wide += abs(hg - ag) >= 4
        home_points += 3 if hg > ag else 1 if hg == ag else 0
        points += 2 if hg == ag else 3
    m = {
        "goals": tot["goals"] / n,
        "draws %": 100 * draws / n,
        "margin of four or more %": 100 * wide / n,
        "shots": tot["shots"] / n,
        "shots on target %": 100 * tot["on_target"] / max(1, tot["shots"]),
        "goals per shot on target": tot["goals"] / max(1, tot["on_target"]),
        "keeper saves per shot on target %": 100 * tot["saves"] / max(1, tot["on_target"]),
        "passes": tot["passes"] / n,
        "passes completed %": 100 * tot["passes_completed"] / max(1, tot["passes"]),
        "corners": tot["corners"] / n,
        "throw-ins": tot["throw_ins"] / n,
        "goal kicks": tot["goal_kicks"] / n,
        "restarts together": (tot["corners"] + tot["throw_ins"] + tot["goal_kicks"]) / n,
        "home share of points %": 100 * home_points / max(1, points),
        "home wins %": 100 * home_wins / n,
        "matches with faults": faulty,
    }
    return m


class TraceTotals:
    """Sums over every trace of a batch; also keeps the points the plots draw."""

    def __init__(self):
        self.shots = self.shots_in_box = 0
        self.goals = self.goals_attack = self.goals_defence = 0
        self.frames = self.outer = 0
        self.near = 0.0
        self.width_in = self.width_out = self.length = 0.0
        self.side_frames = 0
        self.ball_points = []
        self.shot_points = []  # (distance-to-goal x, z, home?)
        self.pass_points = []
        self.snapshot = None

    def add(self, path):
        lines = Path(path).read_text().splitlines()
        if not lines:
            return
        head = json.loads(lines[0])
        length, width = head["pitch"]
        positions = head["positions"]
        last_side = None
        for raw in lines[1:]:
            try:
                rec = json.loads(raw)
            except json.JSONDecodeError:  # a match cut short leaves half a line
                break
            if "event" in rec:
                self.event(rec, positions, length, width)
                continue
            holder = rec.get("holder")
            if holder is not None:
                last_side = 0 if holder < 11 else 1
            if rec["status"] != PLAYING:
                continue
            self.frame(rec, last_side, positions, length, width)

    def event(self, rec, positions, length, width):
        p = rec["player"]
        bx, _, bz = rec["ball"]
        if rec["event"] in SHOTS and p is not None:
            self.shots += 1
            home = p < 11
            depth = length - bx if home else bx
            if depth <= BOX_DEPTH and abs(bz - width / 2) <= BOX_WIDTH / 2:
                self.shots_in_box += 1
            self.shot_points.append((depth, bz if home else width - bz))
        elif rec["event"] == "GoalScoredEvent":
            self.goals += 1
            if p is not None:
                self.goals_attack += positions[p] in ATTACKERS
                self.goals_defence += positions[p] in DEFENDERS
        elif rec["event"] in ("PlayerPassEvent", "PlayerCrossEvent") and p is not None:
            home = p < 11
            self.pass_points.append((bx if home else length - bx, bz if home else width - bz))

    def frame(self, rec, side, positions, length, width):
        bx, _, bz = rec["ball"]
        players = rec["players"]
        self.frames += 1
        self.outer += bz < 0.2 * width or bz > 0.8 * width
        self.near += sum(1 for x, z in players if math.hypot(x - bx, z - bz) < 5.0)
        if len(self.ball_points) < 200000:
            self.ball_points.append((bx, bz))
        for s in (0, 1):
            field = [players[i] for i in range(11 * s, 11 * s + 11) if positions[i] != "GK"]
            xs = [x for x, _ in field]
            zs = [z for _, z in field]
            self.length += (max(xs) - min(xs)) / length
            spread = (max(zs) - min(zs)) / width
            if side is None:
                continue
            if s == side:
                self.width_in += spread
            else:
                self.width_out += spread
        if side is not None:
            self.side_frames += 1
        if self.snapshot is None and rec["t"] > 120 and rec.get("holder") is not None:
            self.snapshot = (rec, length, width)

    def measures(self):
        f = max(1, self.frames)
        s = max(1, self.side_frames)
        return {
            "shots from inside the box %": 100 * self.shots_in_box / max(1, self.shots),
            "goals by strikers and wingers %": 100 * self.goals_attack / max(1, self.goals),
            "goals by defenders %": 100 * self.goals_defence / max(1, self.goals),
            "play in the outer fifths %": 100 * self.outer / f,
            "players within 5 m of the ball": self.near / f,
            "width in possession %": 100 * self.width_in / s,
            "width in possession minus out %": 100 * (self.width_in - self.width_out) / s,
            "length %": 100 * self.length / (2 * f),
        }


def verdict(value, bounds):
    lo, hi = bounds
    if lo is not None and value < lo:
        return False
    if hi is not None and value > hi:
        return False
    return True


def target_text(bounds):
    lo, hi = bounds
    if lo is None and hi is None:
        return "-"
    if lo is None:
        return f"at most {hi:g}"
    if hi is None:
        return f"at least {lo:g}"
    return f"{lo:g} to {hi:g}"


def plots(totals, folder):
    try:
        import matplotlib
    except ImportError:
        print("match_report.py: --plots needs matplotlib (Debian's python3-matplotlib)", file=sys.stderr)
        return False

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    import numpy as np

    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    length, width = 85, 60

    def pitch(ax):
        ax.set_xlim(0, length)
        ax.set_ylim(0, width)
        ax.set_aspect("equal")
        ax.plot([length / 2, length / 2], [0, width], color="white", lw=1)
        for gx in (0, length):
            x0 = gx if gx == 0 else gx - BOX_DEPTH
            ax.add_patch(plt.Rectangle((x0, width / 2 - BOX_WIDTH / 2), BOX_DEPTH, BOX_WIDTH, fill=False,
                                       ec="white", lw=1))
        ax.set_facecolor("#2f7d32")
        ax.set_xticks([])
        ax.set_yticks([])

    if totals.ball_points:
        pts = np.array(totals.ball_points)
        fig, ax = plt.subplots(figsize=(5.6, 4))
        heat, _, _ = np.histogram2d(pts[:, 0], pts[:, 1], bins=[34, 24], range=[[0, length], [0, width]])
        # Log scale: a ball held still at a restart spot would otherwise drown the rest.
        ax.imshow(np.log1p(heat.T), origin="lower", extent=[0, length, 0, width], cmap="magma", aspect="equal")
        ax.set_title("where the ball is in play (log scale)")
        ax.set_xticks([])
        ax.set_yticks([])
        fig.tight_layout()
        fig.savefig(folder / "ball_heat.png", dpi=80)
        plt.close(fig)
    if totals.shot_points:
        fig, ax = plt.subplots(figsize=(5.6, 4))
        pitch(ax)
        sp = np.array(totals.shot_points)
        ax.scatter(length - sp[:, 0], sp[:, 1], s=6, c="#ffd54f", alpha=0.6, label="shots")
        if totals.pass_points:
            pp = np.array(totals.pass_points[:3000])
            ax.scatter(pp[:, 0], pp[:, 1], s=2, c="#90caf9", alpha=0.25, label="passes")
        ax.set_title("passes and shots, attacking to the right")
        ax.legend(loc="lower left", fontsize=7)
        fig.tight_layout()
        fig.savefig(folder / "pass_shot_map.png", dpi=80)
        plt.close(fig)
    if totals.snapshot:
        rec, length, width = totals.snapshot
        fig, ax = plt.subplots(figsize=(5.6, 4))
        pitch(ax)
        pl = np.array(rec["players"])
        ax.scatter(pl[:11, 0], pl[:11, 1], s=30, c="#e53935", label="home")
        ax.scatter(pl[11:, 0], pl[11:, 1], s=30, c="#1e88e5", label="away")
        ax.scatter([rec["ball"][0]], [rec["ball"][2]], s=20, c="white", edgecolors="black", label="ball")
        ax.set_title(f"both sides at {rec['t']:.0f} s")
        ax.legend(loc="lower left", fontsize=7)
        fig.tight_layout()
        fig.savefig(folder / "snapshot.png", dpi=80)
        plt.close(fig)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("results")
    ap.add_argument("--traces")
    ap.add_argument("--bounds", choices=["full", "wide"], default="full")
    ap.add_argument("--plots")
    ap.add_argument("--fairness", choices=sorted(FAIRNESS))
    ap.add_argument("--ladder", nargs="+", metavar="RESULTS", help="one batch per level against Professional")
    ap.add_argument("--presets", nargs="+", metavar="RESULTS", help="one batch per kept preset, ParkTheBus first")
    ap.add_argument("--scripted", metavar="RESULTS", help="the scripted side against Legendary; RESULTS: Amateur")
    ap.add_argument("--tricks", metavar="RESULTS", help="shooting from halfway; RESULTS: the kick-off run")
    args = ap.parse_args()

    if args.ladder:
        print("each level against Professional, same club (target: no level below the one before)")
        return 0 if ladder([args.results] + args.ladder) else 1
    if args.presets:
        print("each tactic preset kept by the home side all match, the same seeds (target: Offensive clearly "
              "higher than ParkTheBus, the others in between)")
        return 0 if presets([args.results] + args.presets) else 1
    if args.scripted:
        print("the scripted person at the home side's controls, random clubs")
        return 0 if scripted(args.results, args.scripted) else 1
    if args.tricks:
        print("single tricks of the scripted person against Legendary, goals per attempt")
        return 0 if tricks([args.results, args.tricks]) else 1

    rows = results(args.results)
    m = from_results(rows)
    if args.fairness:
        name, lo, hi = FAIRNESS[args.fairness]
        ok = verdict(m[name], (lo, hi)) and m["matches with faults"] == 0
        print(f"{len(rows)} matches, {args.fairness}: {name} {m[name]:.1f} (target {target_text((lo, hi))}), "
              f"{m['matches with faults']} with faults  {'ok' if ok else 'MISS'}")
        return 0 if ok else 1
    totals = None
    if args.traces:
        totals = TraceTotals()
        seeds = {r["seed"] for r in rows if "seed" in r}
        for seed in sorted(seeds):
            f = Path(args.traces) / f"{seed}.jsonl"
            if f.exists():
                totals.add(f)
        m.update(totals.measures())
    wide = args.bounds == "wide"
    print(f"{len(rows)} matches, {args.bounds} bounds")
    print(f"  {'measure':<34} {'target':<16} {'value':>8}")
    failed = []
    for name, b in BOUNDS.items():
        if name not in m:
            continue
        bounds = b[2:] if wide else b[:2]
        ok = verdict(m[name], bounds)
        if not ok:
            failed.append(name)
        print(f"  {name:<34} {target_text(bounds):<16} {m[name]:>8.2f}  {'ok' if ok else 'MISS'}")
    if args.plots and totals and plots(totals, args.plots) is False:
        return 2
    if failed:
        print("missed: " + ", ".join(failed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
