"""A clip: a pose as a function of time, with what the game needs to know about it."""
from dataclasses import dataclass, field
from typing import Callable

import numpy as np
from scipy.interpolate import CubicSpline, PchipInterpolator

from clips import rig

FPS = 30
_TRUNK = ("hips", "spine", "chest", "neck", "head")


@dataclass
class Clip:
    name: str
    length: float  # Seconds; a whole number of frames.
    pose: Callable  # Time in seconds to a pose of `rig`.
    purpose: str
    loop: bool = False
    events: list = field(default_factory=list)  # (seconds, name)
    speed: float = None  # Root speed in m/s of a locomotion cycle.
    steps: float = None  # Steps per second of a locomotion cycle.
    bones: tuple = None  # Only these bones are written (a layer); None means all.
    airborne: bool = False  # Both feet may leave the ground.

    def __post_init__(self):
        self.length = max(1, round(self.length * FPS)) / FPS

    def world(self, t):
        return rig.world(*rig.compose(self.pose(t)))

    def ball_hit(self):
        return next((time for time, name in self.events if name == "BallHitEvent"), None)


def mirrored(pose):
    """The same pose with left and right exchanged."""
    out = {}
    for key, value in pose.items():
        name, _, side = key.rpartition("_")
        if side in rig.SIDES:
            key = f"{name}_{'L' if side == 'R' else 'R'}"
        else:
            name = key
        value = np.array(value, float) if np.ndim(value) else value
        if name in _TRUNK or name == "foot_rot":
            value = value * np.array([1, -1, -1])
        elif name in ("hips_pos", "foot", "pole"):
            value = value * np.array([-1, 1, 1])
        out[key] = value
    return out


class Keys:
    """Poses at key times, smoothly joined. Each key lists only what changes from the key before."""

    def __init__(self, base, keys, length, loop=False):
        self.length = length
        full, pose = [], dict(base)
        for time, changes in keys:
            pose = {**pose, **changes}
            full.append((time, pose))
        names = sorted({name for _, p in full for name in p})
        times = np.array([time for time, _ in full])
        self.curves = {}
        for name in names:
            values = np.array([np.atleast_1d(np.asarray(p.get(name, base.get(name, 0.0)), float)) for _, p in full])
            if loop:
                curve = CubicSpline(np.append(times, length), np.vstack([values, values[:1]]), bc_type="periodic")
            elif len(times) == 1:
                curve = (lambda v: lambda t: v)(values[0])
            else:
                curve = PchipInterpolator(times, values, extrapolate=False)
            scalar = np.ndim(base.get(name, full[0][1].get(name, 0.0))) == 0
            self.curves[name] = (curve, scalar, times[0], times[-1])

    def __call__(self, t):
        pose = {}
        for name, (curve, scalar, first, last) in self.curves.items():
            value = np.asarray(curve(np.clip(t, first, last)), float).reshape(-1)
            pose[name] = float(value[0]) if scalar else value
        return pose


def samples(clip):
    """The clip's key times: 30 a second, both ends included."""
    frames = int(round(clip.length * FPS))
    return np.arange(frames + 1) / FPS


def grounded(pose, touch=lambda t: 1.0):
    """Moves the hips up or down so the lowest point of the body meets the ground.

    Below ground is always lifted; `touch(t)` from 0 to 1 says how far a body above the ground is pulled down
    (1 while he stands, lies or kneels; 0 in the air). For clips written by joint angles alone.
    """
    from clips import look

    def grounded_pose(t):
        p = pose(t)
        rotation, position = rig.world(*rig.compose(p))
        low = look.lowest(rotation, position)
        shift = -low if low < 0 else -low * float(np.clip(touch(t), 0, 1))
        p = dict(p)
        lift = np.array([0, shift, 0])
        for key in ("hips_pos", "foot_R", "foot_L"):  # The whole body moves, planted feet with it.
            if key in p or key == "hips_pos":
                p[key] = np.asarray(p.get(key, rig.skeleton.JOINT["Hips"]), float) + lift
        return p

    return grounded_pose
