"""Goal celebrations, and the happy and dejected layers that play over the legs on the way there."""
import numpy as np

from clips import poses
from clips.clip import Clip, Keys, grounded
from clips.keeper import legs, upper
from clips.poses import arms, feet, trunk, v


def _arms(right, left, elbow_r, elbow_l, wrist=(0, 0)):
    return {"arm_R": v(*right), "arm_L": v(*left), "elbow_R": float(elbow_r), "elbow_L": float(elbow_l),
            "wrist_R": v(*wrist), "wrist_L": v(*wrist)}


_STAND_FK = {"hips_pos": v(0, 0.93, 0), **upper((2, 0, 0), (1, 0, 0), (1, 0, 0), (-2, 0, 0), (-1, 0, 0)),
             **legs(4, 7, 6, 2), **_arms((4, 6, -10), (4, 6, -10), 14, 14), "clav_R": v(0, 0), "clav_L": v(0, 0)}
_KNEEL = {**legs(0, 10, 94, -4), "ankle_R": 60.0, "ankle_L": 60.0}


def knee_slide():
    """Drops to both knees at a run, slides in leaning back with the arms spread, roars, pumps both fists."""
    run = {**_STAND_FK, "hips_pos": v(0, 0.9, 0), **upper((10, 0, 0), (4, 0, 0), (2, 0, 0), (-6, 0, 0), (-6, 0, 0)),
           **legs(30, 6, 50, 10, right=(-15, 6, 40)), **_arms((30, 15, -10), (-30, 15, -10), 80, 70)}
    slide = {"hips_pos": v(0, 0.6, 1.4), **_KNEEL, **upper((-6, 0, 0), (-4, 0, 0), (-4, 0, 0), (-4, 0, 0),
                                                         (-8, 0, 0)),
             **_arms((40, 85, 20), (40, 85, 20), 30, 30)}
    roar = {**slide, "hips_pos": v(0, 0.6, 2.6), **upper((-6, 0, 0), (-6, 0, 0), (-6, 0, 0), (-4, 0, 0),
                                                        (-14, 0, 0)),
            **_arms((60, 95, 10), (60, 95, 10), 60, 60)}
    pump = {**roar, **upper((-10, 0, 0), (10, 0, 0), (8, 0, 0), (-4, 0, 0), (-6, 0, 0)),
            **_arms((35, 45, 0), (35, 45, 0), 130, 130)}
    up = {**roar, **_arms((150, 35, 10), (150, 35, 10), 30, 30)}
    one_knee = {**up, "hips_pos": v(0, 0.6, 2.65), **upper((5, 0, 0), (4, 0, 0), (0, 0, 0), (-6, 0, 0), (-10, 0, 0)),
                "leg_L": v(85, 8, -6), "knee_L": 92.0, "ankle_L": -7.0}
    keys = [(0.0, run), (0.35, {**run, "hips_pos": v(0, 0.75, 0.9), **_KNEEL}), (0.6, slide), (1.6, roar),
            (2.0, pump), (2.3, roar), (2.6, pump), (2.9, roar), (3.3, up), (3.75, one_knee),
            (4.3, {**_STAND_FK, "hips_pos": v(0, 0.93, 2.7), **_arms((150, 35, 10), (150, 35, 10), 30, 30)}),
            (5.0, {**_STAND_FK, "hips_pos": v(0, 0.93, 2.7), **_arms((40, 30, 0), (40, 30, 0), 30, 30)})]
    return grounded(Keys(run, keys, 5.0))


