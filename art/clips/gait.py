"""Walking and running cycles from phase functions.

Each foot is planted at a fixed point of the clip's space for its stance, rolls from heel (or ball) to toe, and
swings to its next point; the hips move at the cycle's speed and drop where a leg could not reach otherwise.
So the planted foot never slides when the game plays the cycle at its root speed.
"""
from dataclasses import dataclass, replace

import numpy as np

from clips import rig
from clips.clip import FPS, Clip


@dataclass(frozen=True)
class Gait:
    speed: float  # m/s along the travel direction
    steps: float  # steps per second (two a cycle)
    direction: float = 0.0  # degrees from the figure's front toward his right: 90 is a side step to the right
    duty: float = 0.6  # share of the cycle a foot is planted
    land: float = 0.45  # where a foot lands ahead of the hips, as a share of its planted travel
    height: float = 0.95  # hips height before the legs' reach limits it, m
    bob: float = 0.02  # m; positive rises over the planted foot (walking), negative dips (running)
    lift: float = 0.12  # how high the swinging ankle rises, m
    lift_early: float = 1.0  # below 1 the swinging heel rises early, toward the buttock
    width: float = 0.1  # half the distance between the feet's tracks, m
    toe_out: float = 8.0  # degrees
    strike: float = -15.0  # foot pitch at landing: negative lands on the heel
    push: float = 35.0  # foot pitch at toe-off
    heel_off: float = 0.55  # share of the stance after which the heel lifts
    lean: float = 3.0  # forward lean of the trunk, degrees
    turn: float = 0.0  # how far the hips turn toward the travel direction, degrees
    pelvis_yaw: float = 6.0
    pelvis_roll: float = 4.0
    shoulder_yaw: float = 7.0
    sway: float = 0.025  # m of side-to-side hips motion
    arm_swing: float = 18.0
    arm_forward: float = 0.0
    arm_out: float = 8.0
    elbow: float = 15.0
    elbow_swing: float = 8.0
    reach: float = 0.985  # share of the straight leg a planted leg may use
    ball: bool = False  # dribble: the right foot nudges the ball forward once a cycle

    @property
    def cycle(self):
        """A whole number of frames for two steps, as near the step rate as that allows."""
        return max(2, int(round(2 / self.steps * FPS))) / FPS


