"""The stadium's pictures: the pitch markings, the grass, the crowd, the boards, the skies and the lamps."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from lib import ASSETS

from . import layout as L

FONT = ASSETS / "fonts" / "RobotoCondensed-Bold.ttf"


def save(image, name):
    path = ASSETS / "textures" / "stadium" / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, optimize=True)


def markings(pixels_per_metre=37.6, oversample=3):
    """Red: line coverage; green: the mown area where stripes show. Rows run from z0 (top) to z1."""
    x0, z0, x1, z1 = L.MARKINGS
    width = int(round((x1 - x0) * pixels_per_metre / 8)) * 8
    height = int(round((z1 - z0) * pixels_per_metre / 8)) * 8
    s = oversample
    scale_x, scale_z = width * s / (x1 - x0), height * s / (z1 - z0)

    def p(x, z):
        return ((x - x0) * scale_x, (z - z0) * scale_z)

    lines = Image.new("L", (width * s, height * s), 0)
    draw = ImageDraw.Draw(lines)
    w = L.LINE * scale_x

    def segment(a, b):
        draw.line([p(*a), p(*b)], fill=255, width=max(1, int(round(w))))

    def arc(centre, radius, start, end, steps=96):
        points = [p(centre[0] + radius * np.cos(t), centre[1] + radius * np.sin(t))
                  for t in np.linspace(np.radians(start), np.radians(end), steps)]
        draw.line(points, fill=255, width=max(1, int(round(w))), joint="curve")

    def spot(centre, radius=0.18):
        cx, cz = p(*centre)
        r = radius * scale_x
        draw.ellipse([cx - r, cz - r, cx + r, cz + r], fill=255)

    h = L.LINE / 2
    length, width_m = L.LENGTH, L.WIDTH
    for a, b in (((h, h), (length - h, h)), ((length - h, h), (length - h, width_m - h)),
                 ((length - h, width_m - h), (h, width_m - h)), ((h, width_m - h), (h, h)),
                 ((length / 2, h), (length / 2, width_m - h))):
        segment(a, b)
    arc((length / 2, width_m / 2), L.CENTRE_RADIUS, 0, 360, 180)
    spot((length / 2, width_m / 2))
    for x, facing in L.goal_lines():
        for depth, span in ((L.BOX_DEPTH, L.BOX_WIDTH), (L.SIX_DEPTH, L.SIX_WIDTH)):
            zl, zr = width_m / 2 - span / 2, width_m / 2 + span / 2
            xd = x + facing * depth
            segment((x, zl), (xd, zl))
            segment((xd, zl), (xd, zr))
            segment((xd, zr), (x, zr))
        spot((x + facing * L.PENALTY_SPOT, width_m / 2))
        # The arc outside the box: the part of the circle round the spot beyond the box's edge.
        reach = L.BOX_DEPTH - L.PENALTY_SPOT
        half = np.degrees(np.arccos(reach / L.ARC_RADIUS))
        centre = (x + facing * L.PENALTY_SPOT, width_m / 2)
        start = 0 if facing > 0 else 180
        arc(centre, L.ARC_RADIUS, start - half, start + half, 48)
    for cx, cz, start in ((0, 0, 0), (length, 0, 90), (length, width_m, 180), (0, width_m, 270)):
        arc((cx, cz), L.CORNER_RADIUS, start, start + 90, 24)

    lines = lines.resize((width, height), Image.LANCZOS)
    mown = Image.new("L", (width, height), 0)
    mx0, mz0, mx1, mz1 = L.MOWN
    ImageDraw.Draw(mown).rectangle([(mx0 - x0) * width / (x1 - x0), (mz0 - z0) * height / (z1 - z0),
                                    (mx1 - x0) * width / (x1 - x0), (mz1 - z0) * height / (z1 - z0)], fill=255)
    mown = mown.filter(ImageFilter.GaussianBlur(pixels_per_metre * 0.6))
    zero = Image.new("L", (width, height), 0)
    return Image.merge("RGB", (lines, mown, zero))


def grass(size=512, seed=3):
    """Tiling grass detail at one repeat per 2 m: fine blades over soft clumps, in linear-ish greens."""
    rng = np.random.default_rng(seed)

    def tiled_noise(scale):
        n = rng.random((size // scale, size // scale))
        spectrum = np.fft.fft2(n)
        picture = np.real(np.fft.ifft2(spectrum))  # Periodic by construction.
        picture = np.kron(picture, np.ones((scale, scale)))
        return (picture - picture.min()) / (np.ptp(picture) + 1e-9)

    def blur_wrap(a, sigma):
        k = np.fft.fftfreq(size)
        gauss = np.exp(-2 * (np.pi * sigma) ** 2 * (k[:, None] ** 2 + k[None, :] ** 2))
        return np.real(np.fft.ifft2(np.fft.fft2(a) * gauss))

    clumps = blur_wrap(rng.random((size, size)), 10)
    clumps = (clumps - clumps.min()) / np.ptp(clumps)
    blades = blur_wrap(rng.random((size, size)), 0.8)
    blades = (blades - blades.min()) / np.ptp(blades)
    streak = blur_wrap(rng.random((size, size)) * np.ones((1, size)), 1.5)
    value = 0.55 * clumps + 0.35 * blades + 0.1 * (streak - streak.min()) / np.ptp(streak)
    base = np.array([52, 128, 46], float)
    light = np.array([92, 170, 70], float)
    colour = base[None, None] + (light - base)[None, None] * value[..., None]
    return Image.fromarray(np.clip(colour, 0, 255).astype(np.uint8), "RGB")


# Supporters' colours, one palette to a row of the crowd picture; the last is a crowd in plain clothes.
CROWD_PALETTES = [
    [(200, 30, 45), (240, 240, 240)], [(30, 80, 190), (240, 240, 240)], [(255, 200, 30), (20, 35, 80)],
    [(40, 150, 70), (235, 235, 235)], [(90, 170, 230), (20, 30, 70)], [(230, 110, 30), (25, 25, 30)],
    [(120, 25, 45), (120, 180, 230)], [(70, 72, 80), (120, 118, 125), (30, 40, 70), (150, 135, 110)],
]
CROWD_CELLS = 8          # cards across the picture, each a group of four people
CROWD_CARD = (2.2, 1.1)  # metres a card covers on the stands, and so a cell of the picture
_PLAIN = [(45, 45, 52), (95, 95, 105), (28, 36, 60), (140, 128, 105), (200, 200, 205)]
_SKINS = [(238, 196, 170), (210, 160, 125), (165, 112, 80), (110, 74, 52), (240, 210, 190)]
_HAIRS = [(30, 22, 18), (60, 40, 25), (120, 80, 40), (200, 170, 110), (15, 12, 10), (140, 140, 140)]


def _supporter(draw, rng, x, base, metre, colours, shade):
    """One person from the waist up, in a supporter's colours most of the time; some hold up an arm or a scarf."""
    def tone(colour):
        return tuple(int(c * shade) for c in colour) + (255,)

    pick = rng.random()
    if len(colours) == 2 and pick < 0.86:  # a club's first colour outnumbers its second
        shirt = colours[0] if pick < 0.58 else colours[1]
    elif len(colours) > 2 or pick < 0.86:
        shirt = colours[rng.integers(len(colours))]
    else:
        shirt = _PLAIN[rng.integers(len(_PLAIN))]
    skin, hair = _SKINS[rng.integers(len(_SKINS))], _HAIRS[rng.integers(len(_HAIRS))]
    half, body = metre * rng.uniform(0.19, 0.23), metre * rng.uniform(0.5, 0.58)
    head = metre * rng.uniform(0.095, 0.11)
    top = base - body
    draw.rounded_rectangle([x - half, top, x + half, base], radius=half * 0.7, fill=tone(shirt))
    hy = top - head * 0.85
    draw.ellipse([x - head, hy - head, x + head, hy + head], fill=tone(skin))
    draw.chord([x - head, hy - head * 1.1, x + head, hy + head * 0.5], 180, 360, fill=tone(hair))
    gesture = rng.random()
    if gesture < 0.12:  # a scarf held up over the head, in the two colours
        y = hy - head * 2.2
        for i in range(6):
            x0 = x - half * 1.3 + i * half * 2.6 / 6
            draw.rectangle([x0, y, x0 + half * 2.6 / 6, y + head * 0.7], fill=tone(colours[i % len(colours)]))
        for side in (-1, 1):
            draw.line([(x + side * half * 0.8, top + body * 0.2), (x + side * half * 1.3, y + head * 0.3)],
                      fill=tone(skin), width=max(1, int(metre * 0.05)))
    elif gesture < 0.3:  # an arm up
        side = rng.choice([-1, 1])
        draw.line([(x + side * half * 0.8, top + body * 0.2), (x + side * half * 1.4, hy - head * 2.0)],
                  fill=tone(shirt), width=max(1, int(metre * 0.07)))


