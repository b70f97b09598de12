"""Preview sheets of the footballer: a small z-buffer rasteriser, posing by the skin, the kit shader's colours.

Only for looking at the model while working on it; the game draws it with its own shaders.
"""
import numpy as np
from PIL import Image, ImageDraw

from lib import skeleton

SKIN = np.array([0.80, 0.56, 0.42])
KIT = {"shirt": np.array([0.75, 0.08, 0.10]), "shorts": np.array([0.92, 0.92, 0.92])}
BOOT = np.array([0.10, 0.10, 0.12])
ACCESSORY = np.array([0.95, 0.95, 0.95])
DARK = np.array([0.06, 0.04, 0.03])


def footballer_colour(positions, colours):
    """What the footballer shader shows for a plain two-colour kit (shirt above the waist, shorts below)."""
    r, g, b, a = colours.T
    kit = np.where((positions[:, 1] >= 0.94)[:, None], KIT["shirt"], KIT["shorts"])
    kit = np.where((positions[:, 1] < 0.45)[:, None], KIT["shirt"], kit)
    kit = kit * (1 - a[:, None]) + ACCESSORY * a[:, None]
    rest = np.clip(1 - r - g - b, 0, 1)
    return r[:, None] * kit + g[:, None] * SKIN + b[:, None] * BOOT + rest[:, None] * DARK


def _rotation(axis, degrees):
    axis = np.asarray(axis, dtype=np.float64)
    axis = axis / np.linalg.norm(axis)
    x, y, z = axis
    c, s = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    k = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    return np.eye(3) + s * k + (1 - c) * k @ k


def skin_matrices(rotations):
    """Bone matrices (4 x 4, rest space to posed space) for local rotations {bone: (axis, degrees)}."""
    world = {}
    out = np.zeros((len(skeleton.NAMES), 4, 4))
    for i, name in enumerate(skeleton.NAMES):
        local = np.eye(4)
        local[:3, 3] = skeleton.rest_offset(name)
        if name in rotations:
            local[:3, :3] = _rotation(*rotations[name])
        parent = skeleton.PARENT[name]
        world[name] = world[parent] @ local if parent else local
        unbind = np.eye(4)
        unbind[:3, 3] = -skeleton.JOINT[name]
        out[i] = world[name] @ unbind
    return out


def pose(positions, joints, weights, rotations):
    matrices = skin_matrices(rotations)
    blended = np.einsum("vk,vkij->vij", weights, matrices[joints])
    return np.einsum("vij,vj->vi", blended[:, :3, :3], positions) + blended[:, :3, 3]


def normals_of(positions, triangles):
    a, b, c = (positions[triangles[:, i]] for i in range(3))
    face = np.cross(b - a, c - a)
    n = np.zeros_like(positions)
    for i in range(3):
        np.add.at(n, triangles[:, i], face)
    return n / np.maximum(np.linalg.norm(n, axis=1, keepdims=True), 1e-12)


VIEWS = {  # forward, up: the camera looks along forward
    "front": ((0, 0, -1), (0, 1, 0)),
    "back": ((0, 0, 1), (0, 1, 0)),
    "right": ((-1, 0, 0), (0, 1, 0)),
    "left": ((1, 0, 0), (0, 1, 0)),
    "three": ((-0.55, -0.15, -0.82), (0, 1, 0)),
}


