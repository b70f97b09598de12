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
    """Grey: line coverage (the game reads it as coverage, in alpha). Rows run from z0 (top) to z1."""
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

    # One channel, which the game keeps at a byte a pixel; the mown area is worked out by the grass shader
    # from L.MOWN and MOWN_SOFTNESS.
    return lines.resize((width, height), Image.LANCZOS)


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


def _shaded(layer, metre, shade):
    """Rounds a flat figure: darker toward its outline and its feet, lighter across the shoulders."""
    a = np.asarray(layer, float) / 255.0
    alpha = a[..., 3]
    inner = np.asarray(layer.getchannel("A").filter(ImageFilter.GaussianBlur(metre * 0.035)), float) / 255.0
    rim = 0.78 + 0.22 * np.clip((inner - 0.5) * 2.2, 0, 1)
    rows = np.arange(alpha.shape[0], dtype=float)[:, None]
    covered = np.nonzero(alpha.max(axis=1) > 0.5)[0]
    top = covered.min() if len(covered) else 0
    fall = 1.06 - 0.3 * np.clip((rows - top) / (metre * 0.8), 0, 1)
    a[..., :3] *= (rim * fall * shade)[..., None]
    return Image.fromarray(np.clip(a * 255, 0, 255).astype(np.uint8), "RGBA")


def _outline(layer, metre):
    """A dark edge a couple of centimetres wide, so people who overlap stay apart."""
    edge = layer.getchannel("A").filter(ImageFilter.MaxFilter(max(3, int(metre * 0.008) * 2 + 1)))
    out = Image.new("RGBA", layer.size, (28, 24, 30, 0))
    out.putalpha(edge.point(lambda v: int(v * 0.6)))
    return out


def _head(draw, rng, x, hy, metre, skin, hair, colours, cheering):
    """A head with hair or a hat, eyes and, when cheering, an open mouth."""
    w, h = metre * rng.uniform(0.078, 0.088), metre * rng.uniform(0.1, 0.11)
    style = rng.random()
    if style < 0.18:  # long hair, falling behind the head to the shoulders
        draw.rounded_rectangle([x - w * 1.12, hy - h * 1.05, x + w * 1.12, hy + h * 1.45], radius=w, fill=hair)
    elif style < 0.26:  # curls standing out round the head
        draw.ellipse([x - w * 1.3, hy - h * 1.3, x + w * 1.3, hy + h * 0.9], fill=hair)
    draw.ellipse([x - w, hy - h, x + w, hy + h], fill=skin)
    if 0.26 <= style < 0.8:  # short hair over the crown
        draw.chord([x - w * 1.04, hy - h * 1.08, x + w * 1.04, hy + h * 0.45], 180, 360, fill=hair)
    elif style >= 0.9:  # a woolly hat in the club's colours
        draw.chord([x - w * 1.08, hy - h * 1.15, x + w * 1.08, hy + h * 0.3], 180, 360, fill=colours[0])
        draw.rectangle([x - w * 1.08, hy - h * 0.42, x + w * 1.08, hy - h * 0.2], fill=colours[-1])
    eye = metre * 0.011
    for side in (-1, 1):
        ex, ey = x + side * w * 0.42, hy + h * 0.02
        draw.ellipse([ex - eye, ey - eye, ex + eye, ey + eye], fill=(30, 22, 20, 255))
    if cheering:
        draw.ellipse([x - w * 0.3, hy + h * 0.42, x + w * 0.3, hy + h * 0.78], fill=(70, 25, 25, 255))
    else:
        draw.line([(x - w * 0.28, hy + h * 0.55), (x + w * 0.28, hy + h * 0.55)], fill=(120, 60, 55, 255),
                  width=max(1, int(metre * 0.008)))


