"""The goalkeeper of the match and of the swipe-shot mode.

Dives are written by joint angles, and the hips are moved so that the body meets the ground wherever it
stands, kneels or lands.
"""
import numpy as np

from clips import gait, kicks, poses, rig
from clips.clip import Clip, Keys, grounded, mirrored
from clips.poses import v


def legs(flex, abd, knee, pitch=0.0, twist=6.0, right=None):
    """Both legs by angles, feet kept level under a hips pitch of `pitch`; `right` overrides the right leg."""
    out = {}
    for s, values in (("L", (flex, abd, knee)), ("R", right or (flex, abd, knee))):
        f, a, k = values
        out.update({"leg_" + s: v(f, a, twist), "knee_" + s: float(k), "ankle_" + s: float(f - k - pitch)})
    return out


def upper(hips=(0, 0, 0), spine=(0, 0, 0), chest=(0, 0, 0), neck=(0, 0, 0), head=(0, 0, 0)):
    return {"hips": v(*hips), "spine": v(*spine), "chest": v(*chest), "neck": v(*neck), "head": v(*head)}


def _hands(flex, abd, elbow, wrist=-25, right=None):
    out = {"arm_L": v(flex, abd, -15), "elbow_L": float(elbow), "wrist_L": v(wrist, 0)}
    f, a, e = right or (flex, abd, elbow)
    out.update({"arm_R": v(f, a, -15), "elbow_R": float(e), "wrist_R": v(wrist, 0)})
    return out


READY = {"hips_pos": v(0, 0.85, 0), **upper((16, 0, 0), (8, 0, 0), (4, 0, 0), (-12, 0, 0), (-14, 0, 0)),
         **legs(42, 10, 62, 16), **_hands(38, 30, 60), "clav_R": v(0, 0), "clav_L": v(0, 0)}


def _ready_loop(t):
    bounce = np.sin(2 * np.pi * t / 1.0)
    pose = dict(READY)
    pose.update(legs(42 + 3 * bounce, 10, 62 + 6 * bounce, 16))
    pose["arm_R"] = pose["arm_L"] = v(38 + 3 * bounce, 30, -15)
    pose["head"] = v(-14, 6 * np.sin(2 * np.pi * t / 2.0), 0)
    return pose


def _reach(side, raise_):
    """Both arms at full stretch beyond the head, the upper one reaching a little further over."""
    flex, abd = raise_
    near, far = (flex, abd - 10, 8), (flex, min(180, abd + 12), 8)
    pose = _hands(*far, -10, right=near) if side > 0 else _hands(*near, -10, right=far)
    return pose


def pinned_feet(stance=None):
    """A stance's feet (the keeper's set stance by default) as targets, so that they stay where they stand."""
    stance = READY if stance is None else stance
    rotation, position = rig.world(*rig.compose(grounded(lambda t: stance)(0.0)))
    pins = {}
    for s in rig.SIDES:
        p = rig.PREFIX[s]
        forward = rotation[p + "Foot"] @ v(0, 0, 1)
        yaw = np.degrees(np.arctan2(forward[0], forward[2]))
        pins.update({"foot_" + s: position[p + "Foot"], "foot_rot_" + s: v(0, yaw, 0),
                     "pole_" + s: rig.ry(yaw) @ v(0, 0, 1), "ik_" + s: 1.0})
    return pins