class Locomotion:
    def __init__(self, gait):
        self.g = gait
        self.period = gait.cycle
        angle = np.radians(gait.direction)
        self.travel = np.array([np.sin(angle), 0.0, np.cos(angle)])
        self.right = rig.ry(gait.turn) @ np.array([1.0, 0.0, 0.0])  # The figure's right, as his hips face.
        self.stance_travel = gait.speed * gait.duty * self.period
        self._hips_height = self._hips_height_table()

    def foot_yaw(self, s):
        return self.g.turn + (self.g.toe_out if s == "R" else -self.g.toe_out)

    def _ball_point(self, s, contact_time):
        """Where the ball of the foot rests for the stance that starts at `contact_time`."""
        side = 1 if s == "R" else -1
        ankle = (self.travel * (self.g.speed * contact_time + self.g.land * self.stance_travel)
                 + self.right * side * self.g.width)
        ankle[1] = 0.08
        return rig.ball_of_foot(ankle, self.foot_yaw(s))

    def _stance_pitch(self, u):
        g = self.g
        if u < 0.15:
            return g.strike * (1 - _smooth(u / 0.15))
        if u < g.heel_off:
            return 0.0
        return g.push * ((u - g.heel_off) / (1 - g.heel_off)) ** 1.6

    def foot(self, s, t):
        """Ankle position, foot pitch, toe bend and whether it is planted."""
        g = self.g
        offset = 0.0 if s == "R" else 0.5
        q = (t / self.period - offset) % 1.0
        contact = t - q * self.period
        yaw = self.foot_yaw(s)
        if q < g.duty:
            pitch = self._stance_pitch(q / g.duty)
            ankle = rig.planted_ankle(self._ball_point(s, contact), pitch, yaw)
            return ankle, pitch, -max(0.0, pitch) * 0.9, True
        u = (q - g.duty) / (1 - g.duty)
        # The swing is drawn relative to the moving hips: the foot leaves the ground still drifting back, tucks up
        # and reaches forward, then draws back a little before landing so that it meets the ground at rest.
        swing_time = (1 - g.duty) * self.period
        takeoff, landing = contact + g.duty * self.period, contact + self.period
        start = rig.planted_ankle(self._ball_point(s, contact), g.push, yaw) - self._hips_xz(takeoff)
        end = rig.planted_ankle(self._ball_point(s, contact + self.period), g.strike, yaw) - self._hips_xz(landing)
        back = -self.travel * g.speed * swing_time
        ankle = _hermite(start, end, back * 0.55, back * 0.35, u) + self._hips_xz(t)
        ankle[1] = start[1] + (end[1] - start[1]) * u + g.lift * np.sin(np.pi * u ** g.lift_early)
        pitch = g.push + (g.strike - g.push) * _smooth(min(1.0, u * 1.3))
        toes = -g.push * 0.9 * (1 - _smooth(min(1.0, u * 2)))
        if g.ball and s == "R":
            nudge = np.sin(np.pi * np.clip((u - 0.35) / 0.45, 0, 1)) ** 2
            ankle = ankle + self.travel * 0.16 * nudge
            ankle[1] = max(0.13, ankle[1] - g.lift * 0.5 * nudge)
            pitch += 25 * nudge * max(0.0, self.travel[2])
        return ankle, pitch, toes, False

    def _hips_xz(self, t):
        p = t / self.period
        g = self.g
        sway = g.sway * np.cos(2 * np.pi * (p - g.duty / 2))
        return self.travel * g.speed * t + self.right * sway

    def _hips_rotation(self, t):
        p = t / self.period
        g = self.g
        yaw = g.turn - g.pelvis_yaw * np.cos(2 * np.pi * p)
        roll = -g.pelvis_roll * np.cos(2 * np.pi * (p - g.duty / 2))
        return np.array([g.lean * 0.6, yaw, roll])

    def _hips_height_table(self, samples=240):
        g = self.g
        times = np.arange(samples) / samples * self.period
        raw = np.array([g.height + g.bob * np.cos(4 * np.pi * (t / self.period - g.duty / 2)) for t in times])
        limit = np.full(samples, 9.0)
        for i, t in enumerate(times):
            hips_rotation = rig.euler(*self._hips_rotation(t))
            xz = self._hips_xz(t)
            for s in rig.SIDES:
                ankle, _, _, planted = self.foot(s, t)
                offset = hips_rotation @ rig.skeleton.rest_offset(rig.PREFIX[s] + "UpperLeg")
                if not planted:
                    continue
                reach = rig.LEG_REACH * g.reach
                flat = np.linalg.norm((xz + offset - ankle)[[0, 2]])
                if flat < reach:
                    limit[i] = min(limit[i], ankle[1] + np.sqrt(reach ** 2 - flat ** 2) - offset[1])
        height = np.minimum(raw, limit)
        kernel = np.exp(-0.5 * (np.arange(-12, 13) / 4.0) ** 2)
        kernel /= kernel.sum()
        smooth = np.array([np.dot(kernel, np.take(height, np.arange(i - 12, i + 13), mode="wrap"))
                           for i in range(samples)])
        return np.minimum(smooth, limit)

    def hips_height(self, t):
        table = self._hips_height
        x = (t / self.period) % 1.0 * len(table)
        i, f = int(x) % len(table), x - int(x)
        return table[i] * (1 - f) + table[(i + 1) % len(table)] * f

    def __call__(self, t):
        g = self.g
        p = t / self.period
        pose = {}
        xz = self._hips_xz(t)
        pose["hips_pos"] = np.array([xz[0], self.hips_height(t), xz[2]])
        hips = self._hips_rotation(t)
        pose["hips"] = hips
        twist = (g.shoulder_yaw + g.pelvis_yaw) * np.cos(2 * np.pi * p)
        pose["spine"] = np.array([g.lean * 0.5, twist * 0.4 - g.turn * 0.35, -hips[2] * 0.6])
        pose["chest"] = np.array([g.lean * 0.4, twist * 0.6 - g.turn * 0.3, -hips[2] * 0.3])
        lean = hips[0] + g.lean * 0.9
        pose["neck"] = np.array([-lean * 0.4 + (6 if g.ball else 0), -g.shoulder_yaw * np.cos(2 * np.pi * p) * 0.5
                                 - g.turn * 0.2, 0.0])
        pose["head"] = np.array([-lean * 0.45 + (10 if g.ball else 0), -g.shoulder_yaw * np.cos(2 * np.pi * p) * 0.4
                                 - g.turn * 0.13, 0.0])
        for s, sign in (("R", -1), ("L", 1)):
            swing = sign * np.cos(2 * np.pi * (p - 0.04))
            pose["arm_" + s] = np.array([g.arm_forward + g.arm_swing * swing, g.arm_out + (6 if g.ball else 0),
                                         -8.0])
            pose["elbow_" + s] = g.elbow + g.elbow_swing * swing
            pose["clav_" + s] = np.array([0.0, 4 * swing])
            ankle, pitch, toes, _ = self.foot(s, t)
            yaw = self.foot_yaw(s)
            pose["foot_" + s] = ankle
            pose["foot_rot_" + s] = np.array([pitch, yaw, 0.0])
            pose["pole_" + s] = rig.ry(yaw) @ np.array([0.0, 0.0, 1.0])
            pose["toes_" + s] = toes
        return pose