def jump_punch():
    """Crouches, leaps with the right fist punching the sky, lands and pumps it twice more."""
    base = {**poses.stand(0.93)}
    crouch = {"hips_pos": v(0, 0.75, 0), "hips": v(20, 0, 0), "spine": v(10, 0, 0), "head": v(-20, 0, 0),
              **arms((-20, 20, -10), (-20, 20, -10), 70, 70)}
    air = {"hips_pos": v(0, 1.35, 0.05), "hips": v(-4, 0, 0), "spine": v(-8, 0, -6), "chest": v(-6, 0, -4),
           "head": v(-20, 0, 0), **arms((170, 30, 0), (40, 50, -10), 20, 90),
           **feet((0.13, 0.45, -0.1), (-0.13, 0.42, -0.05), (40, 10, 0), (40, -10, 0))}
    down = {**base, "hips_pos": v(0, 0.82, 0.05), "hips": v(10, 0, 0), **feet((0.14, 0.08, 0.05),
                                                                              (-0.14, 0.08, 0.05))}
    fist_up = {"spine": v(-6, 0, -6), "chest": v(-6, 0, -4), "head": v(-16, 0, 0),
               **arms((165, 25, 0), (30, 40, -10), 25, 80)}
    fist_down = {"spine": v(12, 0, 4), "chest": v(8, 0, 0), "head": v(0, 0, 0), **arms((55, 40, 0), (20, 40, -10),
                                                                                       135, 80)}
    keys = [(0.0, {}), (0.3, crouch), (0.42, {"hips_pos": v(0, 1.0, 0.02), "hips": v(0, 0, 0)}), (0.62, air),
            (0.85, {**down}), (1.0, {**down, "hips_pos": v(0, 0.9, 0.05), **fist_up}), (1.35, fist_down),
            (1.6, fist_up), (1.95, fist_down), (2.3, {"spine": v(-4, 0, 0), **arms((100, 80, 20), (100, 80, 20), 20,
                                                                                 20)}),
            (3.5, {**poses.stand(0.93, 0, 0.05), **arms((20, 20, -10), (20, 20, -10), 30, 30)})]
    return Keys(base, keys, 3.5)


def aeroplane():
    """Arms spread like wings, banking from side to side while stepping round."""
    def pose(t):
        bank = np.sin(2 * np.pi * t / 1.4) * min(1.0, t / 0.4) * min(1.0, (3.5 - t) / 0.5)
        out = {**poses.stand(0.9), **trunk(hips=(6, 15 * bank, 8 * bank), spine=(4, 5 * bank, 14 * bank),
                                          chest=(2, 0, 8 * bank), neck=(-4, 0, -8 * bank), head=(-8, 0, -8 * bank)),
               **arms((5, 90 + 10 * bank, 30), (5, 90 - 10 * bank, 30), 5, 5)}
        for s, side, phase in (("R", 1, 0.0), ("L", -1, 0.5)):
            lift = max(0.0, np.sin(2 * np.pi * (t / 0.7 + phase))) * 0.1 * min(1.0, (3.5 - t) / 0.5)
            out["foot_" + s] = v(side * 0.14, 0.08 + lift, 0.0)
            out["foot_rot_" + s] = v(10 * (lift > 0.01), side * 10 + 15 * bank, 0)
            out["pole_" + s] = v(0, 0, 1)
        return out
    return pose


def sky_point():
    """Down on the right knee, both arms raised pointing at the sky, head back; holds it, then stands."""
    base = {**_STAND_FK}
    kneel = {"hips_pos": v(0, 0.55, 0.1), **upper((0, 0, 0), (-6, 0, 0), (-6, 0, 0), (-10, 0, 0), (-20, 0, 0)),
             "leg_R": v(-5, 6, 6), "knee_R": 92.0, "ankle_R": 55.0, "leg_L": v(85, 8, -6), "knee_L": 92.0,
             "ankle_L": -7.0}
    point = {**kneel, **_arms((160, 25, 0), (160, 25, 0), 5, 5, (20, 0)),
             **upper((0, 0, 0), (-6, 0, 0), (-6, 0, 0), (-8, 0, 0), (-18, 0, 0))}
    # The right foot steps back through the air before the knee goes down, rather than dragging.
    step = {"hips_pos": v(0, 0.82, 0.04), "leg_R": v(25, 6, 6), "knee_R": 75.0, "ankle_R": 20.0}
    keys = [(0.0, base), (0.3, step), (0.6, {**kneel, **_arms((40, 20, -10), (40, 20, -10), 40, 40)}), (1.2, point),
            (3.2, {**point, "head": v(-22, 8, 0)}), (3.7, {**kneel, **_arms((40, 20, -10), (40, 20, -10), 40, 40)}),
            (4.5, base)]
    return grounded(Keys(base, keys, 4.5))


