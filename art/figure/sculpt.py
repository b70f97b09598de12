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
BODY_SHARE = 0.4  # of the near body's budget kept where its detail is over a half
# Half of each shell, its underside, is left out; what is left needs enough triangles along the edge where hair
# meets skin, or the line of a beard or a hairline reads as a saw.
HAIR_TRIANGLES = {"Hair1": 800, "Hair2": 950, "Hair3": 650, "Hair4": 800, "Hair5": 800, "Hair6": 550,
                  "Beard1": 720, "Beard2": 420, "Beard3": 760}


def _hands(p):
    arm = body.ARM
    q = p.copy()
    q[:, 0] = np.abs(q[:, 0])
    return np.clip(((q - arm.wrist) @ arm.along + 0.01) / 0.03, 0, 1) * (np.linalg.norm(q - arm.wrist, axis=1) < 0.2)


def _detail(p):
    """Where the reduction should keep more triangles: the face, the hands, the ears."""
    face = np.clip((p[:, 1] - 1.47) / 0.04, 0, 1)  # the whole head, or the crown comes to a point
    return np.maximum(face, _hands(p) * 0.9)


def _regions(p):
    """0 the face, 1 the rest of the head and the neck, 2 the hands, 3 the legs and boots, 4 the rest."""
    head = p[:, 1] > 1.47
    face = head & (p[:, 2] > 0.0) & (p[:, 1] < 1.675) & (np.abs(p[:, 0]) < 0.068)
    out = np.full(len(p), 4)
    out[p[:, 1] < 0.62] = 3
    out[head & ~face] = 1
    out[face] = 0
    out[_hands(p) > 0.5] = 2
    return out


# The distance body's aim for each region's share of its triangles: its outline, which is all that shows from
# afar, with enough for the fingers to stay apart, rather than a face nobody sees there.
LOD_SHARES = (0.06, 0.08, 0.18, 0.28, 0.4)


def _blender(dense, budgets):
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder) / "in.npz", Path(folder) / "out.npz"
        np.savez(source, **dense)
        env = dict(os.environ, PATH="/usr/bin:/bin")
        subprocess.run(["blender", "-b", "--python-exit-code", "1", "-P", str(HERE / "decimate_blender.py"), "--",
                        str(source), str(target)] + [str(b) for b in budgets], check=True, env=env,
                       stdout=subprocess.DEVNULL)
        return dict(np.load(target))


def _reduce(field, low, high, step, budget, detail=None, share=0.4, shares=None, symmetric=True):
    """Polygonises a field and reduces it to the budget, keeping `share` of it where `detail` is over a half,
    or bringing each region of `_regions` toward its `shares`."""
    vertices, triangles = polygonise.surface_nets(field, low, high, step)
    vertices = polygonise.project(field, vertices, steps=1)
    dense = {"vertices": vertices, "triangles": triangles, "symmetric": symmetric, "share": share,
             "detail": detail(vertices) if detail else np.zeros(len(vertices))}
    if shares is not None:
        dense.update(region=_regions(vertices), shares=np.array(shares))
    out = _blender(dense, [budget])
    return polygonise.project(field, out[f"vertices_{budget}"], steps=2), out[f"triangles_{budget}"]


def sculpt(names=None):
    """Remakes the meshes named (all when none) and keeps the others from meshes.npz."""
    kept = dict(np.load(MESHES)) if MESHES.exists() else {}
    wanted = names or ["Body", "BodyLod"] + list(parts.HAIR) + list(parts.BEARDS)
    bodies = [n for n in ("Body", "BodyLod") if n in wanted]
    if bodies:
        settings = {"Body": dict(detail=_detail, share=BODY_SHARE), "BodyLod": dict(shares=LOD_SHARES)}
        for name in bodies:
            budget = BODY_TRIANGLES if name == "Body" else LOD_TRIANGLES
            v, t = _reduce(body.field, *body.BOUNDS, 0.003, budget, **settings[name])
            kept.update({f"{name}_vertices": v, f"{name}_triangles": t})
            print(name, "done")
    for name, field in {**parts.HAIR, **parts.BEARDS}.items():
        if name in wanted:
            # Hair is a thin shell: mirrored reduction pinches it into slits along the middle.
            v, t = _reduce(field, *parts.HEAD_BOUNDS, 0.0022, HAIR_TRIANGLES[name], symmetric=False)
            kept.update({f"{name}_vertices": v, f"{name}_triangles": t})
        print(name, "done" if name in wanted else "kept")
    np.savez_compressed(MESHES, **kept)
