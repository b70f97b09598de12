"""Makes the stadium: models/stadium.glb, its textures and materials.

Nodes, for the game to find: "Pitch", "Goal1" and "Goal2" (frames at x = 0 and x = 85, each with a child
"Net1" or "Net2"), "CornerFlags", "Boards", "Dugouts", "Tunnel", "Stands", "Crowd", "Roof", "Floodlights"
and "Sky". Pitch corner (0, 0) is the origin; x runs along the pitch, z across it.
"""
import json

import numpy as np

from lib import ASSETS
from lib.gltf import Gltf

from . import layout as L
from . import textures
from .mesh import Mesh

MATERIALS = {
    "grass": {"shader": "grass", "texture": "textures/stadium/grass.png",
              "properties": {"_Markings": "textures/stadium/markings_mask.png",
                             "_MarkingsRect": list(L.MARKINGS), "_DetailRepeat": [(L.BOWL[2] - L.BOWL[0]) / 2,
                                                                                   (L.BOWL[3] - L.BOWL[1]) / 2, 0, 0],
                             "_MownRect": list(L.MOWN), "_MownSoftness": L.MOWN_SOFTNESS,
                             "_StripeWidth": 5.0, "_StripeStrength": 0.14, "_LineColor": [0.92, 0.94, 0.9, 1]}},
    "goal_frame": {"shader": "standard", "color": [0.95, 0.95, 0.95, 1], "properties": {"_Glossiness": 0.6}},
    "net": {"shader": "net", "transparent": True, "doubleSided": True, "color": [0.95, 0.95, 0.95, 0.95],
            "properties": {"_Cells": [4, 4, 0, 0], "_CordWidth": 0.14}},
    "corner_flag": {"shader": "standard", "color": [1.0, 0.75, 0.05, 1], "doubleSided": True},
    "flag_pole": {"shader": "standard", "color": [0.9, 0.9, 0.9, 1]},
    "boards": {"shader": "unlit", "texture": "textures/stadium/boards.png", "properties": {"_Emission": 1.2}},
    "board_back": {"shader": "standard", "color": [0.08, 0.1, 0.14, 1]},
    "dugout": {"shader": "standard", "color": [0.12, 0.2, 0.42, 1]},
    "dugout_glass": {"shader": "standard", "color": [0.7, 0.85, 1.0, 0.35], "transparent": True,
                     "doubleSided": True, "properties": {"_Glossiness": 0.9}},
    "bench": {"shader": "standard", "color": [0.75, 0.1, 0.15, 1]},
    "tunnel": {"shader": "standard", "color": [0.1, 0.12, 0.18, 1]},
    "tunnel_dark": {"shader": "unlit", "color": [0.01, 0.01, 0.015, 1]},
    "concrete": {"shader": "standard", "texture": "textures/stadium/concrete.png", "color": [0.75, 0.75, 0.78, 1]},
    "seats": {"shader": "standard", "texture": "textures/stadium/seats.png"},
    "wall": {"shader": "standard", "color": [0.06, 0.14, 0.32, 1]},
    "boxes": {"shader": "standard", "texture": "textures/stadium/boxes.png", "properties": {"_Glossiness": 0.5}},
    "crowd": {"shader": "crowd", "texture": "textures/stadium/crowd.png", "transparent": False,
              "doubleSided": False, "properties": {"_AlphaCutoff": 0.5}},
    "roof": {"shader": "standard", "texture": "textures/stadium/roof.png", "color": [0.55, 0.57, 0.62, 1],
             "doubleSided": True},
    "roof_fascia": {"shader": "standard", "color": [0.9, 0.9, 0.92, 1]},
    "floodlight": {"shader": "unlit", "texture": "textures/stadium/lamps.png", "properties": {"_Emission": 2.0}},
    "floodlight_frame": {"shader": "standard", "color": [0.55, 0.57, 0.6, 1], "properties": {"_Glossiness": 0.4}},
    # Drawn after the rest of the opaque scene, so the stands hide most of it before it costs anything.
    "sky": {"shader": "sky", "renderQueue": 1000,
            "properties": {"_Morning": "textures/stadium/sky_morning.png",
                           "_Afternoon": "textures/stadium/sky_afternoon.png",
                           "_Night": "textures/stadium/sky_night.png"}},
}


