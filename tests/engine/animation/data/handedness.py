#!/usr/bin/python3
"""Writes handedness.glb beside this file with the art pipeline's own writer, for the model reader's test.

The footballer's skeleton; a triangle on a node beside the right hand, facing +z, skinned to that hand;
a clip "Reach" that turns the right upper arm 30 degrees toward +x and carries the hips 0.2 m to the right
and 1 m forward, with a BallHitEvent at 0.5 s. Run it again after changing the writer.
"""
import math
import sys
from pathlib import Path

import numpy as np

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[3] / "art"))

from lib import skeleton  # noqa: E402
from lib.gltf import Gltf  # noqa: E402

gltf = Gltf()
nodes = skeleton.add_to(gltf)
triangle = np.array([[0.0, 0.0, 0.0], [0.1, 0.0, 0.0], [0.0, 0.1, 0.0]])
normals = np.tile([0.0, 0.0, 1.0], (3, 1))
bones = list(skeleton.NAMES)
hand = bones.index("RightHand")
joints = np.tile([hand, 0, 0, 0], (3, 1))
weights = np.tile([1.0, 0.0, 0.0, 0.0], (3, 1))
skin = gltf.skin([nodes[name] for name in bones], np.array([skeleton.JOINT[name] for name in bones]))
hand_rest = skeleton.JOINT["RightHand"]
gltf.node("Marker", parent=nodes["RightHand"], translation=(0.1, 0.0, 0.0),
          primitives=[gltf.primitive("standard", hand_rest + np.array([0.1, 0.0, 0.0]) + triangle, normals, [[0, 1, 2]],
                                     joints=joints, weights=weights)], skin=skin)
half = math.radians(30.0) / 2.0
gltf.animation("Reach", np.array([0.0, 1.0]),
               rotations={nodes["RightUpperArm"]: np.array([[0, 0, 0, 1], [0, math.sin(half), 0, math.cos(half)]])},
               translations={nodes["Hips"]: np.array([[0.0, 0.95, 0.0], [0.2, 0.95, 1.0]])},
               events=[(0.5, "BallHitEvent")])
gltf.write(HERE / "handedness.glb")
