"""Kicks, headers and throws, written for the right foot (or toward the right) and mirrored for the left.

Each has one `BallHitEvent` at the moment of contact. A ground kick starts with the standing foot already planted
beside the ball, so contact comes within a quarter of a second of the order.
"""
from dataclasses import dataclass

import numpy as np

from clips import poses, rig
from clips.clip import Clip, Keys, mirrored
from clips.poses import arms, feet, trunk, v

SUPPORT_BALL = (-0.2, 0.45)  # The standing foot's ball, beside and a little behind the ball.
BALL = (0.1, 0.11, 0.42)


@dataclass(frozen=True)
class Swing:
    hit: float  # seconds to contact
    length: float
    power: float  # 0 a tap, 1 a full drive: the size of the backswing, the follow-through and the body's turn
    contact_pitch: float = 55.0  # foot pitch at contact: toes down for the laces
    contact_yaw: float = 0.0  # foot turned out for the inside of the foot
    follow: tuple = (0.04, 0.55, 0.7)  # ankle at the end of the follow-through: across, height, ahead of the hips
    lean: float = 6.0  # trunk over the ball (negative: leaning back to lift it)
    across: float = 0.0  # the follow-through wraps across the body (crosses, curled shots)
    hop: bool = False  # lands on the kicking foot after a full drive


def planted(x, z, pitch=0.0, yaw=0.0):
    """The ankle of a foot whose ball rests on the ground at (x, z), turned up on its toes or back on its heel."""
    ball = rig.ball_of_foot(v(x, 0.08, z), yaw)
    return rig.planted_ankle(ball, pitch, yaw)


def ground_kick(swing):
    s = swing
    p = s.power
    base = {**poses.stand(0.9, 0, 0.1),
            **trunk(hips=(6, 8, 0), spine=(6, 0, 0), chest=(4, 0, 0), neck=(-6, 0, 0), head=(-4, 0, 0)),
            **feet(planted(0.12, -0.12, 35, 5), planted(*SUPPORT_BALL, -10, -5), (35, 5, 0), (-10, -5, 0)),
            **arms((10, 20, -10), (-10, 20, -10), 40, 40), "toes_R": -30.0}
    wind = s.hit * 0.5
    out_yaw = s.contact_yaw
    # A flatter foot is lifted a little more, so its sole clears the grass through the swing.
    contact_y = 0.06 + 0.2 * np.sin(np.radians(s.contact_pitch)) + 0.04 * np.cos(np.radians(s.contact_pitch))
    hips_hit = v(-0.07, 0.87, 0.24)
    hips_follow = v(-0.05, 0.88 + 0.05 * s.hop, 0.38 + 0.08 * p)
    follow = v(hips_follow[0] + s.follow[0] - s.across, s.follow[1], hips_follow[2] + s.follow[2])
    hips_wind = v(-0.05, 0.88, 0.18)
    wind_ankle = v(0.16, 0.3 + 0.25 * p, hips_wind[2] - 0.3 - 0.15 * p)
    keys = [
        (0.0, {}),
        (wind, {"hips_pos": hips_wind, "hips": v(2, 12 + 16 * p, -4),
                "spine": v(s.lean * 0.3 - 3 * p, -6 - 8 * p, 4), "chest": v(s.lean * 0.3, -4 - 8 * p, 2),
                "neck": v(0, 4, 0), "head": v(8, 4, 0),
                "foot_R": wind_ankle, "foot_rot_R": v(50 + 20 * p, 5 + out_yaw * 0.5, 0),
                "pole_R": v(0, -0.3, 1), "foot_rot_L": v(0, -5, 0), "foot_L": planted(*SUPPORT_BALL, 0, -5),
                "toes_R": 0.0,
                **arms((-25 - 20 * p, 25, -10), (30 + 25 * p, 50 + 30 * p, -10), 35, 30)}),
        (s.hit, {"hips_pos": hips_hit, "hips": v(s.lean * 0.5, 0, -6),
                 "spine": v(s.lean, -2, 6), "chest": v(s.lean * 0.6, 6 * p, 2), "neck": v(-s.lean * 0.3, 0, 0),
                 "head": v(14, 0, 0), "foot_R": v(BALL[0], contact_y, BALL[2] - 0.12),
                 "foot_rot_R": v(s.contact_pitch, out_yaw, 0), "pole_R": v(0.4 * (out_yaw > 20), 0, 1),
                 **arms((10, 25, -10), (15 + 15 * p, 60 + 20 * p, -10), 30, 25)}),
        (s.hit + 0.12 + 0.06 * p, {"hips_pos": hips_follow, "hips": v(-2 * p, -18 * p - 4, -4),
                                   "spine": v(s.lean * 0.5, 2, 2), "chest": v(2, 6 + 10 * p, 0),
                                   "neck": v(-4, -4, 0), "head": v(0, -4, 0),
                                   "foot_R": follow, "foot_rot_R": v(25, out_yaw * 0.5 - 40 * s.across, 0),
                                   "pole_R": v(0, 0.3, 1), **arms((40 + 10 * p, 25, -10), (0, 45, -10), 40, 30)}),
        (s.hit + 0.42, {"hips_pos": v(0.0, 0.9, 0.58), "hips": v(3, -4, 0), "spine": v(2, 0, 0), "chest": v(1, 0, 0),
                        "neck": v(-2, 0, 0), "head": v(-2, 0, 0),
                        "foot_R": v(0.14, 0.08, 0.78), "foot_rot_R": v(-5, 8, 0), "pole_R": v(0, 0, 1),
                        **arms((10, 15, -10), (5, 20, -10), 25, 25)}),
        # The standing foot stays where it was planted: shuffling it back under him would slide it over the grass.
        (s.length, {"hips_pos": v(0.0, 0.92, 0.62), **arms(), "hips": v(2, 0, 0),
                    **feet((0.14, 0.08, 0.78), planted(*SUPPORT_BALL, 0, -5), (0, 8, 0), (0, -5, 0))}),
    ]
    if s.hop:
        # After a full drive the standing foot leaves the ground and he lands on the kicking foot.
        keys.insert(4, (s.hit + 0.3, {"foot_L": planted(*SUPPORT_BALL, 40, -5) + v(0, 0.12, 0), "foot_rot_L": v(40, -5, 0),
                                      "hips_pos": v(-0.02, 0.93, 0.5)}))
        keys[-2][1].update({"foot_L": planted(-0.15, 0.62, 30, -5), "foot_rot_L": v(30, -5, 0), "toes_L": -25.0})
        keys[-1][1].update({"foot_L": planted(-0.15, 0.62, 0, -5), "foot_rot_L": v(0, -5, 0), "toes_L": 0.0})
    return Keys(base, keys, s.length)


