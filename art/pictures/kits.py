"""Kit patterns: red is the share of the kit's first colour, laid round the body.

Column u is the angle about the vertical axis from the front, turning to the figure's right, over a whole
turn; row v is the height over 1.8 m, the top row being the ground. A pattern is a function of the angle
theta and the height h (metres) that gives the share of the first colour; the body's kit parts sit at these
heights in the rest pose.
"""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from .canvas import save

SIZE = 512
RADIUS = 0.17  # Of the chest, for turning angles into lengths across the shirt.
SHIRT_HEM, COLLAR = 0.94, 1.45
SHORTS_HEM = 0.58
SOCK_TOP = 0.47


def _zones(h):
    return h >= SHIRT_HEM, (h < SHIRT_HEM) & (h >= SHORTS_HEM), h < SOCK_TOP


def _finish(shirt, h, theta, shorts=0.0, socks=1.0, sock_band=True, collar=0.0, shorts_stripe=None):
    """Puts a shirt share together with the shorts, socks and collar that every kit has."""
    is_shirt, is_shorts, is_socks = _zones(h)
    x = np.sin(theta)
    share = np.where(is_shirt, shirt, 0.0)
    shorts_share = np.full_like(h, float(shorts))
    if shorts_stripe is not None:  # A stripe down the outside of each leg.
        shorts_share = np.where(np.abs(x) > 0.93, shorts_stripe, shorts_share)
    share = np.where(is_shorts, shorts_share, share)
    sock = np.full_like(h, float(socks))
    if sock_band:
        sock = np.where((h > 0.36) & (h < 0.41), 1.0 - socks, sock)
    share = np.where(is_socks, sock, share)
    share = np.where((h < SOCK_TOP + 0.05) & (h >= SOCK_TOP), shorts, share)  # Knees: never seen, kept calm.
    return np.where(h >= COLLAR, collar, share)


def plain(theta, h):
    return _finish(np.ones_like(h), h, theta, shorts=0.0, socks=1.0)


def stripes(theta, h):
    width = 2 * np.pi / 10
    shirt = (np.mod(theta + width / 4, width) < width / 2).astype(float)
    return _finish(shirt, h, theta, shorts=0.0, socks=0.0)


def pinstripes(theta, h):
    width = 2 * np.pi / 26
    shirt = (np.mod(theta, width) > width * 0.14).astype(float)
    return _finish(shirt, h, theta, shorts=1.0, socks=1.0, shorts_stripe=0.0)


def hoops(theta, h):
    shirt = (np.mod(h - SHIRT_HEM, 0.1) < 0.05).astype(float)
    share = _finish(shirt, h, theta, shorts=0.0, socks=1.0, sock_band=False)
    socks = h < SOCK_TOP
    return np.where(socks & (np.mod(h, 0.08) < 0.04), 0.0, share)


def halves(theta, h):
    shirt = (np.sin(theta) >= 0).astype(float)
    return _finish(shirt, h, theta, shorts=0.0, socks=1.0, collar=1.0)


def sash(theta, h):
    x = RADIUS * np.sin(theta)
    line = 1.19 + 1.25 * x  # High on the right shoulder, low on the left hip, the same behind.
    shirt = (np.abs(h - line) > 0.055).astype(float)
    return _finish(shirt, h, theta, shorts=1.0, socks=1.0)


def chevron(theta, h):
    x = RADIUS * np.abs(np.sin(theta))
    line = 1.33 - 1.1 * x
    shirt = (np.abs(h - line) > 0.04).astype(float)
    return _finish(shirt, h, theta, shorts=0.0, socks=1.0, shorts_stripe=1.0)


def quarters(theta, h):
    shirt = ((np.sin(theta) >= 0) == (np.cos(theta) >= 0)).astype(float)
    return _finish(shirt, h, theta, shorts=0.0, socks=0.0, collar=1.0)


def band(theta, h):
    shirt = ((h < 1.17) | (h > 1.29)).astype(float)
    return _finish(shirt, h, theta, shorts=1.0, socks=1.0, shorts_stripe=0.0)


def sides(theta, h):
    x = np.abs(np.sin(theta))
    shirt = ((x < 0.8) & (h < 1.38)).astype(float)  # Panels down the sides and a yoke over the shoulders.
    return _finish(shirt, h, theta, shorts=0.0, socks=1.0, shorts_stripe=1.0)


def fade(theta, h):
    """Halftone dots of the second colour that grow toward the hem."""
    arc = RADIUS * theta
    pitch = 0.03
    row = np.floor((h - SHIRT_HEM) / pitch)
    offset = np.where(np.mod(row, 2) == 0, 0.0, pitch / 2)
    cx = np.mod(arc + offset, pitch) - pitch / 2
    cy = np.mod(h - SHIRT_HEM, pitch) - pitch / 2
    grow = np.clip((1.3 - h) / 0.36, 0, 1)  # 0 at the chest, 1 at the hem.
    dots = np.hypot(cx, cy) < grow * pitch * 0.62
    return _finish((~dots).astype(float), h, theta, shorts=0.0, socks=1.0)


