"""The footballer: assets/models/footballer.glb and its materials.

`art/make figure` builds the model from the reduced meshes in meshes.npz; `art/make figure sculpt [NAME...]`
remakes those meshes first (with Blender), `art/make figure preview` draws the sheets in docs/art/.
"""
import json
import struct

import numpy as np

from lib import ASSETS, skeleton
from lib.gltf import Gltf
from figure import body, parts, polygonise, sculpt, seams, skinning

FLAT = {"transparent": False, "doubleSided": False}
MATERIALS = {
    "footballer": {"shader": "footballer", "color": [1, 1, 1, 1], "properties": {
        "_FirstColor": [0.75, 0.08, 0.1, 1], "_SecondColor": [1, 1, 1, 1], "_MaskTexture": "textures/kits/plain.png",
        "_SkinColor": [0.8, 0.56, 0.42, 1], "_BootColor": [0.08, 0.08, 0.09, 1],
        "_SockAccessoriesColor": [1, 1, 1, 1], "_GKGlovesColor": [0.2, 0.8, 0.3, 0], "_FakeClothPower": 1.0,
        "_Glossiness": 0.25}, **FLAT},
    # The eyes sit inside the head's shadow: casting their own would only cost a draw a figure.
    "eyes": {"shader": "standard", "color": [1, 1, 1, 1], "properties": {"_Glossiness": 0.8}, **FLAT,
             "castShadows": False},
    # Hair and beards add a few centimetres to the head's shadow, unseen from the stands, for a draw each.
    "hair": {"shader": "hair", "color": [1, 1, 1, 1], "properties": {"_Color": [0.12, 0.08, 0.05, 1], "_Glossiness": 0.3},
             **FLAT, "castShadows": False},
    "flag": {"shader": "standard", "color": [1, 1, 1, 1], "properties": {"_Glossiness": 0.1},
             "transparent": False, "doubleSided": True},
}


def _normals(positions, triangles):
    a, b, c = (positions[triangles[:, i]] for i in range(3))
    face = np.cross(b - a, c - a)
    n = np.zeros_like(positions)
    for i in range(3):
        np.add.at(n, triangles[:, i], face)
    return n / np.maximum(np.linalg.norm(n, axis=1, keepdims=True), 1e-12)


def _field_normals(vertices, triangles):
    """Normals of the sculpted surface itself rather than of the reduced triangles, so the face and the limbs
    shade smoothly however few triangles carry them. The gradient is taken over a few millimetres to round the
    hems' steps; the face's and the crotch's, averaged over their neighbours too, turn gently, since their
    small planes and folds read as facets on triangles a centimetre and a half across. Where the reduction strayed from the surface (a thin
    finger), the mesh's own normal stays."""
    y = vertices[:, 1]
    face = np.clip((y - 1.47) / 0.03, 0, 1)[:, None]
    # The shorts between the legs fold in a crease that the few triangles there show as a dark diamond.
    crotch = (np.clip((y - 0.55) / 0.05, 0, 1) * np.clip((0.9 - y) / 0.05, 0, 1) *
              (np.abs(vertices[:, 0]) < 0.12))[:, None]
    h = (0.0015 + 0.008 * face)
    grad = np.stack([body.field(vertices + e * h) - body.field(vertices - e * h) for e in np.eye(3)], axis=1)
    smooth = grad / np.maximum(np.linalg.norm(grad, axis=1, keepdims=True), 1e-12)
    soft = np.maximum(face, crotch)
    smooth = smooth * (1 - soft) + skinning.smooth_over(smooth, triangles, rounds=4) * soft
    smooth /= np.maximum(np.linalg.norm(smooth, axis=1, keepdims=True), 1e-12)
    mesh = _normals(vertices, triangles)
    agree = np.maximum(np.clip((np.einsum("ij,ij->i", smooth, mesh) - 0.3) / 0.4, 0, 1)[:, None], face)
    n = smooth * agree + mesh * (1 - agree)
    return n / np.maximum(np.linalg.norm(n, axis=1, keepdims=True), 1e-12)