def header(jump):
    """A header at full height (jumping) or a stooping one with the feet down; the head turns the ball right."""
    rise = 0.32 if jump else 0.0
    hit = 0.38 if jump else 0.26
    length = 1.0 if jump else 0.8
    base = {**poses.stand(0.92), **arms((20, 25, -10), (20, 25, -10), 40, 40),
            **feet((0.15, 0.08, 0.0), (-0.15, 0.08, 0.05), (0, 8, 0), (0, -8, 0))}
    low = {"hips_pos": v(0, 0.8, -0.02), "hips": v(18, 0, 0), "spine": v(10, 0, 0), "chest": v(6, 0, 0),
           "neck": v(-12, 0, 0), "head": v(-18, 0, 0), **arms((-30, 30, -10), (-30, 30, -10), 30, 30),
           **feet((0.15, 0.08, 0.0), (-0.15, 0.08, 0.05), (0, 8, 0), (0, -8, 0))}
    up = rise + 0.0
    top = {"hips_pos": v(0, 0.95 + up, 0.05), "hips": v(-4, 0, 0), "spine": v(-10, 0, 0), "chest": v(-10, 0, 0),
           "neck": v(-10, 0, 0), "head": v(-20, 0, 0), **arms((70, 45, -10), (70, 45, -10), 60, 60),
           **feet((0.13, 0.1 + up * 0.85, -0.05), (-0.13, 0.1 + up * 0.85, 0.0), (25, 8, 0), (25, -8, 0))}
    if not jump:
        top.update({"hips_pos": v(0, 0.85, 0.1), "hips": v(22, 0, 0), "spine": v(6, 0, 0), "chest": v(0, 0, 0),
                    **feet(planted(0.15, 0.08, 15, 8), (-0.15, 0.08, 0.35), (15, 8, 0), (0, -8, 0))})
    hit_pose = {"spine": v(14, 6, -4), "chest": v(10, 8, -4), "neck": v(10, 6, 0), "head": v(14, 14, -6),
                "hips_pos": top["hips_pos"] + v(0, 0.02 if jump else 0, 0.04),
                **arms((40, 40, -10), (40, 40, -10), 40, 40)}
    keys = [(0.0, {}), (hit - 0.22, low), (hit - 0.06, top), (hit, hit_pose),
            (hit + 0.14, {"spine": v(18, 8, -2), "chest": v(10, 6, 0), "neck": v(4, 4, 0), "head": v(4, 6, 0),
                          "hips_pos": top["hips_pos"] + v(0, -0.5 * rise, 0.08)}),
            (hit + 0.3, {**low, "hips_pos": v(0, 0.82, 0.12), "hips": v(12, 0, 0),
                         **feet((0.15, 0.08, 0.05), (-0.15, 0.08, 0.2), (0, 8, 0), (0, -8, 0))}),
            (length, {**poses.stand(0.92, 0, 0.1), **feet((0.15, 0.08, 0.05), (-0.14, 0.08, 0.2))})]
    return Keys(base, keys, length), hit


