"""Interface pieces, white so the theme can tint them: sliced panels, pills, rings, bars, the on-screen stick.

Slice borders (the part that does not stretch) are in PIECES; the interface's theme uses the same widths.
"""
from .canvas import Canvas, save

W = (255, 255, 255, 255)


def rounded(size, radius, outline=0):
    canvas = Canvas(size, size)
    if outline:
        canvas.rounded((0, 0, size, size), radius, outline=W, width=outline)
    else:
        canvas.rounded((0, 0, size, size), radius, fill=W)
    return canvas.result()


def circle(size, ring=0):
    canvas = Canvas(size, size)
    if ring:
        canvas.circle((size / 2, size / 2), size / 2 - 0.5, outline=W, width=ring)
    else:
        canvas.circle((size / 2, size / 2), size / 2 - 0.5, fill=W)
    return canvas.result()


def stick_base(size=256):
    """The stick's well: a faint disc, a ring, and four small direction marks."""
    canvas = Canvas(size, size)
    c = size / 2
    canvas.circle((c, c), c - 2, fill=(255, 255, 255, 60))
    canvas.circle((c, c), c - 4, outline=(255, 255, 255, 200), width=5)
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        tip = (c + dx * (c - 18), c + dy * (c - 18))
        side = (-dy, dx)
        base = (c + dx * (c - 36), c + dy * (c - 36))
        canvas.polygon([tip, (base[0] + side[0] * 12, base[1] + side[1] * 12),
                        (base[0] - side[0] * 12, base[1] - side[1] * 12)], (255, 255, 255, 200))
    return canvas.result()


def stick_knob(size=128):
    canvas = Canvas(size, size)
    c = size / 2
    canvas.circle((c, c + 3), c - 4, fill=(0, 0, 0, 70))
    canvas.circle((c, c), c - 6, fill=W)
    canvas.circle((c, c), c - 20, outline=(200, 205, 215, 255), width=3)
    return canvas.result()


def gradient_bar(width=256, height=16):
    """A strip that fades from solid to clear, for the broadcast graphics' edges."""
    canvas = Canvas(width, height)
    for x in range(width):
        canvas.line([(x, 0), (x, height)], (255, 255, 255, int(255 * (1 - x / width) ** 1.5)), 1.2)
    return canvas.result()


PIECES = {
    "panel": (lambda: rounded(64, 14), 16),
    "panel_outline": (lambda: rounded(64, 14, 3), 16),
    "button": (lambda: rounded(64, 24), 26),
    "pill": (lambda: rounded(64, 32), 32),
    "square": (lambda: rounded(32, 3), 4),
    "circle": (lambda: circle(128), 0),
    "ring": (lambda: circle(128, 6), 0),
    "stick_base": (stick_base, 0),
    "stick_knob": (stick_knob, 0),
    "fade": (gradient_bar, 0),
}


def build(names):
    for name, (maker, _) in PIECES.items():
        if names and name not in names:
            continue
        save(maker(), f"textures/ui/{name}.png")