def _near(value, centre, half):
    return np.abs(value - centre) < half


def _hand_side(p):
    """Positive on the hands, past the wrist."""
    q = np.abs(p[:, 0:1]) * np.array([[1, 0, 0]]) + p * np.array([[0, 1, 1]])
    along = (q - body.ARM.wrist) @ body.ARM.along + 0.012
    return np.where(np.linalg.norm(q - body.ARM.wrist, axis=1) < 0.2, along, -1.0)


def _boot_edge(p, fields):
    kit = np.minimum.reduce([fields[n] for n in ("shirt", "shorts", "socks")])
    return np.where(p[:, 1] < 0.2, kit - fields["boots"], -1.0)


def _on_arm(p, fields):
    q = np.abs(p[:, 0:1]) * np.array([[1, 0, 0]]) + p * np.array([[0, 1, 1]])
    return np.where(np.abs(p[:, 0]) > 0.2, body.sleeve_hem(q), -1.0)


def _neck(p, fields):
    """Round the collar: the fields' verdict near it, plainly neck above and shirt below."""
    q = np.abs(p[:, 0:1]) * np.array([[1, 0, 0]]) + p * np.array([[0, 1, 1]])
    line = body.collar_height(q)
    near = (np.abs(p[:, 1] - line) < 0.03) & (np.abs(body.neck_ring(q)) < 0.03)
    return np.where(near, fields["skin"] - fields["shirt"], np.where(p[:, 1] > line, -1.0, 1.0))


# Scalars whose zero lines are the colour edges of the body: the hems where the clothes stop, the boots' tops
# (twice, since a field is not linear along an edge), the sock band, the soles and the wrists.
CUTS = [_on_arm, _neck, _neck, lambda p, fields: p[:, 1] - body.HEMS[1], lambda p, fields: p[:, 1] - body.HEMS[2],
        _boot_edge, _boot_edge,
        lambda p, fields: p[:, 1] - ACCESSORY_LINE,  # only the legs reach these heights
        lambda p, fields: SOLE_LINE - p[:, 1],
        lambda p, fields: _hand_side(p)]


ACCESSORY_LINE, SOLE_LINE = 0.398, 0.013
KIT, ACCESSORY, SKIN, HAND, BOOT, SOLE = range(6)
CLASS_COLOUR = {KIT: (1, 0, 0, 0), ACCESSORY: (1, 0, 0, 1), SKIN: (0, 1, 0, 0), HAND: (0, 1, 0, 0),
                BOOT: (0, 0, 1, 0), SOLE: (0, 0, 0.2, 0)}


def classify(p):
    """The colour class of points on the body."""
    layer = body.layer_of(p)
    y = p[:, 1]
    out = np.full(len(p), SKIN)
    out[np.isin(layer, ["shirt", "shorts", "socks"])] = KIT
    out[(layer == "socks") & (y > ACCESSORY_LINE)] = ACCESSORY
    out[layer == "boots"] = np.where(y[layer == "boots"] < SOLE_LINE, SOLE, BOOT)
    out[(out == SKIN) & (_hand_side(p) > 0)] = HAND
    return out


def face_paint(p):
    """Green of the skin's vertices: lash lines round the eyes darken it. Brows, lips and the mouth are drawn by
    the footballer shader from the rest position, since the face's triangles are too coarse to carry them."""
    x, y, z = np.abs(p[:, 0]), p[:, 1], p[:, 2]
    g = np.ones(len(p))
    lids = np.linalg.norm(np.stack([x, y, z], axis=1) - body.EYE, axis=1) < body.EYE_RADIUS + 0.0035
    g[lids] = np.minimum(g[lids], np.where(y[lids] > body.EYE[1] - 0.002, 0.6, 0.85))
    return g


