"""Polygonises the body, hair and beards and reduces them to their triangle budgets with Blender.

Blender's reduction is not bit-for-bit repeatable, so its result is kept in art/figure/meshes.npz and the
footballer is built from that; run this only when a shape changed.
"""
import os
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from figure import body, parts, polygonise

HERE = Path(__file__).resolve().parent
MESHES = HERE / "meshes.npz"
BODY_TRIANGLES, LOD_TRIANGLES = 3550, 1200  # the colour edges add about a fifth
HAIR_TRIANGLES = {"Hair1": 500, "Hair2": 600, "Hair3": 650, "Hair4": 800, "Hair5": 800, "Hair6": 550,
                  "Beard1": 360, "Beard2": 200, "Beard3": 400}


def _detail(p):
    """Where the reduction should keep more triangles: the face, the hands, the ears."""
    face = np.clip((p[:, 1] - 1.47) / 0.04, 0, 1)  # the whole head, or the crown comes to a point
    arm = body.ARM
    q = p.copy()
    q[:, 0] = np.abs(q[:, 0])
    hand = np.clip(((q - arm.wrist) @ arm.along + 0.01) / 0.03, 0, 1) * (np.linalg.norm(q - arm.wrist, axis=1) < 0.2)
    return np.maximum(face, hand * 0.9)


def _blender(dense, budgets):
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder) / "in.npz", Path(folder) / "out.npz"
        np.savez(source, **dense)
        env = dict(os.environ, PATH="/usr/bin:/bin")
        subprocess.run(["blender", "-b", "--python-exit-code", "1", "-P", str(HERE / "decimate_blender.py"), "--",
                        str(source), str(target)] + [str(b) for b in budgets], check=True, env=env,
                       stdout=subprocess.DEVNULL)
        return dict(np.load(target))


def _reduce(field, low, high, step, budgets, detail=None, symmetric=True):
    """Polygonises a field and reduces it to each budget; `detail` weighs the first budget only, since the
    lighter copies are for distances where a face's detail no longer shows."""
    vertices, triangles = polygonise.surface_nets(field, low, high, step)
    vertices = polygonise.project(field, vertices, steps=1)
    weights = [detail(vertices) if detail else np.zeros(len(vertices))] + [np.zeros(len(vertices))] * (len(budgets) - 1)
    out = {}
    for budget, weight in zip(budgets, weights):
        out.update(_blender({"vertices": vertices, "triangles": triangles, "detail": weight, "symmetric": symmetric},
                            [budget]))
    return [(polygonise.project(field, out[f"vertices_{b}"], steps=2), out[f"triangles_{b}"]) for b in budgets]


def sculpt(names=None):
    """Remakes the meshes named (all when none) and keeps the others from meshes.npz."""
    kept = dict(np.load(MESHES)) if MESHES.exists() else {}
    wanted = names or ["Body"] + list(parts.HAIR) + list(parts.BEARDS)
    if "Body" in wanted:
        (bv, bt), (lv, lt) = _reduce(body.field, *body.BOUNDS, 0.003, [BODY_TRIANGLES, LOD_TRIANGLES], _detail)
        kept.update(Body_vertices=bv, Body_triangles=bt, BodyLod_vertices=lv, BodyLod_triangles=lt)
    for name, field in {**parts.HAIR, **parts.BEARDS}.items():
        if name in wanted:
            # Hair is a thin shell: mirrored reduction pinches it into slits along the middle.
            (v, t), = _reduce(field, *parts.HEAD_BOUNDS, 0.0022, [HAIR_TRIANGLES[name]], symmetric=False)
            kept.update({f"{name}_vertices": v, f"{name}_triangles": t})
        print(name, "done" if name in wanted else "kept")
    np.savez_compressed(MESHES, **kept)
