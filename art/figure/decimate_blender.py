"""Run by Blender: reduces a dense mesh to a triangle budget, keeping more where the detail weight is high.

usage: blender -b --python-exit-code 1 -P decimate_blender.py -- IN.npz OUT.npz TRIANGLES [TRIANGLES...]
IN holds `vertices`, `triangles` and `detail` (0..1 per vertex); OUT gets `vertices_N` and `triangles_N` for
each budget N, SHARE of them where the detail is over a half. The mesh is mirrored in x, so decimation keeps
it symmetric, unless IN's `symmetric` is 0: thin shells such as hair pinch into slits along the mirror plane.
"""
import sys

import bmesh
import bpy
import mathutils
import numpy as np


def _mesh(vertices, triangles, locked):
    mesh = bpy.data.meshes.new("dense")
    mesh.vertices.add(len(vertices))
    mesh.vertices.foreach_set("co", vertices.astype(np.float32).ravel())
    mesh.loops.add(triangles.size)
    mesh.loops.foreach_set("vertex_index", triangles.astype(np.int32).ravel())
    mesh.polygons.add(len(triangles))
    mesh.polygons.foreach_set("loop_start", np.arange(0, triangles.size, 3, dtype=np.int32))
    mesh.polygons.foreach_set("loop_total", np.full(len(triangles), 3, dtype=np.int32))
    mesh.update()
    mesh.validate()
    obj = bpy.data.objects.new("dense", mesh)
    bpy.context.scene.collection.objects.link(obj)
    # The modifier never collapses a vertex of weight 0 in its group.
    group = obj.vertex_groups.new(name="free")
    group.add(np.nonzero(~locked)[0].tolist(), 1.0, "REPLACE")
    return obj


def _collapse(vertices, triangles, locked, budget, symmetric=True):
    """Collapses edges of the unlocked part until the whole has about `budget` triangles."""
    obj = _mesh(vertices, triangles, locked)
    modifier = obj.modifiers.new("decimate", "DECIMATE")
    modifier.decimate_type = "COLLAPSE"
    modifier.use_symmetry = symmetric
    modifier.symmetry_axis = "X"
    modifier.use_collapse_triangulate = True
    modifier.vertex_group = "free"
    ratio = budget / len(triangles)
    for _ in range(8):  # The modifier misses the budget a little; correct the ratio.
        modifier.ratio = min(ratio, 1.0)
        bpy.context.view_layer.update()
        evaluated = obj.evaluated_get(bpy.context.evaluated_depsgraph_get())
        got = len(evaluated.data.polygons)
        if abs(got - budget) <= budget * 0.005:
            break
        ratio *= budget / got
    mesh = bmesh.new()
    mesh.from_mesh(evaluated.data)
    bmesh.ops.triangulate(mesh, faces=mesh.faces)
    out_vertices = np.array([v.co[:] for v in mesh.verts])
    out_triangles = np.array([[v.index for v in f.verts] for f in mesh.faces])
    return out_vertices, out_triangles


def _region(dense, flags):
    """Tells, for any points, the flag of the nearest dense vertex."""
    tree = mathutils.kdtree.KDTree(len(dense))
    for i, co in enumerate(dense):
        tree.insert(co, i)
    tree.balance()
    return lambda points: np.array([flags[tree.find(co)[1]] for co in points], dtype=bool)


def _decimate(vertices, triangles, detail, budget, share, symmetric=True):
    """Reduces to `budget` triangles, `share` of them where detail > 0.5.

    All of it first comes down evenly to a size where the two regions meet along a fairly coarse seam; then
    the plain part is reduced with the detailed one held still, and then the other way round.
    """
    if not (detail > 0.5).any():
        return _collapse(vertices, triangles, np.zeros(len(vertices), dtype=bool), budget, symmetric)
    fine_of = _region(vertices, detail > 0.5)
    nothing = np.zeros(len(vertices), dtype=bool)
    vertices, triangles = _collapse(vertices, triangles, nothing, min(len(triangles), budget * 15))
    fine = fine_of(vertices)
    fine_triangles = fine[triangles].all(axis=1).sum()
    vertices, triangles = _collapse(vertices, triangles, fine, fine_triangles + int(budget * (1 - share)))
    vertices, triangles = _collapse(vertices, triangles, ~fine_of(vertices), budget)
    # Where the detailed part could not give up enough, the whole comes down evenly the rest of the way.
    return _collapse(vertices, triangles, np.zeros(len(vertices), dtype=bool), budget)


SHARE = 0.4


def main(arguments):
    source, target, budgets = arguments[0], arguments[1], [int(a) for a in arguments[2:]]
    data = np.load(source)
    out = {}
    for budget in budgets:
        symmetric = bool(data["symmetric"]) if "symmetric" in data else True
        vertices, triangles = _decimate(data["vertices"], data["triangles"], data["detail"], budget, SHARE, symmetric)
        out[f"vertices_{budget}"] = vertices
        out[f"triangles_{budget}"] = triangles
        print(f"decimated to {len(triangles)} triangles, {len(vertices)} vertices")
    np.savez_compressed(target, **out)


main(sys.argv[sys.argv.index("--") + 1:])