def render(meshes, view, centre, height, size=(400, 600), light=(0.4, 0.7, 0.6)):
    """Draws meshes orthographically; `height` metres fill the picture.

    A mesh is (positions, triangles, attributes, shade): the attributes (N x K) are interpolated to each pixel
    and `shade` turns them into colours there, so colour edges inside a triangle stay as sharp as the shader's.
    """
    forward, up = (np.asarray(x, dtype=np.float64) for x in VIEWS[view]) if isinstance(view, str) else view
    forward /= np.linalg.norm(forward)
    right = np.cross(up, forward)
    right /= np.linalg.norm(right)
    up = np.cross(forward, right)
    w, h = size
    scale = h / height
    depth = np.full((h, w), np.inf)
    owner = np.full((h, w), -1)
    normal_buffer = np.zeros((h, w, 3))
    width = max(m[2].shape[1] for m in meshes)
    attribute_buffer = np.zeros((h, w, width))
    for index, (positions, triangles, attributes, _) in enumerate(meshes):
        normals = normals_of(positions, triangles)
        values = np.concatenate([normals, attributes, np.zeros((len(attributes), width - attributes.shape[1]))], axis=1)
        rel = positions - centre
        sx = w / 2 + (rel @ right) * scale
        sy = h / 2 - (rel @ up) * scale
        sz = rel @ forward
        for tri in triangles:
            xs, ys, zs = sx[tri], sy[tri], sz[tri]
            x0, x1 = int(max(np.floor(xs.min()), 0)), int(min(np.ceil(xs.max()), w - 1))
            y0, y1 = int(max(np.floor(ys.min()), 0)), int(min(np.ceil(ys.max()), h - 1))
            if x0 > x1 or y0 > y1:
                continue
            area = (xs[1] - xs[0]) * (ys[2] - ys[0]) - (xs[2] - xs[0]) * (ys[1] - ys[0])
            if abs(area) < 1e-12:
                continue
            gx, gy = np.meshgrid(np.arange(x0, x1 + 1) + 0.5, np.arange(y0, y1 + 1) + 0.5)
            b1 = ((gx - xs[0]) * (ys[2] - ys[0]) - (xs[2] - xs[0]) * (gy - ys[0])) / area
            b2 = ((xs[1] - xs[0]) * (gy - ys[0]) - (gx - xs[0]) * (ys[1] - ys[0])) / area
            b0 = 1 - b1 - b2
            inside = (b0 >= -1e-6) & (b1 >= -1e-6) & (b2 >= -1e-6)
            if not inside.any():
                continue
            z = b0 * zs[0] + b1 * zs[1] + b2 * zs[2]
            region = depth[y0:y1 + 1, x0:x1 + 1]
            closer = inside & (z < region)
            if not closer.any():
                continue
            region[closer] = z[closer]
            owner[y0:y1 + 1, x0:x1 + 1][closer] = index
            mixed = b0[closer][:, None] * values[tri[0]] + b1[closer][:, None] * values[tri[1]] \
                + b2[closer][:, None] * values[tri[2]]
            normal_buffer[y0:y1 + 1, x0:x1 + 1][closer] = mixed[:, :3]
            attribute_buffer[y0:y1 + 1, x0:x1 + 1][closer] = mixed[:, 3:]
    image = np.ones((h, w, 3)) * np.array([0.55, 0.62, 0.70])
    image[h // 2:] = np.array([0.45, 0.52, 0.45])
    light = np.asarray(light, dtype=np.float64)
    light /= np.linalg.norm(light)
    for index, (_, _, attributes, shade) in enumerate(meshes):
        mask = owner == index
        if not mask.any():
            continue
        n = normal_buffer[mask]
        n /= np.maximum(np.linalg.norm(n, axis=1, keepdims=True), 1e-9)
        lit = (0.35 + 0.65 * np.clip(n @ light, 0, 1)) * (0.75 + 0.25 * np.clip(n @ -forward, 0, 1))
        image[mask] = shade(attribute_buffer[mask][:, :attributes.shape[1]]) * lit[:, None]
    return Image.fromarray((np.clip(image, 0, 1) ** (1 / 2.2) * 255).astype(np.uint8))


def plain(values):
    return values


def footballer_shade(values):
    """Attributes (r, g, b, a, height) shaded as the footballer shader would with a plain kit."""
    return footballer_colour(np.stack([np.zeros(len(values)), values[:, 4], np.zeros(len(values))], axis=1),
                             values[:, :4])


def sheet(pictures, columns, labels=None):
    w, h = pictures[0].size
    rows = (len(pictures) + columns - 1) // columns
    out = Image.new("RGB", (w * columns, h * rows), (30, 30, 30))
    draw = ImageDraw.Draw(out)
    for i, picture in enumerate(pictures):
        out.paste(picture, ((i % columns) * w, (i // columns) * h))
        if labels:
            draw.text(((i % columns) * w + 6, (i // columns) * h + 4), labels[i], fill=(255, 255, 255))
    return out