def volley():
    """A ball at thigh height met with the laces, leaning back and away."""
    hit, length = 0.26, 0.95
    base = {**poses.stand(0.9, 0, 0.1), **feet(planted(0.12, -0.1, 30, 5), planted(*SUPPORT_BALL, 0, -5),
                                                (30, 5, 0), (0, -5, 0)), "toes_R": -27.0,
            **arms((10, 20, -10), (-10, 20, -10), 40, 40)}
    keys = [(0.0, {}),
            (0.13, {"hips_pos": v(-0.08, 0.87, 0.26), "hips": v(0, 25, -10), "spine": v(0, -10, 10), "toes_R": 0.0,
                    "foot_R": v(0.25, 0.45, -0.2), "foot_rot_R": v(60, 30, 0), "pole_R": v(0.6, -0.2, 0.6),
                    **arms((-20, 40, -10), (30, 70, -10), 30, 30)}),
            (hit, {"hips_pos": v(-0.12, 0.86, 0.3), "hips": v(-8, 0, -18), "spine": v(-6, 0, 14),
                   "chest": v(-2, 8, 6), "head": v(8, 0, -8),
                   "foot_R": v(0.22, 0.5, 0.78), "foot_rot_R": v(45, 10, -20), "pole_R": v(0.5, 0.5, 0.5),
                   **arms((20, 50, -10), (0, 85, -10), 30, 20)}),
            (hit + 0.16, {"hips_pos": v(-0.1, 0.88, 0.34), "hips": v(-4, -20, -14), "spine": v(0, 0, 10),
                          "chest": v(0, 10, 4), "foot_R": v(0.0, 0.6, 0.98), "foot_rot_R": v(30, -15, 0),
                          "pole_R": v(0, 0.5, 1), **arms((40, 40, -10), (-10, 60, -10), 40, 20)}),
            (hit + 0.45, {"hips_pos": v(0, 0.9, 0.48), "hips": v(3, -4, 0), "spine": v(2, 0, 0), "chest": v(1, 0, 0),
                          "head": v(-2, 0, 0), "foot_R": v(0.14, 0.08, 0.65), "foot_rot_R": v(-5, 8, 0),
                          "pole_R": v(0, 0, 1), **arms((10, 15, -10), (5, 20, -10), 25, 25)}),
            (length, {"hips_pos": v(0, 0.92, 0.52), **arms(), **feet((0.14, 0.08, 0.65), (-0.13, 0.08, 0.45))})]
    return Keys(base, keys, length), hit


def throw_in():
    """From the throw-in stance: arch back, whip the arms over and let go in front of the head."""
    hit, length = 0.42, 1.1
    base = stance_throw_in(0.0)
    keys = [(0.0, {}),
            (0.22, {"hips_pos": v(0, 0.9, -0.06), "hips": v(-8, 0, 0), "spine": v(-14, 0, 0), "chest": v(-14, 0, 0),
                    "neck": v(-6, 0, 0), "head": v(2, 0, 0), **arms((175, 12, 0), (175, 12, 0), 120, 120)}),
            (hit, {"hips_pos": v(0, 0.91, 0.04), "hips": v(6, 0, 0), "spine": v(12, 0, 0), "chest": v(10, 0, 0),
                   "neck": v(0, 0, 0), "head": v(-6, 0, 0), **arms((130, 8, 0), (130, 8, 0), 10, 10),
                   "wrist_R": v(20, 0), "wrist_L": v(20, 0)}),
            (hit + 0.2, {"hips_pos": v(0, 0.9, 0.1), "hips": v(10, 0, 0), "spine": v(14, 0, 0), "chest": v(8, 0, 0),
                         **arms((70, 12, 0), (70, 12, 0), 10, 10)}),
            (length, {**trunk(), "hips_pos": v(0, 0.92, 0.08), **arms(), "wrist_R": v(0, 0), "wrist_L": v(0, 0),
                      **feet((0.14, 0.08, 0.28), (-0.14, 0.08, -0.05), (0, 8, 0), (0, -8, 0))})]
    return Keys(base, keys, length), hit


