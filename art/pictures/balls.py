"""Match balls: a texture each for one shared sphere, a shaded preview for the ball grid, and the model.

A texture is an equirectangular map: u is the longitude about the vertical axis from +z turning toward +x,
v runs from the north pole (top row) to the south pole. `models/ball.glb` is a UV sphere of radius 0.11 m
laid out the same way; its material `ball` is replaced by `ball_NAME` to change the ball.
"""
import json

import numpy as np
from PIL import Image

from lib import ASSETS
from lib.gltf import Gltf

from .canvas import save

SIZE = (1024, 512)
RADIUS = 0.11


def _directions(width, height):
    u = (np.arange(width) + 0.5) / width
    v = (np.arange(height) + 0.5) / height
    longitude, latitude = np.meshgrid(2 * np.pi * u, np.pi / 2 - np.pi * v)
    return np.stack([np.sin(longitude) * np.cos(latitude), np.sin(latitude),
                     np.cos(longitude) * np.cos(latitude)], axis=-1)


def _normalised(points):
    points = np.asarray(points, dtype=float)
    return points / np.linalg.norm(points, axis=-1, keepdims=True)


def _icosahedron():
    phi = (1 + 5 ** 0.5) / 2
    vertices = []
    for a in (-1, 1):
        for b in (-phi, phi):
            vertices += [(0, a, b), (a, b, 0), (b, 0, a)]
    vertices = _normalised(vertices)
    faces = []
    for i in range(12):
        for j in range(i + 1, 12):
            for k in range(j + 1, 12):
                if min(vertices[i] @ vertices[j], vertices[j] @ vertices[k], vertices[i] @ vertices[k]) > 0.4:
                    faces.append(_normalised(vertices[i] + vertices[j] + vertices[k]))
    return vertices, np.array(faces)


def _cells(directions, centres, weights=None):
    """Nearest centre per pixel, and how far the pixel is from the border with the next nearest (radians)."""
    angles = np.arccos(np.clip(directions @ centres.T, -1, 1))
    if weights is not None:
        angles = angles * weights
    order = np.argsort(angles, axis=-1)
    nearest = np.take_along_axis(angles, order[..., :1], -1)[..., 0]
    second = np.take_along_axis(angles, order[..., 1:2], -1)[..., 0]
    return order[..., 0], (second - nearest) / 2


def _seams(border, width=0.012):
    """Darkening at panel seams, soft over a few pixels."""
    return np.clip(border / width, 0, 1) * 0.75 + 0.25


def classic(d):
    vertices, faces = _icosahedron()
    centres = np.concatenate([vertices, faces])
    # Pentagons are smaller than hexagons: weight their distances up.
    weights = np.concatenate([np.full(12, 1.16), np.ones(20)])
    cell, border = _cells(d, centres, weights)
    colour = np.where((cell < 12)[..., None], np.array([0.07, 0.08, 0.12]), np.array([0.96, 0.96, 0.95]))
    return colour * _seams(border)[..., None]


def modern(d):
    """Six curved panels with swooshes of red and gold across them."""
    axes = np.array([(1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1)], dtype=float)
    twisted = d + 0.35 * np.stack([np.sin(3 * d[..., 1]), np.sin(3 * d[..., 2]), np.sin(3 * d[..., 0])], -1)
    _, border = _cells(_normalised(twisted), axes)
    colour = np.ones(d.shape) * np.array([0.97, 0.97, 0.97])
    swoosh = np.sin(4 * np.arctan2(d[..., 0], d[..., 2]) + 5 * d[..., 1])
    colour = np.where((swoosh > 0.82)[..., None], np.array([0.85, 0.1, 0.12]), colour)
    colour = np.where(((swoosh > 0.6) & (swoosh <= 0.82))[..., None], np.array([0.98, 0.72, 0.12]), colour)
    return colour * _seams(border, 0.01)[..., None]


def night(d):
    """A high-visibility ball for floodlights: yellow with navy propeller panels."""
    axes = np.array([(1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1)], dtype=float)
    cell, border = _cells(d, axes)
    local = np.abs(d)
    blade = np.where(cell < 2, local[..., 1] - local[..., 2], np.where(cell < 4, local[..., 2] - local[..., 0],
                                                                         local[..., 0] - local[..., 1]))
    colour = np.where((np.abs(blade) < 0.18)[..., None], np.array([0.06, 0.12, 0.32]), np.array([1.0, 0.86, 0.1]))
    return colour * _seams(border, 0.01)[..., None]


def retro(d):
    """Brown leather in eighteen strips, three to each face of a cube, with laces on top."""
    axes = np.array([(1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1)], dtype=float)
    cell, border = _cells(d, axes)
    across = np.where(cell < 2, d[..., 1], np.where(cell < 4, d[..., 2], d[..., 0]))
    along = np.where(cell < 2, d[..., 2], np.where(cell < 4, d[..., 0], d[..., 1]))
    strip = np.abs(np.mod(across / np.maximum(np.abs(d).max(-1), 1e-6) * 1.5 + 0.5, 1.0) - 0.5)
    grain = 0.92 + 0.08 * np.sin(40 * d[..., 0]) * np.sin(37 * d[..., 1]) * np.sin(43 * d[..., 2])
    colour = np.array([0.42, 0.24, 0.11]) * grain[..., None]
    colour = colour * (0.8 + 0.2 * np.cos(np.pi * strip))[..., None]
    seams = np.minimum(_seams(border, 0.01), np.clip(strip / 0.03, 0, 1) * 0.6 + 0.4 + 0.6 * (strip > 0.47))
    laces = (cell == 2) & (np.abs(along) < 0.25) & (np.abs(np.mod(across * 30, 1.0) - 0.5) < 0.18) & \
        (np.abs(d[..., 0]) < 0.06)
    colour = np.where(laces[..., None], np.array([0.85, 0.8, 0.68]), colour)
    return colour * np.minimum(seams, 1.0)[..., None]