def _rect(bounds, grow):
    x0, z0, x1, z1 = bounds
    return (x0 - grow, z0 - grow, x1 + grow, z1 + grow)


def _ring_corners(bounds):
    x0, z0, x1, z1 = bounds
    return [(x0, z0), (x1, z0), (x1, z1), (x0, z1)]


def pitch(mesh):
    x0, z0, x1, z1 = L.BOWL
    mesh.grid("grass", lambda u, v: (x0 + u * (x1 - x0), 0.0, z1 - v * (z1 - z0)), 24, 16,
              uv_of=lambda u, v: (u, 1 - v))


def goal(mesh, nets, x, facing, index):
    centre = L.WIDTH / 2
    r = L.POST / 2
    post_x = x + facing * r
    half = L.GOAL_WIDTH / 2 + r
    top = L.GOAL_HEIGHT + r
    for z in (centre - half, centre + half):
        mesh.cylinder("goal_frame", (post_x, 0, z), (post_x, top + r, z), r, 16)
    mesh.cylinder("goal_frame", (post_x, top, centre - half - r), (post_x, top, centre + half + r), r, 16)
    # The back frame the net hangs on: thin tubes along the top and the ground.
    back_top = x - facing * L.NET_TOP_DEPTH
    back_base = x - facing * L.NET_BASE_DEPTH
    for z in (centre - half, centre + half):
        mesh.cylinder("goal_frame", (post_x, top, z), (back_top, top, z), 0.025, 8)
        mesh.cylinder("goal_frame", (back_top, top, z), (back_base, 0.02, z), 0.025, 8)
        mesh.cylinder("goal_frame", (post_x, 0.02, z), (back_base, 0.02, z), 0.025, 8)
    mesh.cylinder("goal_frame", (back_top, top, centre - half), (back_top, top, centre + half), 0.025, 8)
    mesh.cylinder("goal_frame", (back_base, 0.02, centre - half), (back_base, 0.02, centre + half), 0.025, 8)

    # The net, fine enough to bulge: top, back and both sides; one texture repeat per half metre.
    net = nets[index]
    zl, zr = centre - half, centre + half
    net.grid("net", lambda u, v: (post_x - facing * u * L.NET_TOP_DEPTH, top, zl + v * (zr - zl)), 4, 30,
             uv_of=lambda u, v: (u * L.NET_TOP_DEPTH * 2, v * (zr - zl) * 2))
    slope = np.hypot(L.NET_BASE_DEPTH - L.NET_TOP_DEPTH, top)
    net.grid("net", lambda u, v: (back_top - facing * u * (L.NET_BASE_DEPTH - L.NET_TOP_DEPTH), top * (1 - u),
                                  zl + v * (zr - zl)), 11, 30, uv_of=lambda u, v: (u * slope * 2, v * (zr - zl) * 2))

    def side(z):
        def point(u, v):  # u along the depth at height v * top
            y = v * top
            depth = L.NET_BASE_DEPTH - (L.NET_BASE_DEPTH - L.NET_TOP_DEPTH) * v
            return (post_x - facing * u * depth, y, z)
        return point

    for z in (zl, zr):
        net.grid("net", side(z), 8, 10, uv_of=lambda u, v: (u * 4, v * top * 2))


def corner_flags(mesh):
    for x, z in ((0, 0), (L.LENGTH, 0), (L.LENGTH, L.WIDTH), (0, L.WIDTH)):
        mesh.cylinder("flag_pole", (x, 0, z), (x, 1.55, z), 0.02, 8)
        out = -1 if x == 0 else 1
        along = 1 if z == 0 else -1
        # Three panels with a ripple, so the flag reads as cloth caught by the wind, not a card.
        ripple = [(0.0, 0.0), (0.14, 0.05), (0.28, -0.02), (0.4, 0.03)]
        for (a, da), (b, db) in zip(ripple, ripple[1:]):
            droop_a, droop_b = 0.1 * a, 0.1 * b
            mesh.double_quad("corner_flag", [(x + out * da, 1.55 - droop_a, z + along * a),
                                             (x + out * db, 1.55 - droop_b, z + along * b),
                                             (x + out * db, 1.2 - droop_b, z + along * b),
                                             (x + out * da, 1.2 - droop_a, z + along * a)],
                             [(a / 0.4, 0), (b / 0.4, 0), (b / 0.4, 1), (a / 0.4, 1)])