def dive(side, hips_peak, roll_peak, hips_land, arms_peak, reach=0.34, land=0.6, length=2.0, get_up=True,
         lower=0.12):
    """A dive to the keeper's `side` (+1 his right): the hips' place and the body's roll at full stretch."""
    s = side
    load = {"hips_pos": v(s * 0.12, 0.72, 0.02), **upper((22, 0, s * 10), (10, 0, s * 8), (4, 0, 0), (-12, 0, 0),
                                                          (-10, 0, 0)),
            **legs(55, 14, 80, 22, right=(55, 30, 85)), **_hands(45, 45, 50)}
    if s < 0:
        load.update(legs(55, 14, 80, 22, right=(55, 14, 80)))
        load.update({"leg_L": v(55, 30, 6), "knee_L": 85.0})
    peak = {"hips_pos": v(*hips_peak), **upper((-5, 0, s * roll_peak), (-4, 0, s * 6), (-4, 0, s * 4), (-6, 0, s * 4),
                                               (-10, -s * 15, 0)),
            **legs(15, 10, 25), **_reach(s, arms_peak)}
    landed = {"hips_pos": v(*hips_land), **upper((0, 0, s * 86), (6, 0, s * 4), (4, 0, 0), (-10, 0, 0), (-4, 0, 0)),
              **legs(30, 5, 40), **_hands(80, 35, 110, -20)}
    pins = pinned_feet()
    keys = [(0.0, {**READY, **pins}), (lower, load), (lower + 0.06, {"ik_R": 1.0, "ik_L": 1.0}),
            (reach, {**peak, "ik_R": 0.0, "ik_L": 0.0}), (land, landed), (1.2, {"head": v(-10, -s * 20, 0)})]
    if get_up:
        keys += [(1.6, {"hips_pos": v(hips_land[0], 0.5, 0.05), **upper((40, 0, s * 10), (15, 0, 0), (5, 0, 0),
                                                                         (-20, 0, 0), (-10, 0, 0)),
                        **legs(90, 15, 120, 40, right=(60, 10, 140)), **_hands(60, 25, 100, -20)}),
                 (length, {**READY, "hips_pos": v(hips_land[0], 0.85, 0.05)})]
    else:
        keys += [(length, {"head": v(-10, -s * 10, 0)})]
    pose = Keys(READY, keys, length)
    return grounded(pose, lambda t: 1.0 if t < lower + 0.03 or t > land - 0.02 else 0.0)


def low_save(scoop=0.5, length=1.4):
    """Down on the left knee behind a low ball, scoops it up to the chest at `scoop` seconds and stands."""
    kneel = {"hips_pos": v(0, 0.55, 0.1), **upper((40, 0, 0), (14, 0, 0), (6, 0, 0), (-20, 0, 0), (-18, 0, 0)),
             "leg_L": v(38, 5, 6), "knee_L": 95.0, "ankle_L": 55.0, "leg_R": v(85, 8, 10), "knee_R": 95.0,
             "ankle_R": -30.0, **_hands(55, 8, 5, -40)}
    hug = {**kneel, **upper((25, 0, 0), (6, 0, 0), (0, 0, 0), (-10, 0, 0), (-10, 0, 0)), **_hands(35, 15, 125, -30)}
    base = {**READY, **pinned_feet(), "ik_L": 0.0}  # The right foot stays put; the left knee goes down.
    scoop_pose = {"hips": v(46, 0, 0), "spine": v(20, 0, 0), **_hands(65, 8, 5, -40)}
    # The left foot is lifted on its way back, so the knee goes down without the boot scraping the grass.
    step = {"leg_L": v(12, 5, 6), "knee_L": 85.0, "ankle_L": 25.0}
    keys = [(0.0, base), (0.14, step), (0.28, kneel), (scoop, scoop_pose), (scoop + 0.3, hug), (scoop + 0.55, hug),
            ((scoop + 0.55 + length) / 2, {"hips_pos": v(0, 0.76, 0.05), "leg_L": v(20, 5, 6), "knee_L": 70.0,
                                           "ankle_L": 15.0,
                            **upper((20, 0, 0), (6, 0, 0), (0, 0, 0), (-8, 0, 0), (-8, 0, 0))}),  # a step up
            (length, {**READY, **_hands(35, 15, 120, -30)})]
    return grounded(Keys(base, keys, length))


def catch():
    """A ball at chest or head height taken in both hands and drawn into the chest."""
    reach = {**upper((8, 0, 0), (2, 0, 0), (-2, 0, 0), (-8, 0, 0), (-10, 0, 0)), **_hands(85, 12, 35, -50),
             **legs(30, 10, 45, 8)}
    hold = {**upper((14, 0, 0), (6, 0, 0), (2, 0, 0), (-10, 0, 0), (-10, 0, 0)), **_hands(30, 18, 120, -30)}
    base = {**READY, **pinned_feet()}  # Feet stay where they stand; only the knees straighten.
    keys = [(0.0, base), (0.22, reach), (0.4, reach), (0.65, hold), (1.0, {**hold, **legs(25, 10, 35, 14)})]
    return grounded(Keys(base, keys, 1.0))


