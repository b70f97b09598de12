"""Challenges: the slide tackle, being tackled, losing balance, spinning away from a tackle, turning."""
import numpy as np

from clips import poses, rig
from clips.clip import Clip, Keys, grounded
from clips.poses import arms, feet, trunk, v

_RUN = {**poses.stand(0.9), **trunk(hips=(8, 0, 0), spine=(4, 0, 0), chest=(3, 0, 0), neck=(-6, 0, 0),
                                    head=(-6, 0, 0)),
        **arms((30, 12, -8), (-25, 12, -8), 80, 70),
        **feet((0.1, 0.16, -0.3), (-0.08, 0.08, 0.15), (40, 5, 0), (-5, -5, 0))}


def slide_tackle():
    """Drops onto the left hip and slides in with the right leg straight along the ground, then gets up."""
    keys = [(0.0, {}),
            (0.16, {"hips_pos": v(0, 0.62, 0.75), "hips": v(-12, -10, -15), "spine": v(8, 6, 8),
                    "foot_R": v(0.12, 0.25, 1.4), "foot_rot_R": v(-20, 5, 0), "pole_R": v(0, 1, 0.3),
                    "foot_L": v(-0.12, 0.09, 0.6), "foot_rot_L": v(10, -20, 0), "pole_L": v(-0.6, 0, 1),
                    **arms((40, 40, -8), (-10, 45, -8), 50, 30)}),
            (0.3, {"hips_pos": v(-0.06, 0.2, 1.3), "hips": v(-38, -12, -28), "spine": v(22, 8, 18),
                   "chest": v(12, 4, 8), "neck": v(4, 0, 0), "head": v(10, 0, 0),
                   "foot_R": v(0.14, 0.1, 2.05), "foot_rot_R": v(-15, 5, 0), "pole_R": v(0, 1, 0.1),
                   "foot_L": v(-0.3, 0.09, 1.45), "foot_rot_L": v(10, -70, 60), "pole_L": v(-1, 0.4, 0.2),
                   **arms((70, 45, -8), (-30, 55, -8), 40, 10)}),
            (0.75, {"hips_pos": v(-0.06, 0.2, 2.05), "foot_R": v(0.14, 0.1, 2.8), "foot_L": v(-0.3, 0.09, 2.2)}),
            (0.95, {"hips_pos": v(-0.05, 0.24, 2.15), "hips": v(-15, -5, -15), "spine": v(30, 4, 10),
                   "chest": v(12, 0, 4), "foot_R": v(0.16, 0.1, 2.75), "foot_L": v(-0.2, 0.09, 2.4),
                   "foot_rot_L": v(0, -20, 0), "pole_L": v(-0.3, 1, 0.5), **arms((40, 30, -8), (-40, 40, -8), 40, 20)}),
            (1.17, {"hips_pos": v(0, 0.52, 2.3), "hips": v(25, 0, 0), "spine": v(20, 0, 0), "chest": v(6, 0, 0),
                   "neck": v(-10, 0, 0), "head": v(-10, 0, 0),
                   "foot_R": v(0.16, 0.08, 2.62), "foot_rot_R": v(0, 5, 0), "pole_R": v(0, 0.3, 1),
                   "foot_L": v(-0.15, 0.1, 1.98), "foot_rot_L": v(60, -5, 0), "pole_L": v(0, -1, 0.6),
                   **arms((30, 20, -8), (20, 20, -8), 40, 40)}),
            (1.45, {**poses.stand(0.92, 0, 2.5), **feet((0.14, 0.08, 2.62), (-0.13, 0.08, 2.45))})]
    return Keys(_RUN, keys, 1.45)


