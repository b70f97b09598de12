"""The free-kick wall: shoulder to shoulder with the hands covering, and the jump as the kick comes."""
import numpy as np

from clips import poses
from clips.clip import Clip, Keys
from clips.poses import v


def _stance(t):
    breath = np.sin(2 * np.pi * t / 2.0)
    return {**poses.stand(0.93), **poses.trunk(hips=(4, 0, 0), spine=(3 + breath, 0, 0), chest=(2, 0, 0),
                                              neck=(-2, 0, 0), head=(-4, 0, 0)),
            "arm_R": v(18, -12, -60), "arm_L": v(18, -12, -60), "elbow_R": 55.0, "elbow_L": 55.0,
            "wrist_R": v(10, 0), "wrist_L": v(10, 0),
            **poses.feet((0.12, 0.08, 0.0), (-0.12, 0.08, 0.0), (0, 6, 0), (0, -6, 0))}


def _jump():
    base = _stance(0.0)
    crouch = {"hips_pos": v(0, 0.78, -0.02), "hips": v(18, 0, 0), "spine": v(8, 0, 0), "head": v(-16, 0, 0)}
    air = {"hips_pos": v(0, 1.3, 0), "hips": v(0, 0, 0), "spine": v(2, 0, 0), "head": v(-2, 0, 0),
           **poses.feet((0.12, 0.42, -0.05), (-0.12, 0.42, -0.05), (30, 6, 0), (30, -6, 0))}
    keys = [(0.0, {}), (0.22, crouch), (0.32, {"hips_pos": v(0, 0.98, 0), "hips": v(2, 0, 0)}),
            (0.48, air), (0.66, {**poses.feet((0.12, 0.08, 0.0), (-0.12, 0.08, 0.0), (0, 6, 0), (0, -6, 0)),
                                 "hips_pos": v(0, 0.98, 0)}),
            (0.78, crouch), (1.1, {"hips_pos": v(0, 0.93, 0), "hips": v(4, 0, 0), "spine": v(3, 0, 0),
                                   "head": v(-4, 0, 0)})]
    return Keys(base, keys, 1.1)


def clips():
    return [Clip("Wall_Idle", 2.0, _stance, "free-kick wall: shoulder to shoulder, hands covering", loop=True),
            Clip("Wall_Jump", 1.1, _jump(), "free-kick wall: jumps as the kick is taken", airborne=True)]