def miss():
    """The ball slips through: hands up too late, then he turns to look back at it."""
    keys = [(0.0, {**READY, **pinned_feet()}), (0.2, {**_hands(80, 20, 40, -50), **upper((8, 0, 0), (2, 0, 0), (0, 0, 0), (-8, 0, 0),
                                                                     (-12, 0, 0))}),
            (0.45, {**_hands(50, 35, 60, -30), **upper((4, 20, 0), (0, 20, 0), (-4, 15, 0), (0, 20, 0), (0, 30, 0)),
                    **legs(25, 10, 35, 4)}),
            (0.9, {**_hands(20, 30, 40, 0), **upper((4, 25, 0), (2, 25, 0), (0, 20, 0), (2, 25, 0), (6, 35, 0))}),
            (1.2, {})]
    return grounded(Keys(keys[0][1], keys, 1.2))


def hold_layer(t):
    breath = np.sin(2 * np.pi * t / 2.0)
    return poses.upper_body({**upper((0, 0, 0), (4 + breath, 0, 0), (2, 0, 0), (-4, 0, 0), (-6, 0, 0)),
                             **_hands(32 + breath, 18, 118, -30)})


def drop_kick():
    """Ball held out in both hands, dropped, met on the volley with the right foot and sent long."""
    hit, length = 0.45, 1.2
    base = {**poses.stand(0.92), **poses.feet((0.12, 0.08, -0.05), (-0.12, 0.08, 0.05)),
            **_hands(55, 15, 70, -30)}
    keys = [(0.0, {}),
            (0.1, {"hips_pos": v(-0.04, 0.91, 0.1), "foot_L": v(-0.14, 0.16, 0.22), "foot_rot_L": v(10, -5, 0)}),
            (0.15, {"foot_R": v(0.13, 0.15, -0.12), "foot_rot_R": v(25, 5, 0)}),  # a skip onto the left foot
            (0.2, {"hips_pos": v(-0.05, 0.9, 0.2), "foot_L": v(-0.15, 0.08, 0.4), "foot_rot_L": v(0, -5, 0),
                   "foot_R": v(0.14, 0.2, -0.2), "foot_rot_R": v(40, 5, 0), "pole_R": v(0, -0.3, 1),
                   **_hands(45, 40, 30, 0), "hips": v(2, 10, 0)}),
            (0.33, {"foot_R": v(0.15, 0.35, -0.2), "foot_rot_R": v(60, 5, 0), **_hands(20, 70, 20, 0),
                    "hips": v(-4, 15, -4)}),
            (hit, {"hips_pos": v(-0.06, 0.89, 0.32), "hips": v(-10, 0, -6), "spine": v(-4, 0, 4),
                   "foot_R": v(0.08, 0.45, 0.77), "foot_rot_R": v(60, 0, 0), "pole_R": v(0, 0.4, 1),
                   "head": v(10, 0, 0), **_hands(10, 75, 20, 0, right=(-10, 45, 20))}),
            (hit + 0.18, {"hips_pos": v(-0.05, 0.92, 0.36), "hips": v(-12, -12, -4),
                          "foot_R": v(0.05, 0.98, 1.06), "foot_rot_R": v(30, 0, 0), "pole_R": v(0, 1, 0.5),
                          **_hands(0, 70, 20, 0, right=(30, 40, 20))}),
            (hit + 0.45, {"hips_pos": v(0, 0.92, 0.48), "hips": v(2, -4, 0), "spine": v(2, 0, 0), "head": v(-2, 0, 0),
                          "foot_R": v(0.14, 0.08, 0.7), "foot_rot_R": v(-5, 8, 0), "pole_R": v(0, 0, 1),
                          **poses.arms((10, 15, -10), (5, 20, -10), 25, 25)}),
            (length, {"hips_pos": v(0, 0.93, 0.52), **poses.arms(),
                      **poses.feet((0.14, 0.08, 0.7), (-0.13, 0.08, 0.45))})]
    return Keys(base, keys, length), hit