def side_steps(side, speed, period, upper, height, lift=0.06, closest=0.26):
    """Stepping sideways without crossing: the leading foot steps out, the other closes up behind it.

    `upper(0)` gives the trunk and arms; `side` is +1 to the figure's right. The feet are at least `closest`
    apart.
    """
    step = speed * period

    def pose(t):
        p = (t / period) % 1.0
        cycle = np.floor(t / period + 1e-9)
        out = {k: val for k, val in upper(0.0).items() if not k.startswith(("leg_", "knee_", "ankle_", "foot"))}
        out["hips_pos"] = np.array([side * speed * t, height + 0.012 * np.cos(4 * np.pi * p), 0.0])
        hips = np.asarray(out.get("hips", (0, 0, 0)), float)
        out["hips"] = hips + np.array([0, 0, side * 2 * np.sin(2 * np.pi * p)])
        lead, trail = ("R", "L") if side > 0 else ("L", "R")
        for s, start, offset in ((lead, 0.0, closest / 2 - 0.025 * step), (trail, 0.5, -closest / 2 - 0.025 * step)):
            u = np.clip((p - start) / 0.45, 0, 1)
            moved = _min_jerk(u)
            out["foot_" + s] = np.array([side * (step * (cycle + moved) + offset), 0.08 + lift * np.sin(np.pi * u),
                                         0.0])
            out["foot_rot_" + s] = np.array([8 * np.sin(np.pi * u), 8 if s == "R" else -8, 0])
            out["pole_" + s] = np.array([0.35 if s == "R" else -0.35, 0, 1])
        return out
    return pose


def _smooth(x):
    x = np.clip(x, 0, 1)
    return x * x * (3 - 2 * x)


def _hermite(a, b, ta, tb, u):
    h00, h10, h01, h11 = 2 * u ** 3 - 3 * u ** 2 + 1, u ** 3 - 2 * u ** 2 + u, -2 * u ** 3 + 3 * u ** 2, u ** 3 - u ** 2
    return h00 * a + h10 * ta + h01 * b + h11 * tb


def _min_jerk(x):
    x = np.clip(x, 0, 1)
    return x ** 3 * (10 - 15 * x + 6 * x * x)


def _idle(t, ball=False):
    """Standing on both feet, breathing, shifting weight a little."""
    breath = np.sin(2 * np.pi * t / 2.0)
    shift = np.sin(2 * np.pi * t / 4.0)
    pose = {"hips_pos": np.array([0.02 * shift, 0.93 + 0.004 * breath, 0.0]),
            "hips": np.array([2.0, 3 * shift, -2.5 * shift]),
            "spine": np.array([1.0 + 0.8 * breath, -1.5 * shift, 1.5 * shift]),
            "chest": np.array([1.0 - 1.2 * breath, -1.0 * shift, 1.0 * shift]),
            "neck": np.array([-2.0, 0.0, 0.0]), "head": np.array([3.0 if ball else -1.0, 4 * np.sin(2 * np.pi * t / 4.0 + 1), 0.0])}
    for s, side in (("R", 1), ("L", -1)):
        pose["arm_" + s] = np.array([4.0 + 1.5 * breath, 6.0 + 1.0 * breath, -10.0])
        pose["elbow_" + s] = 14.0 + 2 * breath
        pose["clav_" + s] = np.array([1.0 * breath, 0.0])
        pose["foot_" + s] = np.array([side * 0.13, 0.08, -0.02 if s == "R" else 0.04])
        pose["foot_rot_" + s] = np.array([0.0, side * 10.0, 0.0])
        pose["pole_" + s] = rig.ry(side * 10.0) @ np.array([0.0, 0.0, 1.0])
    return pose


