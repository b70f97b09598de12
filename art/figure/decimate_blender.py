"""Run by Blender: reduces a dense mesh to a triangle budget, keeping more where the detail weight is high.

usage: blender -b --python-exit-code 1 -P decimate_blender.py -- IN.npz OUT.npz TRIANGLES [TRIANGLES...]
IN holds `vertices`, `triangles`, and either `detail` (0..1 per vertex) with an optional `share`, or `region`
(an index per vertex) with `shares` (one per region). OUT gets `vertices_N` and `triangles_N` for each budget
N: `share` of them (SHARE by default) where the detail is over a half, or about each region's share. The mesh
is mirrored in x, so decimation keeps it symmetric, unless IN's `symmetric` is 0: thin shells such as hair
pinch into slits along the mirror plane.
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


def _region(dense, flags, kind=bool):
    """Tells, for any points, the flag (or index) of the nearest dense vertex."""
    tree = mathutils.kdtree.KDTree(len(dense))
    for i, co in enumerate(dense):
        tree.insert(co, i)
    tree.balance()
    return lambda points: np.array([flags[tree.find(co)[1]] for co in points], dtype=kind)


def _decimate_regions(vertices, triangles, region, shares, budget, symmetric=True):
    """Reduces to `budget` triangles, bringing region r (`region` holds each vertex's) toward `shares[r]` of them.

    All of it first comes down evenly to four times the budget; then each region in turn is reduced toward its
    share with the others held still, twice over, since the triangles along the seams count for neither side at
    first; what is still over the budget comes down evenly. Left to itself the reduction spends most where the
    surface bends most, which starved the distance body's legs and fingers for its head. A region that cannot
    give up enough (the head, held by its small features) keeps more than its share.
    """
    region_of = _region(vertices, region, int)
    nothing = np.zeros(len(vertices), dtype=bool)
    vertices, triangles = _collapse(vertices, triangles, nothing, min(len(triangles), budget * 4), symmetric)
    for step in (1.5, 1.0):
        for r, share in enumerate(shares):
            owner = region_of(vertices)
            inside = (owner[triangles] == r).all(axis=1).sum()
            target = len(triangles) - inside + int(budget * share * step)
            if target < len(triangles):
                vertices, triangles = _collapse(vertices, triangles, owner != r, target, symmetric)
    if len(triangles) > budget * 1.01:
        vertices, triangles = _collapse(vertices, triangles, nothing, budget, symmetric)
    return vertices, triangles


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
        if "region" in data:
            vertices, triangles = _decimate_regions(data["vertices"], data["triangles"], data["region"],
                                                    data["shares"], budget, symmetric)
        else:
            share = float(data["share"]) if "share" in data else SHARE
            vertices, triangles = _decimate(data["vertices"], data["triangles"], data["detail"], budget, share,
                                            symmetric)
        out[f"vertices_{budget}"] = vertices
        out[f"triangles_{budget}"] = triangles
        print(f"decimated to {len(triangles)} triangles, {len(vertices)} vertices")
    np.savez_compressed(target, **out)


main(sys.argv[sys.argv.index("--") + 1:])