def kit_uvs(p):
    """Angle about the vertical axis from the front, toward the figure's right; height over 1.8 m."""
    u = np.mod(np.arctan2(p[:, 0], p[:, 2]) / (2 * np.pi), 1.0)
    return np.stack([u, p[:, 1] / 1.8], axis=1)


def body_mesh(vertices, triangles, cuts=CUTS):
    """Everything the Body and BodyLod primitives need. The lighter body, seen from afar, goes without cuts."""
    pinned = np.zeros(len(vertices), dtype=bool)
    for edge in cuts:
        vertices, triangles, pinned = seams.cut(vertices, triangles, edge(vertices, body.layers(vertices)), pinned)
    vertices = polygonise.project(body.field, vertices, steps=2)
    a, b, c = (vertices[triangles[:, i]] for i in range(3))
    labels = classify((a + b + c) / 3 + _normals(vertices, triangles)[triangles].mean(axis=1) * 0.0005)
    w = skinning.smooth_over(skinning.weights(vertices), triangles, rounds=3)
    joints, weights = skinning.top_four(w)
    normals = _field_normals(vertices, triangles)
    triangles, source, label = seams.split_by_label(triangles, labels)
    colour = np.array([CLASS_COLOUR[k] for k in range(len(CLASS_COLOUR))], dtype=np.float64)[label]
    skin = label == SKIN
    colour[skin, 1] = face_paint(vertices[source][skin])
    uv1 = np.zeros((len(source), 2))
    uv1[label == HAND] = [1, 0]
    p = vertices[source]
    return dict(positions=p, normals=normals[source], triangles=triangles, uvs=kit_uvs(p), uvs1=uv1,
                colors=colour, joints=joints[source], weights=weights[source])


def rigid_mesh(vertices, triangles, colours, bone):
    n = len(vertices)
    joints = np.zeros((n, 4), dtype=np.uint8)
    joints[:, 0] = skeleton.NAMES.index(bone)
    weights = np.zeros((n, 4))
    weights[:, 0] = 1
    rgba = np.ones((n, 4))
    rgba[:, :3] = colours
    return dict(positions=vertices, normals=_normals(vertices, triangles), triangles=triangles, colors=rgba,
                joints=joints, weights=weights)


def hair_colours(vertices):
    """A little darker toward the roots and the hairline, so hair does not read as a cap."""
    inside = -body.head_field(vertices)
    shade = np.clip(0.78 + 25 * (-inside), 0.78, 1.0)
    return np.repeat(shade[:, None], 3, axis=1)


def outer_shell(vertices, triangles, depth=0.003):
    """Hair without the underside of its shell, which lies under the skin: nobody sees it, and where the reduction
    pinched the thin shell it poked through the top as dark specks."""
    centres = vertices[triangles].mean(axis=1)
    triangles = triangles[body.head_field(centres) > -depth]
    used, triangles = np.unique(triangles, return_inverse=True)
    return _smooth_rim(vertices[used], triangles.reshape(-1, 3))