# Speeds and step rates: a walk, a jog about 2.8 steps a second, a sprint about 4.3.
WALK = Gait(speed=1.35, steps=1.9)
JOG = Gait(speed=3.4, steps=2.8, duty=0.38, land=0.32, height=0.92, bob=-0.025, lift=0.2, lift_early=0.75, width=0.07,
           toe_out=5, strike=-6, push=45, heel_off=0.4, lean=7, pelvis_yaw=8, pelvis_roll=5, shoulder_yaw=10,
           sway=0.012, arm_swing=32, arm_forward=8, arm_out=10, elbow=80, elbow_swing=14, reach=0.97)
SPRINT = replace(JOG, speed=7.0, steps=4.3, duty=0.28, land=0.28, height=0.91, bob=-0.03, lift=0.34, lift_early=0.6,
                 width=0.05, strike=8, push=55, heel_off=0.25, lean=14, pelvis_yaw=10, shoulder_yaw=12,
                 arm_swing=55, arm_forward=12, elbow=88, elbow_swing=22, reach=0.965)

_DIRECTIONS = {
    # name: (degrees, speed share, body turn, whether the step gets shorter and quicker)
    "Forward": (0, 1.0, 0),
    "Backward": (180, 0.6, 0),
    "Right": (90, 0.75, 40),
    "Left": (-90, 0.75, -40),
}


def _variant(base, direction, kind):
    angle, share, turn = _DIRECTIONS[direction]
    g = replace(base, direction=angle, speed=base.speed * share)
    if direction == "Backward":
        g = replace(g, steps=base.steps * 0.95, strike=10, push=15, heel_off=0.5, lean=min(base.lean, 8) * 0.5,
                    lift=base.lift * 0.6, lift_early=1.0, arm_swing=base.arm_swing * 0.6, land=0.5)
    elif direction in ("Left", "Right"):
        more = {"Walk": 1.0, "Jog": 1.5, "Sprint": 1.7}[kind]
        g = replace(g, turn=turn * more, toe_out=0, width=0.16, lean=base.lean * 0.6,
                    arm_swing=base.arm_swing * 0.7)
    return g


def clips():
    out = [Clip("Idle", 4.0, _idle, "standing still: breath and a slow weight shift", loop=True),
           Clip("IdleBall", 4.0, lambda t: _idle(t, True), "standing still with the ball at his feet", loop=True)]
    for kind, base in (("Walk", WALK), ("Jog", JOG), ("Sprint", SPRINT)):
        for ball in (False, True):
            for direction in _DIRECTIONS:
                name = f"{'Dribble' if ball else ''}{kind}_{direction}"
                if kind == "Walk" and direction in ("Left", "Right"):
                    side = 1 if direction == "Right" else -1
                    speed, period = 0.8 * (0.9 if ball else 1.0), 0.6
                    cycle = side_steps(side, speed, period, lambda t, ball=ball: _idle(t, ball), 0.9)
                    out.append(Clip(name, period, cycle, f"side steps to the {direction.lower()}, feet never "
                                    f"crossing" + (", the ball at his feet" if ball else ""), loop=True,
                                    speed=speed, steps=2 / period))
                    continue
                g = _variant(replace(base, ball=ball), direction, kind)
                if ball:
                    g = replace(g, speed=g.speed * 0.9, lean=g.lean + 3, arm_out=g.arm_out + 6)
                cycle = Locomotion(g)
                what = f"{kind.lower()} {direction.lower()}" + (", touching the ball on with the right foot" if ball
                                                                 else "")
                out.append(Clip(name, cycle.period, cycle, what, loop=True, speed=g.speed,
                                steps=2 / cycle.period, airborne=kind != "Walk"))
    return out