def throw_out():
    """An overarm throw: steps onto the left foot, right arm back, over the top and let go ahead of the head."""
    hit, length = 0.45, 1.1
    base = {**poses.stand(0.92), **_hands(32, 18, 118, -30)}
    keys = [(0.0, {}),
            (0.12, {"hips_pos": v(-0.01, 0.91, 0.05), "foot_L": v(-0.14, 0.17, 0.22), "foot_rot_L": v(10, -8, 0)}),
            (0.25, {"hips_pos": v(-0.02, 0.9, 0.1), "hips": v(-4, 30, 0), "spine": v(-8, 15, -6),
                    "chest": v(-6, 10, -6), "head": v(0, -40, 0), "foot_L": v(-0.15, 0.08, 0.45),
                    "foot_rot_L": v(0, -10, 0), **_hands(40, 40, 20, 0, right=(-30, 85, 80))}),
            (hit, {"hips_pos": v(-0.03, 0.9, 0.25), "hips": v(6, -10, 0), "spine": v(8, -10, 4), "chest": v(8, -10, 4),
                   "head": v(-4, 0, 0), **_hands(20, 40, 30, 0, right=(150, 30, 10))}),
            (hit + 0.1, {"foot_R": v(0.12, 0.17, 0.02), "foot_rot_R": v(30, 8, 0)}),  # the back foot follows through
            (hit + 0.25, {"hips_pos": v(-0.02, 0.9, 0.3), "hips": v(12, -20, 0), "spine": v(14, -10, 0),
                          "foot_R": kicks.planted(0.1, 0.2, 40, 8), "foot_rot_R": v(40, 8, 0), "toes_R": -35.0,
                          **_hands(10, 30, 20, 0, right=(60, 15, 10))}),
            (length, {**poses.stand(0.92, 0, 0.3), **poses.feet((0.13, 0.08, 0.3), (-0.15, 0.08, 0.45)),
                      "toes_R": 0.0})]
    return Keys(base, keys, length), hit


def side_step(side, speed=0.8, period=0.5):
    """The set keeper's shuffle along his line."""
    return gait.side_steps(side, speed, period, _ready_loop, 0.84, lift=0.05, closest=0.3)


def clips():
    out = [Clip("GKIdle", 2.0, grounded(_ready_loop), "keeper's set stance on the balls of his feet", loop=True)]
    for name, side, peak, roll, land, arm_raise, what in (
            ("GKJumpLeft", -1, (-0.9, 0.75, 0.05), 70, (-1.5, 0.3, 0.1), (20, 165), "dive to his left, mid height"),
            ("GKJumpRight", 1, (0.9, 0.75, 0.05), 70, (1.5, 0.3, 0.1), (20, 165), "dive to his right, mid height"),
            ("GKJumpLeftLow", -1, (-0.9, 0.38, 0.05), 84, (-1.4, 0.3, 0.1), (10, 170), "low dive to his left"),
            ("GKJumpRightLow", 1, (0.9, 0.38, 0.05), 84, (1.4, 0.3, 0.1), (10, 170), "low dive to his right"),
            ("GKJumpLeftHigh", -1, (-0.8, 1.15, 0.05), 50, (-1.4, 0.3, 0.1), (20, 150), "high dive to his left"),
            ("GKJumpRightHigh", 1, (0.8, 1.15, 0.05), 50, (1.4, 0.3, 0.1), (20, 150), "high dive to his right")):
        out.append(Clip(name, 2.0, dive(side, peak, roll, land, arm_raise), what + ", lands and gets up",
                        airborne=True))
    out += [Clip("GKMiss", 1.2, miss(), "the ball slips past: hands too late, turns to look after it"),
            Clip("GKBallSave_Low", 1.4, low_save(), "down on one knee to gather a low ball to the chest"),
            Clip("GKCatch", 1.0, catch(), "catch at chest height, drawn into the chest"),
            Clip("GKHold", 2.0, hold_layer, "upper-body layer: ball held at the chest while walking or standing",
                 loop=True, bones=poses.UPPER_BONES)]
    for name, (keys, hit), what in (("GKDegage", drop_kick(), "drop-kick out of the hands"),
                                     ("GKThrow", throw_out(), "overarm throw out of the hands")):
        for side, label in (("R", "right"), ("L", "left")):
            pose = keys if side == "R" else (lambda keys: lambda t: mirrored(keys(t)))(keys)
            out.append(Clip(f"{name}_{side}", keys.length, pose, f"{what}, {label} foot" if name == "GKDegage"
                            else f"{what}, {label} arm", events=[(hit, "BallHitEvent")], airborne=True))
    return out + swipe_clips()


SAVE_REACH = 0.65  # seconds into a swipe-mode save when the hands are at full stretch: half the clip
_SAVES = {
    # (distance, height): hips at full stretch (sideways, up), body roll, arm raise (forward, sideways)
    ("Near", "Low"): ((0.35, 0.5), 40, (30, 35)),
    ("Near", "Mid"): ((0.25, 0.9), 20, (30, 100)),
    ("Near", "High"): ((0.15, 1.1), 12, (20, 160)),
    ("Far", "Low"): ((1.5, 0.3), 86, (10, 170)),
    ("Far", "Mid"): ((1.6, 0.85), 70, (15, 165)),
    ("Far", "High"): ((1.35, 1.32), 42, (20, 160)),
}