def stance_throw_in(t):
    """Ball held up behind the head, feet apart and both on the ground, right foot ahead."""
    breath = np.sin(2 * np.pi * t / 2.0)
    return {**poses.stand(0.9), **trunk(hips=(0, 0, 0), spine=(-3 - breath, 0, 0), chest=(-3, 0, 0),
                                        neck=(-2, 0, 0), head=(2, 0, 0)),
            **arms((165 + 2 * breath, 12, 0), (165 + 2 * breath, 12, 0), 110, 110),
            "wrist_R": v(-20, 0), "wrist_L": v(-20, 0),
            **feet((0.14, 0.08, 0.28), planted(-0.14, 0.0, 20, -8), (0, 8, 0), (20, -8, 0)), "toes_L": -18.0}


SWINGS = {
    "Pass": (Swing(0.2, 0.75, 0.3, contact_pitch=10, contact_yaw=70, follow=(0.08, 0.2, 0.5), lean=8),
             "short pass along the ground, inside of the foot"),
    "ThroughPass": (Swing(0.2, 0.75, 0.45, contact_pitch=35, contact_yaw=35, follow=(0.06, 0.32, 0.58), lean=10),
                    "driven pass into space, between inside and laces"),
    "LongBall": (Swing(0.25, 0.95, 0.9, contact_pitch=40, contact_yaw=15, follow=(0.05, 0.8, 0.68), lean=-8),
                 "long ball in the air, leaning back under it"),
    "Cross": (Swing(0.25, 0.95, 0.85, contact_pitch=40, contact_yaw=30, follow=(0.0, 0.68, 0.66), lean=-5,
                    across=0.25), "cross from the wing, the foot wrapping round the ball"),
    "Shoot": (Swing(0.24, 0.95, 1.0, contact_pitch=60, follow=(0.04, 0.75, 0.74), lean=12, hop=True),
              "shot with the laces, body over the ball, landing on the kicking foot"),
    "Chip": (Swing(0.22, 0.8, 0.55, contact_pitch=20, contact_yaw=10, follow=(0.08, 0.3, 0.35), lean=-10),
             "chip: a stab under the ball with almost no follow-through"),
}


def clips():
    out = []

    def pair(kind, keys, hit, length, what):
        for side, label in (("R", "right"), ("L", "left")):
            pose = keys if side == "R" else (lambda keys: lambda t: mirrored(keys(t)))(keys)
            out.append(Clip(f"{kind}_{side}", length, pose, f"{what}; {label} foot",
                            events=[(hit, "BallHitEvent")], airborne=True))

    for kind, (swing, what) in SWINGS.items():
        pair(kind, ground_kick(swing), swing.hit, swing.length, what)
    for kind, jump, what in (("Header", True, "jumping header for a high ball"),
                             ("GroundHeader", False, "header standing, bending into a ball at head height")):
        keys, hit = header(jump)
        # The game picks the _R clip for a ball sent to the player's left, so _R heads it that way.
        for side, label in (("R", "left"), ("L", "right")):
            pose = keys if side == "L" else (lambda keys: lambda t: mirrored(keys(t)))(keys)
            out.append(Clip(f"{kind}_{side}", keys.length, pose, f"{what}; turns the ball to his {label}",
                            events=[(hit, "BallHitEvent")], airborne=jump))
    keys, hit = volley()
    pair("Volley", keys, hit, keys.length, "volley of a ball at thigh height")
    keys, hit = throw_in()
    for side, label in (("R", "right"), ("L", "left")):
        pose = keys if side == "R" else (lambda keys: lambda t: mirrored(keys(t)))(keys)
        out.append(Clip(f"Throw_{side}", keys.length, pose, f"throw-in from the stance, {label} foot forward",
                        events=[(hit, "BallHitEvent")]))
    out.append(Clip("ThrowInIdle", 2.0, stance_throw_in, "throw-in stance: ball held behind the head", loop=True))
    return out