def _board(mesh, a, b, normal, u0, u1, tilt, back):
    """One straight run of board from a to b (x, z): the printed face, leaning back by `tilt`, and its dark back."""
    (ax, az), (bx, bz), (nx, nz) = a, b, normal
    top_a = (ax - nx * tilt, L.BOARD_HEIGHT, az - nz * tilt)
    top_b = (bx - nx * tilt, L.BOARD_HEIGHT, bz - nz * tilt)
    mesh.quad("boards", [(ax, 0, az), (bx, 0, bz), top_b, top_a], [(u0, 0.5), (u1, 0.5), (u1, 0), (u0, 0)],
              normal=(nx, 0.1, nz))
    mesh.quad("board_back", [(ax - nx * back, 0, az - nz * back), (bx - nx * back, 0, bz - nz * back),
                             (top_b[0] - nx * back, L.BOARD_HEIGHT, top_b[2] - nz * back),
                             (top_a[0] - nx * back, L.BOARD_HEIGHT, top_a[2] - nz * back)],
              [(0, 0)] * 4, normal=(-nx, 0, -nz))


def _board_end(mesh, at, normal, facing, tilt, back):
    """Closes a board's cut end, seen from the opening it faces along `facing` (x, z)."""
    (x, z), (nx, nz) = at, normal
    corners = [(x, 0, z), (x - nx * tilt, L.BOARD_HEIGHT, z - nz * tilt),
               (x - nx * (tilt + back), L.BOARD_HEIGHT, z - nz * (tilt + back)), (x - nx * back, 0, z - nz * back)]
    mesh.quad("board_back", corners, [(0, 0)] * 4, normal=(facing[0], 0, facing[1]))


def _spans(a, b, length, opening):
    """The stretches of a side, as distances from a, that carry board: all of it, or all but the opening."""
    if opening is None:
        return [(0.0, length)]
    along = [abs(x - a[0]) for x in opening]
    start, end = min(along), max(along)
    return [(0.0, start), (end, length)]


def boards(mesh):
    x0, z0 = -L.BOARD_GAP_END, -L.BOARD_GAP_SIDE
    x1, z1 = L.LENGTH + L.BOARD_GAP_END, L.WIDTH + L.BOARD_GAP_SIDE
    # Walked so that, seen from the pitch, the texture runs left to right on every side.
    corners = [(x0, z0), (x0, z1), (x1, z1), (x1, z0)]
    run = 0.0
    tilt, back = 0.12, 0.15
    for k in range(4):
        (ax, az), (bx, bz) = corners[k], corners[(k + 1) % 4]
        length = np.hypot(bx - ax, bz - az)
        # Inward normal of this side of the rectangle (the pitch is to the left walking round it).
        nx, nz = -(bz - az) / length, (bx - ax) / length
        cx, cz = L.LENGTH / 2 - ax, L.WIDTH / 2 - az
        if nx * cx + nz * cz < 0:
            nx, nz = -nx, -nz
        dx, dz = (bx - ax) / length, (bz - az) / length
        # The near side, under the main stand, is open in front of the tunnel.
        near = az == z0 and bz == z0
        opening = (L.TUNNEL_X - L.BOARD_OPENING / 2, L.TUNNEL_X + L.BOARD_OPENING / 2) if near else None
        spans = _spans((ax, az), (bx, bz), length, opening)
        for start, end in spans:
            a, b = (ax + dx * start, az + dz * start), (ax + dx * end, az + dz * end)
            # The texture keeps its place along the whole side, gap or not.
            _board(mesh, a, b, (nx, nz), (run + start) / L.BOARD_REPEAT, (run + end) / L.BOARD_REPEAT, tilt, back)
            if start > 0:
                _board_end(mesh, a, (nx, nz), (-dx, -dz), tilt, back)
            if end < length:
                _board_end(mesh, b, (nx, nz), (dx, dz), tilt, back)
        run += length


