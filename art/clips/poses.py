"""Poses that many clips start from, and small helpers to write keys."""
import numpy as np

from clips import rig


def v(*values):
    return np.array(values, float)


def feet(right, left, right_rot=(0, 10, 0), left_rot=(0, -10, 0), right_pole=None, left_pole=None):
    """Both feet by ankle place and turn; the knees point where the feet do unless told otherwise."""
    out = {"foot_R": v(*right), "foot_L": v(*left), "foot_rot_R": v(*right_rot), "foot_rot_L": v(*left_rot)}
    for s, rot, pole in (("R", right_rot, right_pole), ("L", left_rot, left_pole)):
        out["pole_" + s] = v(*pole) if pole is not None else rig.ry(rot[1]) @ v(0, 0, 1)
    return out


def arms(right=(4, 6, -10), left=(4, 6, -10), elbow_r=14, elbow_l=14):
    return {"arm_R": v(*right), "arm_L": v(*left), "elbow_R": float(elbow_r), "elbow_L": float(elbow_l)}


def trunk(hips=(2, 0, 0), spine=(1, 0, 0), chest=(1, 0, 0), neck=(-2, 0, 0), head=(-1, 0, 0)):
    return {"hips": v(*hips), "spine": v(*spine), "chest": v(*chest), "neck": v(*neck), "head": v(*head)}


def stand(height=0.93, x=0.0, z=0.0):
    """Relaxed on both feet, shoulder width apart."""
    return {"hips_pos": v(x, height, z), **trunk(), **arms(),
            **feet((x + 0.13, 0.08, z - 0.02), (x - 0.13, 0.08, z + 0.03)),
            "clav_R": v(0, 0), "clav_L": v(0, 0), "wrist_R": v(0, 0), "wrist_L": v(0, 0), "toes_R": 0.0,
            "toes_L": 0.0}


def ready(height=0.86):
    """On the balls of the feet, knees bent, arms a little out: a keeper's or a defender's set position."""
    return {**stand(height), **trunk(hips=(14, 0, 0), spine=(8, 0, 0), chest=(4, 0, 0), neck=(-10, 0, 0),
                                     head=(-12, 0, 0)),
            **arms((35, 28, -20), (35, 28, -20), 55, 55),
            **feet((0.2, 0.08, 0.0), (-0.2, 0.08, 0.0), (0, 8, 0), (0, -8, 0)),
            "wrist_R": v(-25, 0), "wrist_L": v(-25, 0)}


def upper_body(pose):
    """Only the trunk and arms of a pose, for clips that play on a layer above the legs."""
    keep = ("spine", "chest", "neck", "head", "clav_", "arm_", "elbow_", "wrist_")
    return {k: val for k, val in pose.items() if k.startswith(keep)}


UPPER_BONES = ("Spine", "Chest", "Neck", "Head") + tuple(
    p + b for p in ("Left", "Right") for b in ("Shoulder", "UpperArm", "LowerArm", "Hand"))
