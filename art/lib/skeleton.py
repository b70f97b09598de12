"""The footballer's skeleton: the contract between the body, the clips and the game.

Game space: metres, y up, the figure faces +z and his right hand is at +x. He stands 1.72 m tall in an A-pose.
Every bone's rest rotation is the identity, so a bone's axes at rest are the figure's own.
"""
import numpy as np

_TRUNK = [
    ("Hips", None, (0.0, 0.950, 0.0)),
    ("Spine", "Hips", (0.0, 1.060, -0.005)),
    ("Chest", "Spine", (0.0, 1.220, -0.010)),
    ("Neck", "Chest", (0.0, 1.450, -0.020)),
    ("Head", "Neck", (0.0, 1.540, -0.005)),
]
_RIGHT_SIDE = [
    ("Shoulder", "Chest", (0.035, 1.405, -0.010)),
    ("UpperArm", "Shoulder", (0.168, 1.392, -0.015)),
    ("LowerArm", "UpperArm", (0.358, 1.180, -0.025)),
    ("Hand", "LowerArm", (0.521, 0.998, -0.010)),
    ("UpperLeg", "Hips", (0.085, 0.900, 0.0)),
    ("LowerLeg", "UpperLeg", (0.095, 0.490, 0.012)),
    ("Foot", "LowerLeg", (0.100, 0.080, -0.015)),
    ("Toes", "Foot", (0.100, 0.025, 0.115)),
]


def _side(prefix, sign):
    paired = {name for name, _, _ in _RIGHT_SIDE}
    return [(prefix + name, prefix + parent if parent in paired else parent, (sign * x, y, z))
            for name, parent, (x, y, z) in _RIGHT_SIDE]


_BONES = _TRUNK + _side("Left", -1) + _side("Right", 1)

NAMES = [name for name, _, _ in _BONES]  # Parents come before their children.
PARENT = {name: parent for name, parent, _ in _BONES}
JOINT = {name: np.array(position) for name, _, position in _BONES}  # Rest positions in the figure's space.


def rest_offset(name):
    """The bone's rest position relative to its parent."""
    return JOINT[name] - JOINT[PARENT[name]] if PARENT[name] else JOINT[name]


def add_to(gltf):
    """Adds the bones to a `Gltf` and returns their node indices by name."""
    nodes = {}
    for name in NAMES:
        nodes[name] = gltf.node(name, parent=nodes.get(PARENT[name]), translation=rest_offset(name))
    return nodes