def tackled():
    """Legs taken away: pitches forward onto the hands, lies a moment, gets up to his knees and stands."""
    keys = [(0.0, {}),
            (0.18, {"hips_pos": v(0, 0.95, 0.35), "hips": v(35, 0, 8), "spine": v(10, 0, 0), "neck": v(-20, 0, 0),
                    "foot_R": v(0.1, 0.45, -0.25), "foot_rot_R": v(60, 5, 0), "pole_R": v(0, -1, 0.2),
                    "foot_L": v(-0.1, 0.3, -0.05), "foot_rot_L": v(50, -5, 0), "pole_L": v(0, -1, 0.2),
                    **arms((80, 40, -8), (70, 40, -8), 30, 30)}),
            (0.42, {"hips_pos": v(0, 0.45, 0.85), "hips": v(70, 0, 5), "spine": v(10, 0, 0), "chest": v(5, 0, 0),
                    "neck": v(-30, 0, 0), "head": v(-25, 0, 0),
                    "foot_R": v(0.12, 0.35, 0.05), "foot_L": v(-0.12, 0.3, 0.1),
                    **arms((105, 30, -20), (105, 30, -20), 35, 35)}),
            (0.7, {"hips_pos": v(0, 0.14, 1.15), "hips": v(86, 0, 0), "spine": v(0, 0, 0), "chest": v(-4, 0, 0),
                   "neck": v(-30, 0, 0), "head": v(-25, 0, 0),
                   "foot_R": v(0.13, 0.09, 0.3), "foot_rot_R": v(85, 10, 0), "pole_R": v(0, -1, 0),
                   "foot_L": v(-0.13, 0.09, 0.3), "foot_rot_L": v(85, -10, 0), "pole_L": v(0, -1, 0),
                   **arms((120, 50, -30), (120, 50, -30), 90, 90)}),
            (1.3, {"hips_pos": v(0, 0.16, 1.15), "head": v(-15, 8, 0), "neck": v(-30, 6, 0)}),
            (1.65, {"hips_pos": v(0, 0.5, 1.05), "hips": v(30, 0, 0), "spine": v(20, 0, 0), "chest": v(10, 0, 0),
                    "neck": v(-20, 0, 0), "head": v(-10, 0, 0),
                    "foot_R": v(0.13, 0.1, 0.55), "foot_rot_R": v(70, 5, 0), "pole_R": v(0, -1, 0.5),
                    "foot_L": v(-0.13, 0.1, 0.55), "foot_rot_L": v(70, -5, 0), "pole_L": v(0, -1, 0.5),
                    **arms((55, 15, -20), (55, 15, -20), 10, 10)}),
            (1.95, {"hips_pos": v(0, 0.68, 1.12), "hips": v(25, 0, 0), "spine": v(15, 0, 0),
                    "foot_R": v(0.15, 0.08, 1.45), "foot_rot_R": v(0, 5, 0), "pole_R": v(0, 0.3, 1),
                    **arms((30, 20, -10), (30, 20, -10), 40, 30)}),
            (2.25, {**poses.stand(0.93, 0, 1.3), **feet((0.15, 0.08, 1.45), (-0.13, 0.08, 1.2))})]
    return Keys(_RUN, keys, 2.25)


def struggle():
    """Knocked off balance: rocks back and to his left, catches himself with two quick steps, arms flung out."""
    keys = [(0.0, {}),
            (0.18, {"hips_pos": v(-0.12, 0.88, 0.1), "hips": v(-8, -15, -12), "spine": v(-10, -10, -10),
                    "chest": v(-6, -6, -6), "head": v(5, 10, 8), "foot_R": v(0.25, 0.2, 0.2),
                    "foot_rot_R": v(10, 25, 0), "pole_R": v(0.4, 0, 1), **arms((40, 80, -8), (60, 85, -8), 30, 40)}),
            (0.4, {"hips_pos": v(-0.25, 0.86, 0.05), "foot_R": v(0.05, 0.08, 0.15), "foot_rot_R": v(0, 30, 0),
                   "foot_L": v(-0.45, 0.14, 0.1), "foot_rot_L": v(20, -40, 0), "pole_L": v(-0.7, 0, 0.7),
                   "hips": v(-4, -25, -8), **arms((20, 95, -8), (80, 70, -8), 20, 50)}),
            (0.62, {"hips_pos": v(-0.35, 0.85, 0.05), "foot_L": v(-0.55, 0.08, 0.02), "foot_rot_L": v(0, -30, 0),
                    "hips": v(8, -20, 4), "spine": v(10, -5, 4), "chest": v(4, 0, 0), "head": v(-4, 6, 0),
                    **arms((30, 60, -8), (50, 55, -8), 40, 50)}),
            (0.95, {"hips_pos": v(-0.32, 0.9, 0.1), "foot_R": v(-0.15, 0.08, 0.25), "foot_rot_R": v(0, 0, 0),
                    "pole_R": v(0, 0, 1), "hips": v(4, -8, 0), "spine": v(4, 0, 0), "chest": v(2, 0, 0),
                    **arms((10, 25, -8), (15, 25, -8), 30, 30)}),
            (1.5, {**poses.stand(0.93, -0.3, 0.12), **feet((-0.16, 0.08, 0.25), (-0.48, 0.08, 0.05))})]
    return Keys(_RUN, keys, 1.5)