def _supporter(card, rng, x, base, metre, colours, shade):
    """One person from the waist up: shoulders, arms, a neck and a face, in a supporter's colours most of the time,
    sometimes in a striped shirt or a scarf; some raise an arm, both arms, a scarf, or clap."""
    def tone(colour):
        return tuple(int(c) for c in colour) + (255,)

    pick = rng.random()
    if len(colours) == 2 and pick < 0.86:  # a club's first colour outnumbers its second
        shirt, trim = (colours[0], colours[1]) if pick < 0.58 else (colours[1], colours[0])
    elif len(colours) > 2 or pick < 0.86:
        shirt = colours[rng.integers(len(colours))]
        trim = _PLAIN[rng.integers(len(_PLAIN))]
    else:
        shirt, trim = _PLAIN[rng.integers(len(_PLAIN))], _PLAIN[rng.integers(len(_PLAIN))]
    shirt, trim = tone(shirt), tone(trim)
    skin, hair = tone(_SKINS[rng.integers(len(_SKINS))]), tone(_HAIRS[rng.integers(len(_HAIRS))])
    sleeve = tuple(int(c * 0.8) for c in shirt[:3]) + (255,)
    layer = Image.new("RGBA", card.size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(layer)
    half = metre * rng.uniform(0.2, 0.235)  # half the shoulders' width
    top = base - metre * rng.uniform(0.5, 0.58)  # the shoulders' line
    neck, head_h = metre * 0.045, metre * 0.105
    hy = top - metre * 0.035 - head_h
    gesture = rng.random()
    arm = max(2, int(metre * 0.075))

    def raised(side, reach):
        sx, sy = x + side * half * 0.8, top + metre * 0.06
        hx, hand_y = x + side * half * reach, hy - head_h * 1.9
        draw.line([(sx, sy), (hx, hand_y)], fill=sleeve, width=arm)
        draw.ellipse([hx - arm * 0.6, hand_y - arm * 0.6, hx + arm * 0.6, hand_y + arm * 0.6], fill=skin)
        return hx, hand_y

    # Arms hang beside the body, a shade darker than the shirt, so the shoulders read.
    draw.rounded_rectangle([x - half, top, x + half, base + metre * 0.1], radius=half * 0.42, fill=sleeve)
    draw.rounded_rectangle([x - half * 0.74, top + metre * 0.015, x + half * 0.74, base + metre * 0.1],
                           radius=half * 0.3, fill=shirt)
    style = rng.random()
    if style < 0.12:  # a striped shirt in the club's two colours
        for i in (-1, 0, 1):
            cx = x + i * half * 0.46
            draw.rectangle([cx - half * 0.12, top + metre * 0.03, cx + half * 0.12, base + metre * 0.1], fill=trim)
    elif style < 0.22:  # a band across the chest
        draw.rectangle([x - half * 0.74, top + metre * 0.13, x + half * 0.74, top + metre * 0.21], fill=trim)
    draw.rectangle([x - neck, hy + head_h * 0.6, x + neck, top + metre * 0.03], fill=skin)
    draw.chord([x - neck * 1.9, top - metre * 0.02, x + neck * 1.9, top + metre * 0.07], 0, 180, fill=trim)  # collar
    if 0.22 <= style < 0.36:  # a scarf round the neck, its ends hanging down the chest
        draw.rounded_rectangle([x - half * 0.62, top - metre * 0.005, x + half * 0.62, top + metre * 0.05],
                               radius=metre * 0.02, fill=trim)
        for end in (-0.34, 0.12):  # both ends, crossed a little off the middle
            draw.rectangle([x + half * end, top + metre * 0.03, x + half * (end + 0.2), top + metre * 0.24],
                           fill=trim)
    if gesture < 0.1:  # a scarf held up over the head, in the two colours
        left, right = raised(-1, 1.35), raised(1, 1.35)
        y = left[1] - metre * 0.01
        n = 7
        for i in range(n):
            x0 = left[0] + (right[0] - left[0]) * i / n
            draw.rectangle([x0, y - metre * 0.035, left[0] + (right[0] - left[0]) * (i + 1) / n, y + metre * 0.035],
                           fill=tone(colours[i % len(colours)]))
    elif gesture < 0.22:  # both arms up
        raised(-1, 1.6), raised(1, 1.6)
    elif gesture < 0.36:  # one arm up
        raised(rng.choice([-1, 1]), 1.3)
    elif gesture < 0.5:  # clapping in front of the chest
        cy = top + metre * 0.16
        for side in (-1, 1):
            draw.line([(x + side * half * 0.85, top + metre * 0.12), (x + side * metre * 0.02, cy)], fill=sleeve,
                      width=arm)
        draw.ellipse([x - arm, cy - arm * 0.8, x + arm, cy + arm * 0.8], fill=skin)
    _head(draw, rng, x, hy, metre, skin, hair, [tone(c) for c in colours], gesture < 0.36)
    shaded = _shaded(layer, metre, shade)
    card.alpha_composite(_outline(shaded, metre))
    card.alpha_composite(shaded)


def crowd(cell=256, seed=7):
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
            for k in range(3):  # the row behind, darker, between the heads of the front row
                _supporter(card, rng, (k + 1 + rng.uniform(-0.1, 0.1)) * 0.55 * metre, cell_h * 0.74, metre,
                           colours, 0.62)
            for k in range(4):
                _supporter(card, rng, (k + 0.5 + rng.uniform(-0.08, 0.08)) * 0.55 * metre, cell_h, metre,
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


PICTURES = {"markings_mask": markings, "grass": grass, "crowd": crowd, "boards": boards,
            "boards_alternate": boards_alternate, **{f"sky_{kind}": (lambda k: lambda: sky(k))(kind)
                                                     for kind in ("morning", "afternoon", "night")},
            "concrete": concrete, "seats": seats, "boxes": boxes, "roof": roof, "lamps": lamps}


def build(names=None):
    """Draws the pictures named, or all of them."""
    for name, draw in PICTURES.items():
        if not names or name in names:
            save(draw(), name)