def dugouts(mesh):
    z_back = L.BOWL[1] + 0.3
    z_front = z_back + 2.2
    for x_start in (L.LENGTH / 2 - 13, L.LENGTH / 2 + 4):
        x_end = x_start + 9
        mesh.box("dugout", (x_start, 0, z_back), (x_end, 2.3, z_back + 0.15))
        for x in (x_start, x_end - 0.1):
            mesh.box("dugout", (x, 0, z_back), (x + 0.1, 2.3, z_front))
        mesh.box("bench", (x_start + 0.3, 0, z_back + 0.2), (x_end - 0.3, 0.45, z_back + 0.8), skip=("-y",))
        mesh.box("bench", (x_start + 0.3, 0.45, z_back + 0.15), (x_end - 0.3, 1.0, z_back + 0.3), skip=("-y",))
        # A curved perspex roof: a quarter cylinder from the back wall's top to the front.
        def roof(u, v, x_start=x_start, x_end=x_end):
            angle = v * np.pi / 2
            return (x_start + u * (x_end - x_start), 2.3 + 0.0 * np.sin(angle) - (1 - np.cos(angle)) * 1.2,
                    z_back + np.sin(angle) * (z_front - z_back))
        mesh.grid("dugout_glass", roof, 1, 6, double=True)


def tunnel(mesh):
    x_mid = L.TUNNEL_X
    z_back = L.BOWL[1]
    mesh.box("tunnel", (x_mid - 2.2, 0, z_back), (x_mid - 1.8, 2.8, z_back + 4), skip=("-y",))
    mesh.box("tunnel", (x_mid + 1.8, 0, z_back), (x_mid + 2.2, 2.8, z_back + 4), skip=("-y",))
    mesh.box("tunnel", (x_mid - 2.2, 2.8, z_back), (x_mid + 2.2, 3.1, z_back + 4))
    mesh.quad("tunnel_dark", [(x_mid - 1.8, 0, z_back + 0.05), (x_mid + 1.8, 0, z_back + 0.05),
                              (x_mid + 1.8, 2.8, z_back + 0.05), (x_mid - 1.8, 2.8, z_back + 0.05)],
              [(0, 0)] * 4, normal=(0, 0, 1))


PATCH_LENGTH, PATCH_ROWS = 13.0, 6  # the size of a block of seats where one club's colours gather