def _above_skin(vertices, skin, clearance=0.0015, reach=0.02):
    """Lifts what lies under or on the skin's triangles just clear of them: where the thin edge of a beard or a
    hairline crossed the face's coarse triangles, the two meshes cut each other in a jagged line. `skin` is the
    body's (positions, triangles); each vertex looks for the skin along the head's normal within `reach`."""
    h = 1e-4
    grad = np.stack([body.head_field(vertices + e) - body.head_field(vertices - e) for e in np.eye(3) * h], axis=1)
    n = grad / np.maximum(np.linalg.norm(grad, axis=1, keepdims=True), 1e-12)
    points, triangles = skin
    a, b, c = (points[triangles[:, i]] for i in range(3))
    near = np.linalg.norm((a + b + c) / 3 - HEAD_MIDDLE, axis=1) < 0.2
    a, e1, e2 = a[near], b[near] - a[near], c[near] - a[near]
    out = vertices.copy()
    for i, (p, d) in enumerate(zip(vertices, n)):
        # Where the line p + t d meets each triangle (t in metres along the normal).
        q = np.cross(d, e2)
        det = np.einsum("ij,ij->i", e1, q)
        ok = np.abs(det) > 1e-12
        inv = np.where(ok, 1.0 / np.where(ok, det, 1.0), 0.0)
        s_ = p - a
        u = np.einsum("ij,ij->i", s_, q) * inv
        r = np.cross(s_, e1)
        w = (r @ d) * inv
        t = np.einsum("ij,ij->i", e2, r) * inv
        hit = ok & (u >= 0) & (w >= 0) & (u + w <= 1) & (np.abs(t) < reach)
        if hit.any():
            top = t[hit].max()  # the outermost skin along the normal
            if top > -clearance:
                out[i] = p + d * (top + clearance)
    return out


def _smooth_rim(vertices, triangles, rounds=6):
    """Cutting the shell by whole triangles leaves a sawtooth edge where hair meets skin (a beard's cheek line,
    a hairline): each vertex of the open edge moves toward the middle of its two neighbours along it."""
    edges = np.sort(np.concatenate([triangles[:, [0, 1]], triangles[:, [1, 2]], triangles[:, [2, 0]]]), axis=1)
    unique, count = np.unique(edges, axis=0, return_counts=True)
    rim = unique[count == 1]
    if not len(rim):
        return vertices, triangles
    total = np.zeros_like(vertices)
    degree = np.zeros(len(vertices))
    np.add.at(degree, rim.ravel(), 1)
    on_rim = degree == 2  # a plain stretch of edge; corners where edges meet stay put
    v = vertices.copy()
    for _ in range(rounds):
        total[:] = 0
        np.add.at(total, rim[:, 0], v[rim[:, 1]])
        np.add.at(total, rim[:, 1], v[rim[:, 0]])
        middle = total[on_rim] / 2
        v[on_rim] = 0.5 * v[on_rim] + 0.5 * middle
    return v, triangles


def meshes():
    """Node name -> (material, primitive arrays)."""
    stored = np.load(sculpt.MESHES)
    out = {}
    for name, cuts in (("Body", CUTS), ("BodyLod", [])):
        out[name] = ("footballer", body_mesh(stored[f"{name}_vertices"], stored[f"{name}_triangles"], cuts))
    out["Eyes"] = ("eyes", rigid_mesh(*parts.eyes(), "Head"))
    skin = (out["Body"][1]["positions"], out["Body"][1]["triangles"])
    for name in list(parts.HAIR) + list(parts.BEARDS):
        v, t = outer_shell(stored[f"{name}_vertices"], stored[f"{name}_triangles"])
        v = _above_skin(v, skin)
        out[name] = ("hair", rigid_mesh(v, t, hair_colours(v), "Head"))
    out["Flag"] = ("flag", rigid_mesh(*parts.flag(), "RightHand"))
    return out


def write_model(path):
    gltf = Gltf()
    nodes = skeleton.add_to(gltf)
    bones = [nodes[name] for name in skeleton.NAMES]
    skin = gltf.skin(bones, np.array([skeleton.JOINT[name] for name in skeleton.NAMES]))
    for name, (material, mesh) in meshes().items():
        gltf.node(name, primitives=[gltf.primitive(material, **mesh)], skin=skin)
    gltf.write(path)


def write_materials():
    for name, material in MATERIALS.items():
        path = ASSETS / "materials" / f"{name}.json"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(material, indent=2) + "\n")


_INDEX = {5121: np.uint8, 5123: np.uint16, 5125: np.uint32}
HEAD_MIDDLE = np.array([0.0, 1.6, 0.0])


