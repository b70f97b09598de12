"""Smooth skin weights from the body's own limbs.

A vertex first belongs softly to a chain (trunk, head, an arm or a leg) by which limb's field is closest; inside a
chain the bones share it by position along the limb, with blends wide enough that elbows and knees fold
without creases. A few rounds of smoothing over the mesh then even out what is left.
"""
import numpy as np

from lib import skeleton
from figure import body

INDEX = {name: i for i, name in enumerate(skeleton.NAMES)}
J = skeleton.JOINT


def _smooth(edge0, edge1, x):
    t = np.clip((x - edge0) / (edge1 - edge0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def _sigmoid(x):
    return 1.0 / (1.0 + np.exp(-np.clip(x, -40, 40)))


def _unit(v):
    return v / np.linalg.norm(v)


def _trunk(p, w, share):
    y = p[:, 1]
    hips = 1 - _smooth(0.97, 1.12, y)
    chest = _smooth(1.12, 1.27, y)
    spine = 1 - hips - chest
    neck_up = _smooth(1.40, 1.48, y)
    w[:, INDEX["Hips"]] += share * hips * (1 - neck_up)
    w[:, INDEX["Spine"]] += share * spine * (1 - neck_up)
    w[:, INDEX["Chest"]] += share * chest * (1 - neck_up)
    w[:, INDEX["Neck"]] += share * neck_up
    # The top of the shoulder rides on the collarbone.
    for side, sign in (("Left", -1), ("Right", 1)):
        top = _smooth(0.05, 0.13, sign * p[:, 0]) * _smooth(1.31, 1.40, y) * (1 - neck_up)
        moved = np.minimum(share * top * 0.7, w[:, INDEX["Chest"]])
        w[:, INDEX["Chest"]] -= moved
        w[:, INDEX[side + "Shoulder"]] += moved


def _arm(p, w, share, side):
    shoulder, elbow, wrist = J[side + "UpperArm"], J[side + "LowerArm"], J[side + "Hand"]
    upper, lower = _unit(elbow - shoulder), _unit(wrist - elbow)
    hand = _smooth(-0.012, 0.028, (p - wrist) @ lower)
    fore = _smooth(-0.05, 0.05, (p - elbow) @ upper) * (1 - hand)
    along = (p - shoulder) @ upper
    collar = (1 - _smooth(-0.05, 0.05, along)) * 0.5
    rest = 1 - hand - fore
    w[:, INDEX[side + "Hand"]] += share * hand
    w[:, INDEX[side + "LowerArm"]] += share * fore
    w[:, INDEX[side + "UpperArm"]] += share * rest * (1 - collar)
    w[:, INDEX[side + "Shoulder"]] += share * rest * collar


def _leg(p, w, share, side):
    hip, knee, ankle = J[side + "UpperLeg"], J[side + "LowerLeg"], J[side + "Foot"]
    thigh = _unit(knee - hip)
    shin = _smooth(-0.06, 0.06, (p - knee) @ thigh)
    foot = _smooth(-0.01, 0.035, ankle[1] + 0.005 - p[:, 1]) * shin
    toes = _smooth(0.075, 0.115, p[:, 2]) * foot
    w[:, INDEX[side + "Toes"]] += share * toes
    w[:, INDEX[side + "Foot"]] += share * (foot - toes)
    w[:, INDEX[side + "LowerLeg"]] += share * (shin - foot)
    w[:, INDEX[side + "UpperLeg"]] += share * (1 - shin)


def weights(p):
    """Bone weights (N x bones) for rest-pose points of the body's surface."""
    c = body.chains(p)
    w = np.zeros((len(p), len(skeleton.NAMES)))
    head = _sigmoid((c["neck"] - c["head"]) / 0.006) * _smooth(1.47, 1.53, p[:, 1])
    head = np.maximum(head, _smooth(1.55, 1.60, p[:, 1]))
    arms = {side: _sigmoid((c["trunk"] - c[side + "Arm"]) / 0.012) for side in ("Left", "Right")}
    # The leg takes over below a line from the crotch up to the side of the hip, softly over the crease.
    crease = 0.80 + 0.94 * np.abs(p[:, 0]) - p[:, 1]
    leg = _smooth(-0.055, 0.055, crease) * (1 - _smooth(0.20, 0.24, np.abs(p[:, 0])))  # not the hands beside it
    leg *= 1 - np.clip(arms["Left"] + arms["Right"], 0, 1)
    legs = {"Right": leg * (p[:, 0] >= 0), "Left": leg * (p[:, 0] < 0)}
    limbs = arms["Left"] + arms["Right"] + legs["Left"] + legs["Right"]
    scale = np.where(limbs > 1, 1 / np.maximum(limbs, 1e-9), 1.0)
    for side in arms:
        arms[side] = arms[side] * scale * (1 - head)
        legs[side] = legs[side] * scale * (1 - head)
    trunk = 1 - head - sum(arms.values()) - sum(legs.values())
    w[:, INDEX["Head"]] += head
    _trunk(p, w, trunk)
    for side in ("Left", "Right"):
        _arm(p, w, arms[side], side)
        _leg(p, w, legs[side], side)
    return np.clip(w, 0, None)


def smooth_over(w, triangles, rounds, keep=0.5):
    """Averages each vertex's weights with its neighbours'."""
    n = len(w)
    edges = np.concatenate([triangles[:, [0, 1]], triangles[:, [1, 2]], triangles[:, [2, 0]]])
    edges = np.unique(np.sort(edges, axis=1), axis=0)
    degree = np.bincount(edges.ravel(), minlength=n).astype(np.float64)
    for _ in range(rounds):
        total = np.zeros_like(w)
        np.add.at(total, edges[:, 0], w[edges[:, 1]])
        np.add.at(total, edges[:, 1], w[edges[:, 0]])
        w = keep * w + (1 - keep) * total / np.maximum(degree, 1)[:, None]
    return w


def top_four(w):
    """Joints and weights (N x 4) of the four strongest bones, normalised."""
    order = np.argsort(-w, axis=1, kind="stable")[:, :4]
    strongest = np.take_along_axis(w, order, axis=1)
    strongest[strongest < 0.01] = 0
    strongest /= strongest.sum(axis=1, keepdims=True)
    return order.astype(np.uint8), strongest