def spin(t, turn_time=0.62, travel=1.4):
    """A quick full turn in four small steps, carrying on forward: the dodge of a tackle.

    The feet take turns: one steps while the other stays planted where it last landed.
    """
    def smooth(x):
        x = np.clip(x, 0, 1)
        return x * x * (3 - 2 * x)

    def place(s, u):
        turn = -360 * smooth(u)  # To his left: the right shoulder leads.
        side = 1 if s == "R" else -1
        return v(0, 0, travel * smooth(u)) + rig.ry(turn) @ v(side * 0.13, 0, 0.02), turn

    u = t / turn_time
    turn = -360 * smooth(u)
    pose = {**_RUN, "hips_pos": v(0, 0.88 + 0.03 * np.sin(np.pi * min(u, 1)), travel * smooth(u)),
            **trunk(hips=(10, turn, 0), spine=(6, 0, -6), chest=(4, -8, -4), neck=(-8, -5, 0), head=(-8, -10, 0)),
            **arms((40, 60, -8), (40, 55, -8), 70, 70)}
    windows = {"R": ((0.0, 0.25), (0.5, 0.75)), "L": ((0.25, 0.5), (0.75, 1.0))}

    def planted(s):
        done = [w for w in windows[s] if u >= w[1]]
        return place(s, done[-1][1] if done else 0.0)

    for s in ("R", "L"):
        stepping = [w for w in windows[s] if w[0] <= u < w[1]]
        if stepping:
            start, end = stepping[0]
            (a, yaw_a), (b, yaw_b) = planted(s), place(s, end)  # from where it last landed
            f = smooth((u - start) / (end - start))
            foot, yaw = a + (b - a) * f, yaw_a + (yaw_b - yaw_a) * f
            # The stepping foot swings round the planted one rather than across its shin.
            other, _ = planted("L" if s == "R" else "R")
            away = (foot - other) * np.array([1.0, 0.0, 1.0])
            gap = np.linalg.norm(away)
            if gap < 0.3:
                foot = foot + away / max(gap, 1e-6) * (0.3 - gap) * np.sin(np.pi * f) ** 0.5
            foot[1] = 0.08 + 0.12 * np.sin(np.pi * f)
            pitch = 15 * np.sin(np.pi * f)  # toes down in the air only, so the foot leaves and lands flat
        else:
            pitch = 0.0
            foot, yaw = planted(s)
            foot[1] = 0.08
        pose["foot_" + s] = foot
        pose["foot_rot_" + s] = v(pitch, yaw + (8 if s == "R" else -8), 0)
        pose["pole_" + s] = rig.ry(yaw) @ v(0, 0, 1)
    return pose


def clips():
    return [
        Clip("Tackling", 1.45, grounded(slide_tackle(), lambda t: 1.0 if 0.3 < t < 1.0 else 0.0), "slide tackle: drops in on the left hip, slides about 2 m, is up again when his control returns",
             airborne=True),
        Clip("Tackled", 2.25, grounded(tackled(), lambda t: 1.0 if 0.65 < t < 1.4 else 0.0), "tackled: falls forward onto his hands, lies a moment, gets up",
             airborne=True),
        Clip("Struggle", 1.5, struggle(), "knocked off balance: staggers two steps to his left and recovers",
             airborne=True),
        Clip("Spin", 0.8, grounded(spin, lambda t: 0.0), "full turn to dodge a tackle, carrying on forward", airborne=True),
    ]
