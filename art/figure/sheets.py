"""Preview sheets of the footballer in docs/art/: four sides, face and hands, hair and beards, test poses."""
from pathlib import Path

import numpy as np
from PIL import Image

from lib import skeleton
from figure import build, preview

DOCS = Path(__file__).resolve().parents[2] / "docs" / "art"
J = skeleton.JOINT


def _unit(v):
    return v / np.linalg.norm(v)


def _bend(child, towards, degrees, bone):
    """A rotation of `bone` that turns the limb below it (toward `child`) toward a direction."""
    limb = _unit(J[child] - J[bone])
    return bone, (np.cross(limb, towards), degrees)


FORWARD, BACK = np.array([0.0, 0.0, 1.0]), np.array([0.0, 0.0, -1.0])
UP = np.array([0.0, 1.0, 0.0])
POSES = {
    "rest": {},
    "bends": dict([_bend("RightHand", FORWARD, 120, "RightLowerArm"),
                   _bend("RightLowerArm", FORWARD, 90, "RightUpperArm"),
                   _bend("LeftFoot", BACK, 120, "LeftLowerLeg"),
                   _bend("LeftLowerLeg", FORWARD, 90, "LeftUpperLeg")]),
    "elbow": dict([_bend("RightHand", FORWARD, 120, "RightLowerArm")]),
    "shoulder": dict([_bend("RightLowerArm", UP, 90, "RightUpperArm")]),
    "knee": dict([_bend("LeftFoot", BACK, 120, "LeftLowerLeg")]),
    "hip": dict([_bend("LeftLowerLeg", FORWARD, 90, "LeftUpperLeg")]),
    "reach": dict([_bend("LeftLowerArm", UP, 80, "LeftUpperArm"),
                   _bend("LeftHand", FORWARD, 60, "LeftLowerArm"),
                   _bend("RightLowerArm", BACK, 60, "RightUpperArm"),
                   _bend("RightFoot", BACK, 100, "RightLowerLeg"),
                   _bend("RightLowerLeg", BACK, 35, "RightUpperLeg"),
                   _bend("LeftLowerLeg", FORWARD, 45, "LeftUpperLeg"),
                   ("Spine", (UP, 25)), ("Chest", (UP, 15)), ("Head", (UP, -30))]),
}


def _figure(parts, hair="Hair2", beard=None, pose="rest", lod=False):
    """Meshes to draw: the body, eyes and the chosen hair, posed."""
    names = ["BodyLod" if lod else "Body", "Eyes"] + [n for n in (hair, beard) if n]
    out = []
    for name in names:
        material, mesh = parts[name]
        positions = mesh["positions"]
        if POSES[pose]:
            positions = preview.pose(positions, mesh["joints"].astype(int), mesh["weights"], POSES[pose])
        if material == "footballer":
            out.append((positions, mesh["triangles"], np.concatenate([mesh["colors"], mesh["positions"][:, 1:2]], axis=1),
                        preview.footballer_shade))
            continue
        rgb = mesh["colors"][:, :3]
        if material == "hair":
            rgb = rgb * np.array([0.16, 0.10, 0.06]) * 1.6
        out.append((positions, mesh["triangles"], rgb, preview.plain))
    return out


def _save(picture, name):
    """A sheet in a few colours: it is for looking at, and the repository keeps every version of it."""
    picture.quantize(96, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(DOCS / name, optimize=True)


def draw():
    DOCS.mkdir(parents=True, exist_ok=True)
    parts = build.meshes()
    whole = np.array([0.0, 0.87, 0.0])
    figure = _figure(parts)
    sides = [preview.render(figure, view, whole, 1.84, size=(260, 420)) for view in ("front", "back", "left", "right")]
    _save(preview.sheet(sides, 4, ["front", "back", "left", "right"]), "footballer_sides.png")

    face = np.array([0.0, 1.60, 0.02])
    bare = _figure(parts, hair=None)
    close = [preview.render(bare, view, face, 0.30, size=(260, 260)) for view in ("front", "three", "right")]
    for sign in (1, -1):
        hand = np.array([0.55 * sign, 0.95, 0.0])
        view = ((-0.45 * sign, -0.1, -0.9), (0, 1, 0))
        close.append(preview.render(bare, view, hand, 0.26, size=(260, 260)))
    _save(preview.sheet(close, 5, ["face", "three quarters", "side", "right hand", "left hand"]),
          "footballer_close.png")

    looks = [preview.render(_figure(parts, hair=h, beard=b), "three", face + [0, 0.01, 0], 0.34, size=(200, 200))
             for h, b in [(f"Hair{i}", None) for i in range(1, 7)] + [(None, f"Beard{i}") for i in range(1, 4)]
             + [("Hair1", "Beard3")]]
    labels = [f"Hair{i}" for i in range(1, 7)] + [f"Beard{i}" for i in range(1, 4)] + ["Hair1 + Beard3"]
    _save(preview.sheet(looks, 5, labels), "footballer_hair.png")

    posed = []
    for pose in ("bends", "reach"):
        figure = _figure(parts, pose=pose)
        posed += [preview.render(figure, view, whole, 1.9, size=(260, 420)) for view in ("front", "right", "three")]
    _save(preview.sheet(posed, 6, ["bends front", "bends side", "bends", "reach front", "reach side", "reach"]),
          "footballer_poses.png")

    joints = []
    for pose, view, centre in (("elbow", "right", J["RightLowerArm"] + [0, 0.05, 0.05]),
                               ("shoulder", "front", J["RightUpperArm"] + [0, 0.05, 0]),
                               ("shoulder", "back", J["RightUpperArm"] + [0, 0.05, 0]),
                               ("knee", "left", J["LeftLowerLeg"] + [0, 0, -0.08]),
                               ("hip", "left", J["LeftUpperLeg"] + [0, -0.1, 0.1]),
                               ("hip", ((0.6, -0.2, -0.77), (0, 1, 0)), J["LeftUpperLeg"] + [0, -0.1, 0.1])):
        figure = _figure(parts, pose=pose)
        joints.append(preview.render(figure, view, centre, 0.6, size=(240, 240)))
    labels = ["elbow 120", "shoulder 90", "shoulder 90, back", "knee 120", "hip 90", "hip 90, below"]
    _save(preview.sheet(joints, 6, labels), "footballer_joints.png")

    material, flag = parts["Flag"]
    lod = _figure(parts, pose="rest", lod=True) + [(flag["positions"], flag["triangles"], flag["colors"][:, :3],
                                                    preview.plain)]
    extra = [preview.render(lod, view, whole, 1.84, size=(260, 420)) for view in ("front", "three")]
    _save(preview.sheet(extra, 2, ["lighter body, flag", "lighter body, flag"]), "footballer_lod.png")