PATTERNS = {f.__name__: f for f in (plain, stripes, pinstripes, hoops, halves, sash, chevron, quarters, band,
                                     sides, fade)}


def _grid(size, oversample):
    n = size * oversample
    u = (np.arange(n) + 0.5) / n
    theta, h = np.meshgrid(2 * np.pi * u, u * 1.8)  # Rows are heights from the ground up.
    return theta, h


def pattern_picture(pattern, size=SIZE, oversample=4):
    theta, h = _grid(size, oversample)
    share = pattern(theta, h).reshape(size, oversample, size, oversample).mean(axis=(1, 3))
    value = np.round(share * 255).astype(np.uint8)
    return Image.fromarray(np.dstack([value, value, value]), "RGB")


# The preview: the shirt from the front, in metres (x to the figure's right, h up), drawn in two neutral
# tones. Its grey is light × (0.42 + 0.5 × share): first colour 0.92, second 0.42, light between 0.8 and 1.
_SHIRT = [(-0.07, 1.50), (-0.17, 1.465), (-0.30, 1.335), (-0.235, 1.215), (-0.165, 1.27), (-0.168, 0.95),
          (-0.08, 0.935), (0.0, 0.93), (0.08, 0.935), (0.168, 0.95), (0.165, 1.27), (0.235, 1.215),
          (0.30, 1.335), (0.17, 1.465), (0.07, 1.50), (0.0, 1.445)]
_COLLAR = [(-0.07, 1.50), (-0.085, 1.49), (0.0, 1.425), (0.085, 1.49), (0.07, 1.50), (0.0, 1.445)]


def _to_pixels(points, size, scale):
    return [((size / 2 + x * 370 * size / 256) * scale, (size / 2 - (h - 1.215) * 370 * size / 256) * scale)
            for x, h in points]


def preview_picture(pattern, size=256, oversample=4):
    n = size * oversample
    silhouette = Image.new("L", (n, n), 0)
    ImageDraw.Draw(silhouette).polygon(_to_pixels(_SHIRT, size, oversample), fill=255)
    collar = Image.new("L", (n, n), 0)
    ImageDraw.Draw(collar).polygon(_to_pixels(_COLLAR, size, oversample), fill=255)
    px = (np.arange(n) + 0.5) / oversample
    gx, gy = np.meshgrid(px, px)
    x = (gx - size / 2) / (370 * size / 256)
    h = 1.215 - (gy - size / 2) / (370 * size / 256)
    torso = np.abs(x) <= 0.166
    theta = np.where(torso, np.arcsin(np.clip(x / 0.17, -1, 1)), np.sign(x) * np.pi / 2)
    share = pattern(np.mod(theta, 2 * np.pi), np.minimum(h, COLLAR - 1e-3))
    share = np.where(np.asarray(collar) > 127, 0.0, share)
    light = np.where(torso, 0.82 + 0.18 * np.sqrt(np.clip(1 - (x / 0.17) ** 2, 0, 1)), 0.86)
    light = light - 0.06 * np.clip((1.0 - h) / 0.06, 0, 1)  # The hem turns under.
    grey = light * (0.42 + 0.5 * share)
    alpha = np.asarray(silhouette, dtype=float) / 255
    # A dark outline: the silhouette's edge and the sleeve seams.
    edge = np.asarray(silhouette.filter(ImageFilter.MinFilter(2 * oversample + 1)), dtype=float) / 255
    seams = Image.new("L", (n, n), 0)
    draw = ImageDraw.Draw(seams)
    for side in (-1, 1):
        draw.line(_to_pixels([(side * 0.17, 1.465), (side * 0.165, 1.27)], size, oversample), fill=255,
                  width=oversample)
    draw.line(_to_pixels(_COLLAR + _COLLAR[:1], size, oversample), fill=255, width=oversample)
    ink = np.maximum(alpha - edge, np.asarray(seams, dtype=float) / 255 * alpha)
    grey = grey * (1 - ink) + 0.15 * ink
    rgba = np.dstack([grey, grey, grey, alpha]).reshape(size, oversample, size, oversample, 4)
    # Colour is averaged weighted by coverage so that the edge does not darken.
    weight = rgba[..., 3:4]
    covered = weight.sum(axis=(1, 3))
    colour = (rgba[..., :3] * weight).sum(axis=(1, 3)) / np.maximum(covered, 1e-6)
    out = np.dstack([colour, covered / oversample ** 2])
    return Image.fromarray(np.round(out * 255).astype(np.uint8), "RGBA")


def build(names):
    for name, pattern in PATTERNS.items():
        if names and name not in names:
            continue
        save(pattern_picture(pattern), f"textures/kits/{name}.png")
        save(preview_picture(pattern), f"textures/kits/{name}_preview.png")