BALLS = {f.__name__: f for f in (classic, modern, night, retro)}


def _to_image(colour):
    srgb = np.where(colour <= 0.0031308, colour * 12.92, 1.055 * np.power(np.clip(colour, 0, 1), 1 / 2.4) - 0.055)
    return Image.fromarray(np.round(np.clip(srgb, 0, 1) * 255).astype(np.uint8), "RGB")


def texture(maker, oversample=2):
    w, h = SIZE
    colour = maker(_directions(w * oversample, h * oversample))
    colour = colour.reshape(h, oversample, w, oversample, 3).mean(axis=(1, 3))
    return _to_image(colour)


def preview(maker, size=256, oversample=3):
    """The ball lit from the top left, seen from the front and a little above, for the ball grid."""
    n = size * oversample
    c = (np.arange(n) + 0.5) / n * 2 - 1
    x, y = np.meshgrid(c, -c)
    r2 = x * x + y * y
    inside = r2 < 0.92 ** 2
    z = np.sqrt(np.clip(0.92 ** 2 - r2, 0, None))
    normal = np.stack([x, y, -z], -1) / 0.92  # The viewer looks along +z at the ball's near side.
    tilt = np.radians(20)
    view = np.stack([normal[..., 0], normal[..., 1] * np.cos(tilt) - normal[..., 2] * np.sin(tilt),
                     normal[..., 1] * np.sin(tilt) + normal[..., 2] * np.cos(tilt)], -1)
    albedo = maker(_normalised(view + 1e-9))
    light = _normalised(np.array([-0.5, 0.7, -0.5]))
    diffuse = np.clip(normal @ light, 0, 1)
    half = _normalised(light + np.array([0, 0, -1.0]))
    specular = np.clip(normal @ half, 0, 1) ** 40 * 0.35
    colour = albedo * (0.25 + 0.85 * diffuse[..., None]) + specular[..., None]
    rgba = np.dstack([_srgb(colour), inside.astype(float)])
    shadow = np.exp(-((x / 0.8) ** 2 + ((y + 0.95) / 0.08) ** 2)) * 0.45 * ~inside
    rgba[..., 3] = np.maximum(rgba[..., 3], shadow)
    rgba = rgba.reshape(size, oversample, size, oversample, 4)
    alpha = rgba[..., 3:4]
    colour = (rgba[..., :3] * alpha).sum(axis=(1, 3)) / np.maximum(alpha.sum(axis=(1, 3)), 1e-6)
    out = np.dstack([colour, alpha.mean(axis=(1, 3))])
    return Image.fromarray(np.round(np.clip(out, 0, 1) * 255).astype(np.uint8), "RGBA")


def _srgb(colour):
    colour = np.clip(colour, 0, 1)
    return np.where(colour <= 0.0031308, colour * 12.92, 1.055 * np.power(colour, 1 / 2.4) - 0.055)


def sphere(rings=24, segments=40):
    """A UV sphere with a seam column, so the map wraps cleanly."""
    positions, normals, uvs = [], [], []
    for i in range(rings + 1):
        latitude = np.pi / 2 - np.pi * i / rings
        for j in range(segments + 1):
            longitude = 2 * np.pi * j / segments
            d = np.array([np.sin(longitude) * np.cos(latitude), np.sin(latitude), np.cos(longitude) * np.cos(latitude)])
            positions.append(d * RADIUS)
            normals.append(d)
            uvs.append((j / segments, i / rings))
    triangles = []
    for i in range(rings):
        for j in range(segments):
            a, b = i * (segments + 1) + j, (i + 1) * (segments + 1) + j
            # Outward-facing: cross(b - a, c - a) points away from the centre.
            triangles += [(a, b, a + 1), (a + 1, b, b + 1)]
    return np.array(positions), np.array(normals), np.array(triangles), np.array(uvs)


def model():
    gltf = Gltf()
    positions, normals, triangles, uvs = sphere()
    gltf.node("Ball", primitives=[gltf.primitive("ball", positions, normals, triangles, uvs=uvs)])
    gltf.write(ASSETS / "models" / "ball.glb")


def material(name):
    path = ASSETS / "materials" / f"ball_{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps({"shader": "standard", "color": [1, 1, 1, 1], "texture": f"textures/balls/{name}.png",
                                "properties": {"_Glossiness": 0.45}, "transparent": False, "doubleSided": False},
                               indent=2) + "\n")


def build(names):
    for name, maker in BALLS.items():
        if names and name not in names:
            continue
        save(texture(maker), f"textures/balls/{name}.png")
        save(preview(maker), f"textures/balls/{name}_preview.png")
        material(name)
    model()
    default = ASSETS / "materials" / "ball.json"
    default.write_text((ASSETS / "materials" / "ball_classic.json").read_text())