def crowd(cell=128, seed=7):
    """Cards of four supporters, a row of cards for each palette of CROWD_PALETTES; the stands pick a row for
    each patch of seats and any card of it at random. Each card stays inside its cell, so cards bob apart."""
    rng = np.random.default_rng(seed)
    s = 3
    metre = cell * s / CROWD_CARD[0]
    cell_w, cell_h = cell * s, int(round(CROWD_CARD[1] * metre))
    picture = Image.new("RGBA", (CROWD_CELLS * cell_w, len(CROWD_PALETTES) * cell_h), (0, 0, 0, 0))
    for row, colours in enumerate(CROWD_PALETTES):
        for column in range(CROWD_CELLS):
            card = Image.new("RGBA", (cell_w, cell_h), (0, 0, 0, 0))
            draw = ImageDraw.Draw(card)
            for k in range(3):  # the row behind, darker, between the heads of the front row
                _supporter(draw, rng, (k + 1 + rng.uniform(-0.1, 0.1)) * 0.55 * metre, cell_h * 0.74, metre,
                           colours, 0.62)
            for k in range(4):
                _supporter(draw, rng, (k + 0.5 + rng.uniform(-0.08, 0.08)) * 0.55 * metre, cell_h, metre,
                           colours, 1.0)
            picture.paste(card, (column * cell_w, row * cell_h))
    return picture.resize((picture.width // s, picture.height // s), Image.LANCZOS)


SPONSORS = [("VELTRA", (14, 30, 61), (255, 255, 255)), ("NORDIKA", (200, 30, 45), (255, 255, 255)),
            ("Brightwell", (255, 198, 41), (14, 30, 61)), ("KESTREL AIR", (30, 110, 200), (255, 255, 255)),
            ("ORRIN", (20, 20, 26), (120, 220, 60)), ("Halden Bank", (240, 240, 240), (14, 30, 61)),
            ("ZUMA COLA", (220, 40, 40), (255, 230, 120)), ("PEREGRINE", (40, 140, 80), (255, 255, 255))]


def boards(width=4096, height=128):
    """One repeat of the boards: four invented sponsors, 6 m each; the second row of four is the alternate set
    the texture looper swaps to (upper half, lower half)."""
    picture = Image.new("RGB", (width, height * 2), (0, 0, 0))
    draw = ImageDraw.Draw(picture)
    cell = width // 4
    for i, (name, back, ink) in enumerate(SPONSORS):
        col, row = i % 4, i // 4
        x0, y0 = col * cell, row * height
        draw.rectangle([x0, y0, x0 + cell, y0 + height], fill=back)
        draw.rectangle([x0, y0, x0 + cell, y0 + 6], fill=tuple(min(255, c + 40) for c in back))
        size = 84
        font = ImageFont.truetype(str(FONT), size)
        while draw.textlength(name, font=font) > cell * 0.8:
            size -= 4
            font = ImageFont.truetype(str(FONT), size)
        draw.text((x0 + cell / 2, y0 + height / 2 + 4), name, font=font, fill=ink, anchor="mm")
    return picture


def boards_alternate():
    """The boards with their halves swapped, so the slideshow shows the alternate sponsors in the same place."""
    picture = boards()
    width, height = picture.size
    swapped = Image.new("RGB", picture.size)
    swapped.paste(picture.crop((0, height // 2, width, height)), (0, 0))
    swapped.paste(picture.crop((0, 0, width, height // 2)), (0, height // 2))
    return swapped


def sky(kind, width=2048, height=1024, seed=5):
    """An equirectangular sky; the lower half is the haze below the horizon (never seen past the stands)."""
    rng = np.random.default_rng(seed)
    v = (np.arange(height) + 0.5) / height
    u = (np.arange(width) + 0.5) / width
    elevation = (0.5 - v) * np.pi  # +90 at the top row.
    e = np.clip(elevation, 0, None)[:, None] * np.ones((1, width))
    azimuth = 2 * np.pi * u[None, :] * np.ones((height, 1))
    presets = {
        "morning": ((0.35, 0.55, 0.85), (0.95, 0.8, 0.65), np.radians(12), np.radians(60), (1.0, 0.85, 0.6)),
        "afternoon": ((0.16, 0.38, 0.8), (0.7, 0.82, 0.95), np.radians(48), np.radians(200), (1.0, 0.97, 0.9)),
        "night": ((0.01, 0.015, 0.04), (0.06, 0.08, 0.16), np.radians(-20), 0.0, (0.0, 0.0, 0.0)),
    }
    zenith, horizon, sun_elevation, sun_azimuth, sun_colour = presets[kind]
    t = np.clip(e / (np.pi / 2), 0, 1) ** 0.45
    colour = (1 - t)[..., None] * np.array(horizon) + t[..., None] * np.array(zenith)
    if kind != "night":
        sx = np.cos(sun_elevation) * np.sin(sun_azimuth)
        sy = np.sin(sun_elevation)
        sz = np.cos(sun_elevation) * np.cos(sun_azimuth)
        dx, dy, dz = np.cos(e) * np.sin(azimuth), np.sin(e), np.cos(e) * np.cos(azimuth)
        cos_angle = np.clip(dx * sx + dy * sy + dz * sz, -1, 1)
        # Only a wide warmth toward the sun's side: the disc and its glow are the sky shader's, drawn where
        # the light really comes from.
        colour = colour + (np.exp((cos_angle - 1) * 3) * 0.12)[..., None] * np.array(sun_colour)
        # Clouds: soft, wide, fewer toward the zenith.
        clouds = np.zeros((height // 4, width // 4))
        for octave in range(5):
            n = rng.random((4 * 2 ** octave, 8 * 2 ** octave))
            clouds += np.array(Image.fromarray((n * 255).astype(np.uint8)).resize(
                (width // 4, height // 4), Image.BICUBIC), dtype=float) / 255 / 2 ** octave
        clouds = np.array(Image.fromarray((np.clip(clouds / 2, 0, 1) * 255).astype(np.uint8)).resize(
            (width, height), Image.BICUBIC), dtype=float) / 255
        cover = np.clip((clouds - 0.52) * 4, 0, 1) * np.clip(1 - e / 1.2, 0, 1) * (e > 0)
        cloud_colour = np.array(sun_colour) * (0.95 if kind == "afternoon" else 0.9)
        colour = colour * (1 - cover[..., None] * 0.85) + cover[..., None] * cloud_colour
    else:
        stars = (rng.random((height, width)) > 0.9993) * rng.uniform(0.25, 0.8, (height, width)) * (e > 0.15)
        colour = colour + stars[..., None] * np.array([0.9, 0.9, 1.0])
        # The city's glow at the horizon.
        colour = colour + np.exp(-e / 0.08)[..., None] * np.array([0.1, 0.07, 0.05])
    below = elevation < 0
    colour[below] = np.array(horizon) * 0.6
    srgb = np.where(colour <= 0.0031308, colour * 12.92, 1.055 * np.power(np.clip(colour, 0, 1), 1 / 2.4) - 0.055)
    return Image.fromarray(np.round(np.clip(srgb, 0, 1) * 255).astype(np.uint8), "RGB")


def concrete(size=256, seed=9):
    rng = np.random.default_rng(seed)
    n = np.array(Image.fromarray((rng.random((size, size)) * 255).astype(np.uint8)).filter(
        ImageFilter.GaussianBlur(1.5)), dtype=float) / 255
    value = 150 + (n - 0.5) * 50
    return Image.fromarray(np.dstack([value, value * 0.98, value * 0.95]).clip(0, 255).astype(np.uint8), "RGB")


def boxes(width=512, height=160):
    """The back wall over the last row: a band of hospitality boxes, dark glass between white mullions, with
    a lit strip along the top and a concrete parapet below. One repeat covers 8 m of wall, 5 m high."""
    picture = Image.new("RGB", (width, height), (200, 204, 210))
    draw = ImageDraw.Draw(picture)
    draw.rectangle([0, 0, width, height * 0.12], fill=(235, 238, 242))
    draw.rectangle([0, height * 0.12, width, height * 0.16], fill=(255, 246, 214))
    glass_top, glass_bottom = height * 0.22, height * 0.72
    panes = 4
    for k in range(panes):
        x0 = k * width / panes + 6
        x1 = (k + 1) * width / panes - 6
        for y in range(int(glass_top), int(glass_bottom)):
            t = (y - glass_top) / (glass_bottom - glass_top)
            shade = (int(28 + 40 * (1 - t)), int(44 + 50 * (1 - t)), int(70 + 60 * (1 - t)))
            draw.line([(x0, y), (x1, y)], fill=shade)
        # A pale reflection across each pane.
        draw.polygon([(x0 + 20, glass_bottom), (x0 + 60, glass_top), (x0 + 80, glass_top), (x0 + 40, glass_bottom)],
                     fill=(70, 92, 122))
    draw.rectangle([0, glass_bottom, width, height * 0.78], fill=(150, 154, 160))
    draw.rectangle([0, height * 0.78, width, height], fill=(18, 36, 78))
    return picture


def roof(size=256):
    """The roof's sheeting seen from below: ribbed panels across one 6 m bay, a steel beam at its edge."""
    v = np.arange(size)[:, None] * np.ones((1, size))
    u = np.ones((size, 1)) * np.arange(size)[None, :]
    ribs = 0.5 + 0.5 * np.cos(u / size * 2 * np.pi * 12)
    value = 120 + 18 * ribs + 8 * (v / size)
    beam = (u < size * 0.07) | (u > size * 0.97)
    value = np.where(beam, 62, value)
    flange = (u >= size * 0.07) & (u < size * 0.09)
    value = np.where(flange, 95, value)
    return Image.fromarray(np.dstack([value, value * 1.02, value * 1.08]).clip(0, 255).astype(np.uint8), "RGB")


def seats(size=256):
    """Rows of seats in the club's blue, for the stand's risers and empty treads."""
    picture = Image.new("RGB", (size, size), (20, 40, 90))
    draw = ImageDraw.Draw(picture)
    for k in range(8):
        x = k * size / 8
        draw.rounded_rectangle([x + 3, size * 0.25, x + size / 8 - 3, size * 0.9], radius=6, fill=(30, 60, 140))
        draw.rectangle([x + 3, size * 0.6, x + size / 8 - 3, size * 0.7], fill=(22, 46, 110))
    return picture


def lamps(width=256, height=128):
    """A floodlight head: a grid of bright lamps in a dark frame."""
    picture = Image.new("RGB", (width, height), (25, 28, 34))
    draw = ImageDraw.Draw(picture)
    for row in range(3):
        for col in range(6):
            cx, cy = (col + 0.5) * width / 6, (row + 0.5) * height / 3
            draw.ellipse([cx - 16, cy - 16, cx + 16, cy + 16], fill=(255, 250, 230))
    return picture


def build():
    save(markings(), "markings_mask")
    save(grass(), "grass")
    save(crowd(), "crowd")
    save(boards(), "boards")
    save(boards_alternate(), "boards_alternate")
    for kind in ("morning", "afternoon", "night"):
        save(sky(kind), f"sky_{kind}")
    save(concrete(), "concrete")
    save(seats(), "seats")
    save(boxes(), "boxes")
    save(roof(), "roof")
    save(lamps(), "lamps")