def badge():
    """Grabs the badge on his shirt and kisses it, then spreads both arms, palms up: here I am."""
    base = {**poses.stand(0.93)}
    grab = {"spine": v(6, 0, 0), "chest": v(8, 0, 0), "neck": v(16, 0, 0), "head": v(22, 0, 0),
            **arms((40, -20, -30), (4, 10, -10), 130, 20), "wrist_R": v(40, 0)}
    kiss = {**grab, "neck": v(24, 0, 0), "head": v(30, 0, 0), "arm_R": v(55, -25, -30), "elbow_R": 140.0}
    wide = {"spine": v(-6, 0, 0), "chest": v(-8, 0, 0), "neck": v(-6, 0, 0), "head": v(-10, 0, 0),
            **arms((30, 55, 70), (30, 55, 70), 20, 20), "wrist_R": v(-20, 0), "wrist_L": v(-20, 0)}
    keys = [(0.0, {}), (0.5, grab), (0.9, kiss), (1.3, kiss), (1.7, wide),
            (2.8, {**wide, "hips_pos": v(0, 0.93, 0.1), "foot_R": v(0.13, 0.08, 0.18)}),
            (3.5, {**poses.stand(0.93, 0, 0.05), "foot_R": v(0.13, 0.08, 0.18)})]
    return Keys(base, keys, 3.5)


def happy(t):
    """Upper body over the run to the celebration point: fists up, shaken in time, chest out."""
    beat = np.sin(2 * np.pi * t / 0.6)
    return poses.upper_body({**trunk(spine=(-6, 0, 3 * beat), chest=(-6, 0, 2 * beat), neck=(-4, 0, 0),
                                     head=(-12, 5 * beat, 0)),
                             **arms((150 + 10 * beat, 35, -35), (150 - 10 * beat, 35, -35), 35 + 15 * beat,
                                    35 - 15 * beat), "clav_R": v(10, 0), "clav_L": v(10, 0)})


def dejected(t):
    """Upper body of a side that has conceded: hands on the head, shoulders down, looking at the grass."""
    breath = np.sin(2 * np.pi * t / 3.0)
    return poses.upper_body({**trunk(spine=(8, 0, 0), chest=(6 + breath, 0, 0), neck=(8, 0, 0),
                                     head=(10 + 3 * breath, 6 * np.sin(2 * np.pi * t / 3.0), 0)),
                             **arms((165, 15, -65), (165, 15, -65), 95, 95), "wrist_R": v(20, 0),
                             "wrist_L": v(20, 0), "clav_R": v(-6, 0), "clav_L": v(-6, 0)})


def clips():
    return [
        Clip("Celebrate1", 5.0, knee_slide(), "celebration: knee slide with arms spread, roar and fist pumps"),
        Clip("Celebrate2", 3.5, jump_punch(), "celebration: leap punching the air, two more fist pumps",
             airborne=True),
        Clip("Celebrate3", 3.5, aeroplane(), "celebration: aeroplane arms, banking side to side", airborne=True),
        Clip("Celebrate4", 4.5, sky_point(), "celebration: on one knee pointing both hands at the sky"),
        Clip("Celebrate5", 3.5, badge(), "celebration: kisses the badge, then arms wide, palms up"),
        Clip("HappyLayer", 1.2, happy, "upper-body layer while running to celebrate: fists up", loop=True,
             bones=poses.UPPER_BONES),
        Clip("DejectedLayer", 3.0, dejected, "upper-body layer for the side that conceded: hands on the head",
             loop=True, bones=poses.UPPER_BONES),
    ]
