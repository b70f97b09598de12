"""Shared drawing helpers: supersampled canvases, the theme's colours and the fonts."""
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

ASSETS = Path(__file__).resolve().parents[2] / "assets"
FONTS = ASSETS / "fonts"

# The interface theme; the widgets' theme and docs/art.md repeat these.
NAVY = (14, 30, 61)
NAVY_DEEP = (8, 19, 42)
NAVY_LIGHT = (30, 52, 96)
WHITE = (255, 255, 255)
ACCENT = (255, 198, 41)
GRASS = (46, 140, 62)
GRASS_LIGHT = (64, 166, 78)

SCALE = 4  # Drawing happens at four times the size, then shrinks: that is the anti-aliasing.


def font(size, bold=True):
    name = "RobotoCondensed-Bold.ttf" if bold else "RobotoCondensed-Regular.ttf"
    return ImageFont.truetype(str(FONTS / name), int(size))


class Canvas:
    """An RGBA picture drawn at SCALE times its size; coordinates are given in final pixels."""

    def __init__(self, width, height, background=(0, 0, 0, 0), opaque=False):
        """An opaque canvas blends what is drawn over what is there; a clear one replaces it, alpha and all."""
        self.size = (width, height)
        self.opaque = opaque
        self.image = Image.new("RGB" if opaque else "RGBA", (width * SCALE, height * SCALE), background[:3] if opaque else background)
        self.draw = ImageDraw.Draw(self.image, "RGBA")

    def _drawer(self, fill):
        """Where to draw `fill`: straight onto the picture, or, for a see-through colour on a clear canvas,
        onto a layer that is then laid over it (drawing alone would replace the alpha below)."""
        if self.opaque or fill is None or len(fill) < 4 or fill[3] == 255:
            return self.draw, None
        layer = Image.new("RGBA", self.image.size, (0, 0, 0, 0))
        return ImageDraw.Draw(layer), layer

    def _done(self, layer):
        if layer is not None:
            self.image.alpha_composite(layer)

    @staticmethod
    def _s(points):
        return [(x * SCALE, y * SCALE) for x, y in points]

    def polygon(self, points, fill):
        draw, layer = self._drawer(fill)
        draw.polygon(self._s(points), fill=fill)
        self._done(layer)

    def ellipse(self, box, fill=None, outline=None, width=0):
        x0, y0, x1, y1 = box
        draw, layer = self._drawer(fill or outline)
        draw.ellipse([x0 * SCALE, y0 * SCALE, x1 * SCALE, y1 * SCALE], fill=fill, outline=outline,
                     width=int(width * SCALE))
        self._done(layer)

    def circle(self, centre, radius, fill=None, outline=None, width=0):
        x, y = centre
        self.ellipse((x - radius, y - radius, x + radius, y + radius), fill, outline, width)

    def rounded(self, box, radius, fill=None, outline=None, width=0):
        x0, y0, x1, y1 = box
        draw, layer = self._drawer(fill or outline)
        draw.rounded_rectangle([x0 * SCALE, y0 * SCALE, x1 * SCALE, y1 * SCALE], radius * SCALE, fill=fill,
                               outline=outline, width=int(width * SCALE))
        self._done(layer)

    def line(self, points, fill, width, joint="curve"):
        draw, layer = self._drawer(fill)
        draw.line(self._s(points), fill=fill, width=int(width * SCALE), joint=joint)
        self._done(layer)

    def capsule(self, a, b, width, fill):
        """A thick line with round ends."""
        self.line([a, b], fill, width)
        for x, y in (a, b):
            self.circle((x, y), width / 2, fill)

    def arc(self, box, start, end, fill, width):
        x0, y0, x1, y1 = box
        draw, layer = self._drawer(fill)
        draw.arc([x0 * SCALE, y0 * SCALE, x1 * SCALE, y1 * SCALE], start, end, fill=fill, width=int(width * SCALE))
        self._done(layer)

    def text(self, centre, text, size, fill, bold=True, anchor="mm", stroke=0, stroke_fill=None):
        x, y = centre
        self.draw.text((x * SCALE, y * SCALE), text, font=font(size * SCALE, bold), fill=fill, anchor=anchor,
                       stroke_width=int(stroke * SCALE), stroke_fill=stroke_fill)

    def text_width(self, text, size, bold=True):
        return self.draw.textlength(text, font=font(size * SCALE, bold)) / SCALE

    def paste(self, layer):
        """Lays another canvas of the same size over this one."""
        if self.opaque:
            self.image.paste(layer.image, (0, 0), layer.image)
        else:
            self.image = Image.alpha_composite(self.image, layer.image)
        self.draw = ImageDraw.Draw(self.image, "RGBA")

    def result(self):
        return self.image.resize(self.size, Image.LANCZOS).convert("RGBA")


def layer_like(canvas):
    return Canvas(*canvas.size)


def shadow_of(canvas, blur, offset=(0, 0), opacity=0.5):
    """A soft drop shadow of everything drawn on `canvas`, as a new canvas."""
    alpha = canvas.image.getchannel("A").filter(ImageFilter.GaussianBlur(blur * SCALE))
    alpha = alpha.point(lambda a: int(a * opacity))
    shadow = Canvas(*canvas.size)
    black = Image.new("RGBA", canvas.image.size, (0, 0, 0, 255))
    black.putalpha(alpha)
    shadow.image.paste(black, (int(offset[0] * SCALE), int(offset[1] * SCALE)))
    shadow.draw = ImageDraw.Draw(shadow.image)
    return shadow


def gradient(width, height, top, bottom):
    """A vertical RGBA gradient picture at full scale."""
    t = np.linspace(0, 1, height * SCALE)[:, None, None]
    colours = (1 - t) * np.array(top + (255,))[None, None] + t * np.array(bottom + (255,))[None, None]
    return Image.fromarray(np.repeat(colours, width * SCALE, axis=1).astype(np.uint8), "RGBA")


def save(image, relative):
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, optimize=True)
    return path


def star_points(centre, outer, inner, points=5, rotation=-90):
    cx, cy = centre
    result = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = np.radians(rotation + i * 180 / points)
        result.append((cx + radius * np.cos(angle), cy + radius * np.sin(angle)))
    return result


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))