def _check_outward(name, corners):
    """A closed mesh encloses positive volume when its triangles face out; hair, an open cap, faces away from the
    middle of the head; the eyeballs, being spheres, are checked triangle by triangle against their own centres."""
    a, b, c = corners[:, 0], corners[:, 1], corners[:, 2]
    if name.startswith(("Hair", "Beard")):
        outward = np.einsum("ij,ij->", np.cross(b - a, c - a), (a + b + c) / 3 - HEAD_MIDDLE)
        assert outward > 0, f"{name} is inside out"
        return
    volume = np.einsum("ij,ij->i", a, np.cross(b, c)).sum() / 6
    assert volume > 0, f"{name} is inside out"
    if name == "Eyes":
        centres = body.EYE * np.stack([np.sign(a[:, 0]), np.ones(len(a)), np.ones(len(a))], axis=1)
        outward = np.einsum("ij,ij->i", np.cross(b - a, c - a), (a + b + c) / 3 - centres) > 0
        assert outward.all(), f"{np.count_nonzero(~outward)} triangles of the eyes face into the eyeballs"


def check(path):
    """Reads the written model back and fails on anything that breaks its contract."""
    blob = path.read_bytes()
    length = struct.unpack("<I", blob[12:16])[0]
    model = json.loads(blob[20:20 + length])
    binary = blob[28 + length:]

    def read(accessor, kind, width):
        view = model["bufferViews"][model["accessors"][accessor]["bufferView"]]
        data = np.frombuffer(binary, dtype=kind, count=model["accessors"][accessor]["count"] * width,
                             offset=view["byteOffset"])
        return data.reshape(-1, width)

    meshes = {node["name"]: model["meshes"][node["mesh"]] for node in model["nodes"] if "mesh" in node}
    wanted = ["Body", "BodyLod", "Eyes", *parts.HAIR, *parts.BEARDS, "Flag"]
    assert sorted(meshes) == sorted(wanted), sorted(meshes)
    assert [model["nodes"][j]["name"] for j in model["skins"][0]["joints"]] == skeleton.NAMES
    for name, mesh in meshes.items():
        primitive = mesh["primitives"][0]
        material = model["materials"][primitive["material"]]["name"]
        assert material in MATERIALS and (material == "footballer") == name.startswith("Body"), (name, material)
        weights = read(primitive["attributes"]["WEIGHTS_0"], np.float32, 4)
        assert np.allclose(weights.sum(axis=1), 1, atol=1e-4), name
        positions = read(primitive["attributes"]["POSITION"], np.float32, 3).astype(np.float64)
        kind = _INDEX[model["accessors"][primitive["indices"]]["componentType"]]
        corners = positions[read(primitive["indices"], kind, 1).reshape(-1, 3)]
        if name != "Flag":  # the flag's cloth is drawn from both sides; everything else is culled from behind
            _check_outward(name, corners)
    triangles = {name: model["accessors"][meshes[name]["primitives"][0]["indices"]]["count"] // 3
                 for name in ("Body", "BodyLod")}
    assert 3500 <= triangles["Body"] <= 4500 and 1000 <= triangles["BodyLod"] <= 1500, triangles
    body_attributes = meshes["Body"]["primitives"][0]["attributes"]
    colours = read(body_attributes["COLOR_0"], np.float32, 4)
    glove = read(body_attributes["TEXCOORD_1"], np.float32, 2)[:, 0] == 1
    assert glove.any() and np.all(colours[glove] == [0, 1, 0, 0]), "hands must be plain skin with TEXCOORD_1 (1, 0)"
    return triangles


def build(names):
    if names[:1] == ["sculpt"]:
        sculpt.sculpt(names[1:])
    if names[:1] == ["preview"]:
        from figure import sheets
        sheets.draw()
        return
    write_model(ASSETS / "models" / "footballer.glb")
    write_materials()
    print("footballer.glb:", check(ASSETS / "models" / "footballer.glb"))