def _patch_palette(along, k):
    """The crowd picture's palette row for the patch of seats at `along` metres round the bowl, row k. The
    plain-clothes palette fills about a fifth of the patches; neighbouring patches never share a palette."""
    band = k // PATCH_ROWS
    rows = len(textures.CROWD_PALETTES)
    index = int(along // PATCH_LENGTH)
    choice = np.random.default_rng([index, band, 41]).integers(rows + 1)
    choice = rows - 1 if choice >= rows else choice
    neighbour = _patch_palette(along - PATCH_LENGTH, k) if index > 0 and along >= PATCH_LENGTH else None
    return (choice + 1) % rows if choice == neighbour else choice


def crowd_cards(crowd_mesh, start, end, facing, run, k, rng):
    """One row of a side as cards about two metres wide, each its own card of the crowd picture from its patch's
    palette, seeded so that it bobs on a beat of its own."""
    length = np.linalg.norm(end - start)
    width, height = textures.CROWD_CARD
    count = max(1, int(round(length / width)))
    rows = len(textures.CROWD_PALETTES)
    for i in range(count):
        pa = start + (end - start) * (i / count)
        pb = start + (end - start) * ((i + 1) / count)
        palette = _patch_palette(run + (i + 0.5) * length / count, k)
        cell = rng.integers(textures.CROWD_CELLS)
        u0, u1 = cell / textures.CROWD_CELLS, (cell + 1) / textures.CROWD_CELLS
        v0, v1 = palette / rows, (palette + 1) / rows
        crowd_mesh.quad("crowd", [pa, pb, pb + (0, height, 0), pa + (0, height, 0)],
                        [(u0, v1), (u1, v1), (u1, v0), (u0, v0)], normal=facing,
                        uv1=(rng.uniform(1.0, 400.0), 0.0))


def stands(stand, crowd_mesh, roof_mesh):
    """Rows that climb away from the bowl all round, with people on them, a back wall and a roof."""
    rng = np.random.default_rng(23)
    def height(k):
        return L.FIRST_STEP + k * L.STEP_RISE

    for k in range(L.STEPS):
        inner = _ring_corners(_rect(L.BOWL, k * L.STEP_DEPTH))
        outer = _ring_corners(_rect(L.BOWL, (k + 1) * L.STEP_DEPTH))
        y0 = 0.0 if k == 0 else height(k - 1)
        y1 = height(k)
        run = 0.0
        for side in range(4):
            a, b = inner[side], inner[(side + 1) % 4]
            oa, ob = outer[side], outer[(side + 1) % 4]
            length = np.hypot(b[0] - a[0], b[1] - a[1])
            toward_pitch = np.array([L.LENGTH / 2 - (a[0] + b[0]) / 2, 0, L.WIDTH / 2 - (a[1] + b[1]) / 2])
            toward_pitch = toward_pitch * (np.abs(toward_pitch) == np.abs(toward_pitch).max())
            riser = "wall" if k == 0 else "seats"
            stand.quad(riser, [(a[0], y0, a[1]), (b[0], y0, b[1]), (b[0], y1, b[1]), (a[0], y1, a[1])],
                       [(run / 2, 1), ((run + length) / 2, 1), ((run + length) / 2, 0), (run / 2, 0)],
                       normal=toward_pitch)
            stand.quad("concrete", [(a[0], y1, a[1]), (b[0], y1, b[1]), (ob[0], y1, ob[1]), (oa[0], y1, oa[1])],
                       [(0, 0), (length / 4, 0), (length / 4, 0.2), (0, 0.2)], normal=(0, 1, 0))
            # The people of this row, on cards standing a little back from the row's front.
            inset = 0.35
            unit = toward_pitch / (np.linalg.norm(toward_pitch) + 1e-9)
            start = np.array([a[0], y1, a[1]]) - unit * inset
            end = np.array([b[0], y1, b[1]]) - unit * inset
            crowd_cards(crowd_mesh, start, end, unit, run, k, rng)
            run += length

    last = _ring_corners(_rect(L.BOWL, L.STEPS * L.STEP_DEPTH))
    y_last = height(L.STEPS - 1)
    y_top = y_last + L.BACK_WALL
    for side in range(4):
        a, b = last[side], last[(side + 1) % 4]
        toward = np.array([L.LENGTH / 2 - (a[0] + b[0]) / 2, 0, L.WIDTH / 2 - (a[1] + b[1]) / 2])
        toward = toward * (np.abs(toward) == np.abs(toward).max())
        length = np.hypot(b[0] - a[0], b[1] - a[1])
        stand.quad("boxes", [(a[0], y_last, a[1]), (b[0], y_last, b[1]), (b[0], y_top, b[1]), (a[0], y_top, a[1])],
                   [(0, 1), (length / 8, 1), (length / 8, 0), (0, 0)], normal=toward)
    # The roof: from the back wall's top it reaches out over the rows and rises a little.
    reach = _ring_corners(_rect(L.BOWL, L.STEPS * L.STEP_DEPTH - L.ROOF_REACH))
    y_edge = y_top + L.ROOF_RISE
    for side in range(4):
        a, b = last[side], last[(side + 1) % 4]
        ia, ib = reach[side], reach[(side + 1) % 4]
        # One bay of roof sheeting between two beams every 6 m along the side, from the back wall (v 0) to the edge.
        side_dir = np.array([b[0] - a[0], b[1] - a[1]]) / np.hypot(b[0] - a[0], b[1] - a[1])

        def bay(p):
            return float(np.dot(np.array(p) - np.array(a), side_dir)) / 6

        roof_mesh.double_quad("roof", [(a[0], y_top, a[1]), (b[0], y_top, b[1]), (ib[0], y_edge, ib[1]),
                                       (ia[0], y_edge, ia[1])], [(bay(a), 0), (bay(b), 0), (bay(ib), 1), (bay(ia), 1)])
        toward = np.array([L.LENGTH / 2 - (ia[0] + ib[0]) / 2, 0, L.WIDTH / 2 - (ia[1] + ib[1]) / 2])
        toward = toward * (np.abs(toward) == np.abs(toward).max())
        roof_mesh.quad("roof_fascia", [(ia[0], y_edge - 1.2, ia[1]), (ib[0], y_edge - 1.2, ib[1]),
                                       (ib[0], y_edge, ib[1]), (ia[0], y_edge, ia[1])], [(0, 0)] * 4, normal=toward)
        # Posts under the roof's edge at the back, every 16 m, so it does not float.
        length = np.hypot(b[0] - a[0], b[1] - a[1])
        for t in np.arange(8, length - 4, 16) / length:
            x = a[0] + (b[0] - a[0]) * t
            z = a[1] + (b[1] - a[1]) * t
            roof_mesh.cylinder("floodlight_frame", (x, y_last, z), (x, y_top, z), 0.25, 8, caps=False)


def floodlights(mesh):
    grow = L.STEPS * L.STEP_DEPTH + 6
    centre = np.array([L.LENGTH / 2, 0, L.WIDTH / 2])
    for x, z in _ring_corners(_rect(L.BOWL, grow)):
        base = np.array([x, 0.0, z])
        top = base + (0, L.FLOODLIGHT_HEIGHT, 0)
        mesh.cylinder("floodlight_frame", base, top, 0.7, 12)
        # The head faces the centre spot, tilted down.
        toward = centre - top
        toward /= np.linalg.norm(toward)
        across = np.cross((0, 1, 0), toward)
        across /= np.linalg.norm(across)
        up = np.cross(toward, across)
        c = top + toward * 1.0 + up * 1.0
        w, h = 5.0, 2.6
        corners = [c - across * w - up * h, c + across * w - up * h, c + across * w + up * h, c - across * w + up * h]
        mesh.quad("floodlight", corners, [(0, 1), (1, 1), (1, 0), (0, 0)], normal=toward)
        back = [p - toward * 0.6 for p in corners]
        mesh.quad("floodlight_frame", back[::-1], [(0, 0)] * 4, normal=-toward)
        for i in range(4):
            a, b = corners[i], corners[(i + 1) % 4]
            mesh.quad("floodlight_frame", [a, b, back[(i + 1) % 4], back[i]], [(0, 0)] * 4,
                      normal=(a + b) / 2 - c)


def sky(mesh, radius=600.0):
    centre = np.array([L.LENGTH / 2, 0, L.WIDTH / 2])

    def point(u, v):
        longitude = 2 * np.pi * u
        latitude = np.pi / 2 - np.pi * v
        return centre + radius * np.array([np.sin(longitude) * np.cos(latitude), np.sin(latitude),
                                           np.cos(longitude) * np.cos(latitude)])

    mesh.grid("sky", point, 32, 16, uv_of=lambda u, v: (u, v))
    # Seen from inside: the grid's faces already turn toward the centre; the normals must too.
    part = mesh.parts["sky"]
    part["n"] = [tuple(-np.asarray(n)) for n in part["n"]]


def write_materials():
    folder = ASSETS / "materials"
    folder.mkdir(parents=True, exist_ok=True)
    for name, spec in MATERIALS.items():
        full = {"shader": "standard", "color": [1, 1, 1, 1], "texture": None, "properties": {},
                "transparent": False, "doubleSided": False}
        full.update(spec)
        if full["texture"] is None:
            del full["texture"]
        (folder / f"{name}.json").write_text(json.dumps(full, indent=2) + "\n")


def build(names):
    pictures = [name for name in names if name in textures.PICTURES]
    if pictures and len(pictures) == len(names):  # only pictures: the model stays as it is
        textures.build(pictures)
        return
    if not names or "textures" in names:
        textures.build()
    gltf = Gltf()
    pieces = {}
    for name in ("Pitch", "Goal1", "Goal2", "CornerFlags", "Boards", "Dugouts", "Tunnel", "Stands", "Crowd", "Roof",
                 "Floodlights", "Sky"):
        pieces[name] = Mesh()
    nets = [Mesh(), Mesh()]
    pitch(pieces["Pitch"])
    for index, (x, facing) in enumerate(L.goal_lines()):
        goal(pieces[f"Goal{index + 1}"], nets, x, facing, index)
    corner_flags(pieces["CornerFlags"])
    boards(pieces["Boards"])
    dugouts(pieces["Dugouts"])
    tunnel(pieces["Tunnel"])
    stands(pieces["Stands"], pieces["Crowd"], pieces["Roof"])
    floodlights(pieces["Floodlights"])
    sky(pieces["Sky"])
    root = gltf.node("Stadium")
    total = 0
    for name, mesh in pieces.items():
        node = gltf.node(name, parent=root, primitives=mesh.primitives(gltf))
        total += mesh.triangle_count()
        if name.startswith("Goal"):
            index = int(name[-1]) - 1
            gltf.node(f"Net{index + 1}", parent=node, primitives=nets[index].primitives(gltf))
            total += nets[index].triangle_count()
    gltf.write(ASSETS / "models" / "stadium.glb")
    write_materials()
    print(f"stadium: {total} triangles")
