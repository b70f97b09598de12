"""Effects: dirt marks on kits and turf, the soft contact shadow, glows, the goal flash and confetti."""
import numpy as np
from PIL import Image, ImageFilter

from .canvas import save


def _rgba(colour, alpha):
    h, w = alpha.shape
    out = np.zeros((h, w, 4))
    out[..., :3] = np.array(colour) / 255.0
    out[..., 3] = np.clip(alpha, 0, 1)
    return Image.fromarray(np.round(out * 255).astype(np.uint8), "RGBA")


def _noise(rng, size, blur):
    field = Image.fromarray((rng.random((size, size)) * 255).astype(np.uint8))
    return np.asarray(field.filter(ImageFilter.GaussianBlur(blur)), dtype=float) / 255.0


def dirt(rng, size=256):
    """A smear of mud: blotchy, darker at its heart, with flecks."""
    y, x = np.mgrid[0:size, 0:size] / size * 2 - 1
    angle = rng.uniform(0, np.pi)
    u = x * np.cos(angle) + y * np.sin(angle)
    v = -x * np.sin(angle) + y * np.cos(angle)
    blob = 1 - np.sqrt((u / 0.85) ** 2 + (v / 0.45) ** 2)
    texture = _noise(rng, size, 6) * 0.6 + _noise(rng, size, 2) * 0.4
    alpha = np.clip((blob + (texture - 0.5) * 0.9) * 2.2, 0, 1) * 0.85
    flecks = (rng.random((size, size)) > 0.997) & (blob > -0.25)
    flecks = np.asarray(Image.fromarray(flecks.astype(np.uint8) * 255).filter(ImageFilter.MaxFilter(5)),
                        dtype=float) / 255
    return _rgba((84, 60, 38), np.maximum(alpha, flecks * 0.8))


def shadow(size=128):
    """The soft round shadow under a player or the ball."""
    y, x = np.mgrid[0:size, 0:size] / size * 2 - 1
    r = np.sqrt(x * x + y * y)
    return _rgba((0, 0, 0), np.clip(1 - r, 0, 1) ** 1.6 * 0.85)


def glow(size=128):
    """A light's halo: floodlights, particles, the ball's flash."""
    y, x = np.mgrid[0:size, 0:size] / size * 2 - 1
    r = np.sqrt(x * x + y * y)
    return _rgba((255, 255, 255), np.exp(-(r / 0.35) ** 2) + 0.25 * np.clip(1 - r, 0, 1) ** 2)


def flash(size=512):
    """The goal flash: rays of light out of a bright heart."""
    y, x = np.mgrid[0:size, 0:size] / size * 2 - 1
    r = np.sqrt(x * x + y * y)
    angle = np.arctan2(y, x)
    rays = 0.5 + 0.5 * np.cos(angle * 16) ** 8
    alpha = np.exp(-(r / 0.22) ** 2) + rays * np.clip(1 - r, 0, 1) ** 2 * 0.6
    return _rgba((255, 236, 170), alpha)


def confetti(rng, size=256):
    """Sixteen pieces on a 4 by 4 sheet: strips and squares in bright colours, some turned edge-on."""
    colours = [(255, 198, 41), (240, 60, 70), (60, 140, 255), (255, 255, 255), (70, 210, 120), (255, 120, 40)]
    cell = size // 4
    picture = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    for i in range(16):
        w = rng.uniform(0.25, 0.5) * cell
        h = rng.uniform(0.5, 0.9) * cell if i % 2 else w
        h *= rng.uniform(0.3, 1.0)  # Turned away: foreshortened.
        piece = Image.new("RGBA", (cell, cell), (0, 0, 0, 0))
        colour = colours[i % len(colours)]
        shade = Image.new("RGBA", (int(w), max(int(h), 2)), colour + (255,))
        piece.paste(shade, (int((cell - w) / 2), int((cell - h) / 2)))
        piece = piece.rotate(rng.uniform(0, 360), Image.BICUBIC)
        picture.alpha_composite(piece, ((i % 4) * cell, (i // 4) * cell))
    return picture


def build(names):
    rng = np.random.default_rng(11)
    makers = {f"dirt{k}": (lambda k=k: dirt(np.random.default_rng(100 + k))) for k in range(1, 5)}
    makers.update(shadow=shadow, glow=glow, flash=flash, confetti=lambda: confetti(rng))
    for name, maker in makers.items():
        if names and name not in names:
            continue
        save(maker(), f"textures/effects/{name}.png")
