"""What the footballer wears on his head and carries: hair styles and beards as shells over the head's field,
the eyeballs and the linesman's flag as plain meshes."""
import numpy as np

from figure import body, sdf


def _fold(p):
    q = p.copy()
    q[:, 0] = np.abs(q[:, 0])
    return q


def _smooth(edge0, edge1, x):
    t = np.clip((x - edge0) / (edge1 - edge0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def _scalp(q):
    """Positive where the scalp grows hair: above the hairline, round the ears."""
    z, y, x = q[:, 2], q[:, 1], q[:, 0]
    line = np.interp(z, [-0.13, -0.07, -0.02, 0.02, 0.05, 0.075, 0.10], [1.535, 1.548, 1.585, 1.605, 1.640, 1.664, 1.672])
    ear = 0.040 * np.exp(-((z + 0.016) / 0.028) ** 2) * _smooth(0.045, 0.06, x)
    sideburn = -0.025 * np.exp(-((z - 0.028) / 0.010) ** 2) * _smooth(0.055, 0.068, x)
    return y - line - ear - sideburn


def _shell(q, thickness, region):
    """Hair of a thickness over the head, clipped to a region; its inside stays hidden under the skin."""
    head = body.head_field(q)
    outer = head - thickness * (0.12 + 0.88 * _smooth(-0.002, 0.025, region))
    shell = np.maximum(outer, -(head + 0.006))
    return np.maximum(shell, -region)


def _hair(style):
    def field(p):
        q = _fold(p)
        scalp = _scalp(q)
        top = _smooth(1.60, 1.70, q[:, 1])
        front = _smooth(-0.02, 0.08, q[:, 2])
        if style == 1:  # close crop
            return _shell(q, 0.0035 + 0.002 * top, scalp)
        if style == 2:  # short, fuller on top and swept to one side
            t = 0.006 + 0.012 * top + 0.004 * front * top + 0.004 * top * np.clip(p[:, 0] / 0.06, -1, 1)
            return _shell(q, t, scalp)
        if style == 3:  # quiff: swept up and back at the front
            t = 0.005 + 0.010 * top + 0.028 * top * front * _smooth(1.64, 1.70, q[:, 1])
            return _shell(q, t, scalp)
        if style == 4:  # round curls
            curls = 0.0035 * np.sin(p[:, 0] * 210) * np.sin(p[:, 1] * 190) * np.sin(p[:, 2] * 200)
            return _shell(q, 0.028 + 0.012 * top + curls, scalp - 0.006 * front)
        if style == 5:  # long, to the nape and past the ears
            t = 0.013 + 0.009 * top
            region = np.minimum(scalp, 0.005) + 0.045 * (1 - front) * _smooth(-0.02, -0.06, -q[:, 2] - 0.0)
            d = _shell(q, t, np.maximum(scalp, np.minimum(region, 1.63 - q[:, 1]) * (q[:, 2] < 0.02)))
            drape = sdf.round_cone(q, (0.0, 1.63, -0.06), (0.0, 1.50, -0.075), 0.062, 0.052)
            drape = np.maximum(drape, -(body.head_field(q) + 0.004))
            drape = np.maximum(drape, q[:, 2] + 0.015 - 0.03 * _smooth(1.60, 1.66, q[:, 1]))
            drape = np.maximum(drape, -(sdf.round_cone(q, (0.0, 1.40, -0.022), (0.0, 1.575, -0.008), 0.064, 0.058)))
            return sdf.smin(d, drape, 0.01)
        # style 6: short sides, a ridge from the brow to the crown
        t = 0.003 + 0.022 * np.exp(-(q[:, 0] / 0.028) ** 4) * top
        return _shell(q, t, scalp)
    return field


def _beard(style):
    def field(p):
        q = _fold(p)
        x, y, z = q[:, 0], q[:, 1], q[:, 2]
        mouth = 0.0135 - np.sqrt((x / 2.0) ** 2 + ((y - 1.5455) / 0.9) ** 2)  # round the lips
        if style == 2:  # moustache and chin
            region = np.minimum.reduce([0.03 - x, 1.562 - y, y - 1.492, -mouth, z - 0.045])
            return _shell(q, 0.006, region)
        cheek = np.where(x < 0.03, 1.562, 1.585 - 0.01 * _smooth(0.03, 0.06, x))
        under_jaw = 1.486 + 0.035 * _smooth(0.06, -0.01, z)
        region = np.minimum.reduce([cheek - y, z + 0.02, y - under_jaw, -mouth])
        t = 0.006 if style == 1 else 0.008 + 0.012 * _smooth(1.54, 1.49, y)
        return _shell(q, t, region)
    return field


HAIR = {f"Hair{i}": _hair(i) for i in range(1, 7)}
BEARDS = {f"Beard{i}": _beard(i) for i in range(1, 4)}
HEAD_BOUNDS = (np.array([-0.13, 1.44, -0.16]), np.array([0.13, 1.79, 0.14]))


def eyes(segments=14):
    """Both eyeballs, looking ahead: positions, triangles and colours (white, iris, pupil)."""
    # Rings close together at the pupil's and the iris's edges keep them sharp.
    theta = np.array([0.17, 0.30, 0.64, 0.72, 1.05, 1.45, 1.90, 2.40, 2.85])
    rings = len(theta) + 1
    phi = np.linspace(0, 2 * np.pi, segments, endpoint=False)
    t, f = np.meshgrid(theta, phi, indexing="ij")
    # The pole looks forward (+z) so the iris is a ring of vertices.
    ring = np.stack([np.sin(t) * np.cos(f), np.sin(t) * np.sin(f), np.cos(t)], axis=-1).reshape(-1, 3)
    unit = np.concatenate([[[0, 0, 1]], ring, [[0, 0, -1]]])
    angle = np.arccos(np.clip(unit[:, 2], -1, 1))
    colour = np.where((angle < 0.2)[:, None], [0.02, 0.02, 0.02],
                      np.where((angle < 0.66)[:, None], [0.16, 0.10, 0.05], [0.74, 0.72, 0.69]))
    tris = []  # wound to face out of the ball; the build checks that they do
    for j in range(segments):
        k = (j + 1) % segments
        tris.append([0, 1 + j, 1 + k])
        for i in range(rings - 2):
            a, b = 1 + i * segments + j, 1 + i * segments + k
            tris += [[a, b + segments, b], [a, a + segments, b + segments]]
        last = 1 + (rings - 2) * segments
        tris.append([len(unit) - 1, last + k, last + j])
    tris = np.array(tris)
    positions, triangles, colours = [], [], []
    for sign in (1, -1):
        centre = body.EYE * np.array([sign, 1, 1])
        positions.append(centre + unit * body.EYE_RADIUS)
        triangles.append(tris + len(unit) * (sign == -1))
        colours.append(colour)
    return np.concatenate(positions), np.concatenate(triangles), np.concatenate(colours)


def _box(centre, axes, half):
    """A box along three axes (columns): 8 corners, 12 outward triangles."""
    corners = np.array([[sx, sy, sz] for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)], dtype=np.float64)
    positions = centre + (corners * half) @ axes.T
    quads = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    triangles = []
    for a, b, c, d in quads:
        triangles += [[a, b, c], [a, c, d]]
    triangles = np.array(triangles)
    # Make each face point away from the centre.
    p = positions[triangles]
    normal = np.cross(p[:, 1] - p[:, 0], p[:, 2] - p[:, 0])
    flip = np.einsum("ij,ij->i", normal, p.mean(axis=1) - centre) < 0
    triangles[flip] = triangles[flip][:, ::-1]
    return positions, triangles


def flag():
    """The linesman's flag held in the right fist: a stick and a chequered cloth, and their colours."""
    arm = body.ARM
    grip = arm.wrist + arm.along * 0.112 + arm.palm * 0.021  # in the curl of the fingers
    stick = body.unit(np.array([0.0, -0.85, 0.0]) + arm.thumb * 0.5)
    across = -arm.thumb + stick * (stick @ arm.thumb)  # The cloth trails behind.
    across = body.unit(across)
    side = np.cross(stick, across)
    axes = np.stack([across, stick, side], axis=1)
    positions, triangles, colours = [], [], []

    def add(p, t, c):
        triangles.append(t + sum(len(x) for x in positions))
        positions.append(p)
        colours.append(np.tile(c, (len(p), 1)))

    p, t = _box(grip + stick * 0.20, axes, np.array([0.0075, 0.28, 0.0075]))
    add(p, t, [0.15, 0.15, 0.16])
    cells_along, cells_across = 4, 3
    size_along, size_across = 0.30 / cells_along, 0.24 / cells_across
    start = grip + stick * 0.17
    for i in range(cells_along):
        for j in range(cells_across):
            corner = start + stick * (i * size_along) + across * (0.008 + j * size_across)
            quad = np.array([corner, corner + stick * size_along, corner + stick * size_along + across * size_across,
                             corner + across * size_across])
            colour = [0.90, 0.06, 0.04] if (i + j) % 2 else [0.98, 0.80, 0.02]
            add(quad, np.array([[0, 1, 2], [0, 2, 3]]), colour)
    return np.concatenate(positions), np.concatenate(triangles), np.concatenate(colours)