def swipe_clips():
    out = [Clip("SwipeGK_Idle", 2.0, grounded(_ready_loop), "swipe-shot keeper's \"idle\": set stance", loop=True)]
    for name, side in (("SwipeGK_MoveLeft", -1), ("SwipeGK_MoveRight", 1)):
        out.append(Clip(name, 0.5, side_step(side), f"\"move {'left' if side < 0 else 'right'}\": side steps "
                                                     f"along the goal line", loop=True, speed=0.8, steps=2 / 0.5))
    for (distance, height), ((dx, hy), roll, arm_raise) in _SAVES.items():
        for label, side in (("Left", -1), ("Right", 1)):
            pose = dive(side, (side * dx, hy, 0.0), roll, (side * (dx + 0.5), 0.3, 0.05), arm_raise,
                        reach=SAVE_REACH, land=1.0, length=1.3, get_up=False, lower=0.22)
            if distance == "Near" and height == "High":
                pose = _high_center(side, roll)
            elif distance == "Near":
                pose = grounded(Keys(READY, [(0.0, READY), (0.25, {**READY, "hips_pos": v(side * 0.1, 0.75, 0)}),
                                             (SAVE_REACH, _near_save(side, dx, hy, roll, arm_raise)),
                                             (1.3, _near_save(side, dx, hy - 0.05, roll * 0.8, arm_raise))], 1.3))
            out.append(Clip(f"SwipeGK_Save_{label}_{distance}_{height}", 1.3, pose,
                            f"\"save\" blend: to his {label.lower()}, {distance.lower()}, {height.lower()}; hands at "
                            f"full stretch at {SAVE_REACH} s", airborne=True))
    for height, pose in (("Low", low_save(SAVE_REACH, 1.3)), ("Mid", catch()), ("High", _high_center())):
        out.append(Clip(f"SwipeGK_SaveCenter_{height}", 1.3, pose,
                        f"\"save center\" blend: straight at him, {height.lower()}", airborne=height == "High"))
    return out


def _side_hands(side, raise_):
    """Both hands toward a ball to one side: the near arm reaches out, the far one comes across the body to it."""
    flex, abd = raise_
    near, far = (flex, abd, 10), (flex + 35, -30, 20)
    return _hands(*far, -10, right=near) if side > 0 else _hands(*near, -10, right=far)


def _near_save(side, dx, hy, roll, arm_raise):
    deep = hy < 0.7  # A low ball: down into a deep squat on the near leg.
    step = {"leg_R": v(85 if deep else 40, 35 if deep else 25, 6), "knee_R": 120.0 if deep else 60.0,
            "ankle_R": -30.0 if deep else -20.0, "leg_L": v(50 if deep else 40, 5, 6), "knee_L": 80.0 if deep else 60.0,
            "ankle_L": -25.0 if deep else -20.0}
    pose = {**READY, "hips_pos": v(side * dx, hy, 0), **upper((20, 0, side * roll), (10, 0, side * 8), (4, 0, 0),
                                                               (-10, 0, 0), (-10, -side * 10, 0)),
            **_side_hands(side, arm_raise), **(step if side > 0 else mirrored(step))}
    return pose


def _high_center(side=0, lean=0.0):
    """A jump for a high ball: straight up at him, or (with `side`) leaning out toward it; lands on his feet."""
    up = {"hips_pos": v(side * 0.15, 1.15, 0), **upper((-2, 0, side * lean), (-4, 0, side * 4), (-4, 0, 0),
                                                       (-10, 0, 0), (-16, 0, 0)),
          **legs(10, 6, 25, -2), **(_reach(side, (-10, 160)) if side else _hands(170, 15, 10, -20))}
    keys = [(0.0, READY), (0.3, {**READY, "hips_pos": v(0, 0.7, 0), **legs(65, 10, 95, 25), **_hands(30, 20, 40)}),
            (SAVE_REACH, up), (0.95, {**READY, **_hands(60, 20, 100)}), (1.3, {**READY, **_hands(35, 18, 115)})]
    return grounded(Keys(READY, keys, 1.3), lambda t: 0.0 if 0.4 < t < 0.9 else 1.0)
