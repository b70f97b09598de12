"""Club crests: a shield or roundel per club in its home colours, 512 x 512 PNG with alpha.

Each club file in assets/Database/ names its crest picture and its home kit colours; the look of each
crest (outline, field, emblem, year) is chosen in LOOKS below, and a club missing there gets one derived
from its name. Drawn at four times the size and scaled down, so edges are smooth.
"""
import json
import math
import zlib
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from lib import ASSETS

SIZE = 512
SCALE = 4
S = SIZE * SCALE
FONT_PATHS = [ASSETS / "fonts" / "RobotoCondensed-Bold.ttf",
              Path("/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf")]

# outline, field division, emblem, year founded
LOOKS = {
    "valmora_athletic": ("heater", "stripes", "star", 1891),
    "stormhaven_city": ("roundel", "plain", "bolt", 1904),
    "port_calder": ("heater", "hoops", "anchor", 1887),
    "redmarsh_united": ("swiss", "halves", "rose", 1899),
    "ashbury_wanderers": ("heater", "quarters", "tree", 1878),
    "kelton_rangers": ("roundel", "saltire", "star", 1912),
    "brightwater_albion": ("swiss", "plain", "waves", 1902),
    "norvale_town": ("heater", "plain", "crown", 1884),
    "saltmere_harriers": ("roundel", "halves", "bird", 1921),
    "eastmoor_rovers": ("heater", "hoops", "diamond", 1896),
    "lindenhall": ("swiss", "plain", "leaf", 1930),
    "corvan_dynamo": ("roundel", "sash", "gear", 1948),
    "irongate_athletic": ("heater", "plain", "gate", 1889),
    "westerly_mariners": ("roundel", "plain", "ship", 1907),
    "falkmoor_vale": ("swiss", "plain", "peaks", 1919),
    "sunridge_olympic": ("roundel", "halves", "sun", 1926),
    "thornfield_sporting": ("heater", "quarters", "chevrons", 1911),
    "emberton_forge": ("swiss", "halves", "flame", 1895),
}
# Words that say what kind of club it is; the crest names the place instead.
GENERIC = {"Port", "City", "Town", "United", "Athletic", "FC", "Rovers", "Rangers", "Albion", "Wanderers", "Harriers",
           "Dynamo", "Mariners", "Vale", "Olympic", "Sporting", "Forge"}
OUTLINES = ["heater", "roundel", "swiss"]
DIVISIONS = ["plain", "stripes", "hoops", "halves", "quarters", "sash", "saltire"]
EMBLEMS = ["star", "bolt", "anchor", "rose", "tree", "waves", "crown", "bird", "diamond", "leaf", "gear", "gate",
           "ship", "peaks", "sun", "chevrons", "flame"]


def font(size):
    for path in FONT_PATHS:
        if path.exists():
            return ImageFont.truetype(str(path), size)
    raise SystemExit("crests need Roboto Condensed Bold (Debian: fonts-roboto-unhinted)")


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def luminance(rgb):
    return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2]


def shade(rgb, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in rgb)


def mix(a, b, t):
    return tuple(int(x + (y - x) * t) for x, y in zip(a, b))


# Shapes are built in unit space: x and y from -1 to 1 across the picture, y down.
def px(points):
    return [((x + 1) * S / 2, (y + 1) * S / 2) for x, y in points]


def bezier(p0, p1, p2, n=40):
    t = np.linspace(0, 1, n)[:, None]
    pts = (1 - t) ** 2 * np.array(p0) + 2 * (1 - t) * t * np.array(p1) + t ** 2 * np.array(p2)
    return [tuple(p) for p in pts]


def outline(kind, inset=0.0):
    """The crest's silhouette, shrunk by `inset` for the inner rings."""
    if kind == "roundel":
        r = 0.92 - inset
        return [(r * math.cos(a), r * math.sin(a)) for a in np.linspace(0, 2 * math.pi, 240, endpoint=False)]
    if kind == "heater":
        w, top, side = 0.80 - inset, -0.86 + inset, 0.05
        right = bezier((w, side), (w, 0.62 - inset * 0.5), (0, 0.94 - inset * 2.1))
        left = [(-x, y) for x, y in reversed(right)]
        notch = [(-w, top), (-w * 0.35, top), (0, top + 0.06), (w * 0.35, top), (w, top)]
        return notch + right + left
    # swiss: a flat-topped shield with an ogee foot
    w, top = 0.80 - inset, -0.84 + inset
    right = bezier((w, 0.25), (w, 0.70 - inset), (0.12, 0.76 - inset * 0.8), 30) + \
        bezier((0.12, 0.76 - inset * 0.8), (0.02, 0.80 - inset), (0, 0.93 - inset * 2.1), 12)
    left = [(-x, y) for x, y in reversed(right)]
    corner = [(-w + 0.08, top), (w - 0.08, top), (w, top + 0.08)]
    return [(-w, top + 0.08)] + corner + right + left


def mask_of(points):
    img = Image.new("L", (S, S), 0)
    ImageDraw.Draw(img).polygon(px(points), fill=255)
    return img


def field(kind, division, c1, c2):
    img = Image.new("RGB", (S, S), c1)
    d = ImageDraw.Draw(img)
    if division == "stripes":
        for i in range(-6, 7, 2):
            x0 = i * S / 14 + S / 2
            d.rectangle([x0, 0, x0 + S / 14, S], fill=c2)
    elif division == "hoops":
        for i in range(-6, 7, 3):
            y0 = i * S / 14 + S / 2
            d.rectangle([0, y0, S, y0 + S / 14], fill=c2)
    elif division == "halves":
        d.rectangle([S / 2, 0, S, S], fill=c2)
    elif division == "quarters":
        d.rectangle([S / 2, 0, S, S / 2 + S * 0.02], fill=c2)
        d.rectangle([0, S / 2 + S * 0.02, S / 2, S], fill=c2)
    elif division == "sash":
        d.polygon(px([(-1, -0.55), (-0.55, -1), (1, 0.55), (0.55, 1)]), fill=c2)
    elif division == "saltire":
        d.polygon(px([(-1, -0.8), (-0.8, -1), (1, 0.8), (0.8, 1)]), fill=c2)
        d.polygon(px([(1, -0.8), (0.8, -1), (-1, 0.8), (-0.8, 1)]), fill=c2)
    # A soft light from the top left gives the flat colours some depth.
    yy, xx = np.mgrid[0:S, 0:S] / S
    light = 1.10 - 0.22 * (0.6 * yy + 0.4 * xx)
    arr = np.clip(np.asarray(img, dtype=np.float32) * light[..., None], 0, 255).astype(np.uint8)
    return Image.fromarray(arr, "RGB")


def star(cx, cy, r, points=5, inner=0.45, turn=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        rad = r if i % 2 == 0 else r * inner
        a = turn + i * math.pi / points
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return pts


def draw_emblem(d, name, ink, back, cx=0.0, cy=0.05, s=0.42):
    """One emblem, `s` its half-size in unit space, `ink` its colour and `back` the colour cut out of it."""
    P = lambda pts: px([(cx + x * s, cy + y * s) for x, y in pts])
    W = lambda w: max(1, int(w * s * S / 2))
    if name == "star":
        d.polygon(P(star(0, 0.05, 1.0)), fill=ink)
    elif name == "bolt":
        d.polygon(P([(0.25, -1.0), (-0.55, 0.12), (-0.02, 0.12), (-0.30, 1.0), (0.60, -0.20), (0.06, -0.20),
                     (0.40, -1.0)]), fill=ink)
    elif name == "anchor":
        d.line(P([(0, -0.72), (0, 0.85)]), fill=ink, width=W(0.22))
        d.line(P([(-0.45, -0.45), (0.45, -0.45)]), fill=ink, width=W(0.18))
        d.ellipse(P([(-0.22, -1.0), (0.22, -0.56)]), outline=ink, width=W(0.14))
        arc = [(0.78 * math.sin(a), 0.25 + 0.62 * math.cos(a)) for a in np.linspace(-1.75, 1.75, 40)]
        d.line(P(arc), fill=ink, width=W(0.18), joint="curve")
        for sx in (-1, 1):
            d.polygon(P([(sx * 0.95, 0.0), (sx * 0.62, 0.22), (sx * 0.86, 0.36)]), fill=ink)
    elif name == "rose":
        for i in range(5):
            a = -math.pi / 2 + i * 2 * math.pi / 5
            x, y = 0.45 * math.cos(a), 0.45 * math.sin(a)
            d.ellipse(P([(x - 0.5, y - 0.5), (x + 0.5, y + 0.5)]), fill=ink)
        d.ellipse(P([(-0.3, -0.3), (0.3, 0.3)]), fill=back)
        d.ellipse(P([(-0.16, -0.16), (0.16, 0.16)]), fill=ink)
    elif name == "tree":
        d.rectangle(P([(-0.12, 0.45), (0.12, 1.0)]), fill=ink)
        for y0, w in ((-1.0, 0.45), (-0.55, 0.7), (-0.1, 0.95)):
            d.polygon(P([(0, y0), (w, y0 + 0.62), (-w, y0 + 0.62)]), fill=ink)
    elif name == "waves":
        for k, y0 in enumerate((-0.55, 0.0, 0.55)):
            pts = [(x, y0 + 0.18 * math.sin(x * 2 * math.pi * 1.1 + k)) for x in np.linspace(-1, 1, 60)]
            d.line(P(pts), fill=ink, width=W(0.2), joint="curve")
    elif name == "crown":
        d.polygon(P([(-0.9, 0.55), (-1.0, -0.45), (-0.5, 0.05), (0, -0.75), (0.5, 0.05), (1.0, -0.45),
                     (0.9, 0.55)]), fill=ink)
        d.rectangle(P([(-0.9, 0.62), (0.9, 0.85)]), fill=ink)
        for x, y in ((-1.0, -0.45), (0, -0.75), (1.0, -0.45)):
            d.ellipse(P([(x - 0.13, y - 0.13), (x + 0.13, y + 0.13)]), fill=ink)
        for x in (-0.45, 0, 0.45):
            d.ellipse(P([(x - 0.08, 0.66), (x + 0.08, 0.82)]), fill=back)
    elif name == "bird":
        d.polygon(P([(-1.0, -0.35), (-0.25, -0.05), (0.1, -0.55), (0.95, -0.95), (0.35, -0.1), (0.55, 0.1),
                     (0.15, 0.2), (0.45, 0.85), (-0.05, 0.3), (-0.4, 0.35)]), fill=ink)
    elif name == "diamond":
        d.polygon(P([(0, -1.0), (0.72, 0), (0, 1.0), (-0.72, 0)]), fill=ink)
        d.polygon(P([(0, -0.55), (0.4, 0), (0, 0.55), (-0.4, 0)]), fill=back)
        d.polygon(P([(0, -0.3), (0.22, 0), (0, 0.3), (-0.22, 0)]), fill=ink)
    elif name == "leaf":
        right = bezier((0, -1.0), (0.95, -0.2), (0, 0.75))
        left = [(-x, y) for x, y in reversed(right)]
        d.polygon(P(right + left), fill=ink)
        d.line(P([(0, -0.8), (0, 1.0)]), fill=back, width=W(0.08))
        for y in (-0.4, -0.05, 0.3):
            d.line(P([(0, y + 0.2), (0.35, y - 0.05)]), fill=back, width=W(0.06))
            d.line(P([(0, y + 0.2), (-0.35, y - 0.05)]), fill=back, width=W(0.06))
    elif name == "gear":
        teeth = []
        for i in range(12):
            a0 = i * 2 * math.pi / 12
            for da, r in ((-0.13, 0.78), (-0.09, 1.0), (0.09, 1.0), (0.13, 0.78), (0.26 - 0.13, 0.78)):
                teeth.append((r * math.cos(a0 + da), r * math.sin(a0 + da)))
        d.polygon(P(teeth), fill=ink)
        d.ellipse(P([(-0.42, -0.42), (0.42, 0.42)]), fill=back)
        d.polygon(P(star(0, 0, 0.3, 5, 0.45)), fill=ink)
    elif name == "gate":
        d.rectangle(P([(-0.95, -0.55), (0.95, 1.0)]), fill=ink)
        for x in (-0.95, -0.45, 0.05, 0.55):
            d.rectangle(P([(x, -0.9), (x + 0.4, -0.5)]), fill=ink)
        d.rectangle(P([(-0.55, 0.0), (0.55, 1.0)]), fill=back)
        d.pieslice(P([(-0.55, -0.55), (0.55, 0.55)]), 180, 360, fill=back)
        for x in (-0.3, 0, 0.3):
            d.line(P([(x, -0.5), (x, 1.0)]), fill=ink, width=W(0.07))
        for y in (0.1, 0.45, 0.8):
            d.line(P([(-0.55, y), (0.55, y)]), fill=ink, width=W(0.07))
    elif name == "ship":
        d.polygon(P([(-1.0, 0.45), (1.0, 0.45), (0.7, 0.9), (-0.7, 0.9)]), fill=ink)
        d.line(P([(0, -1.0), (0, 0.45)]), fill=ink, width=W(0.08))
        d.polygon(P([(0.06, -0.95), (0.8, 0.32), (0.06, 0.32)]), fill=ink)
        d.polygon(P([(-0.06, -0.7), (-0.06, 0.32), (-0.7, 0.32)]), fill=ink)
    elif name == "peaks":
        d.polygon(P([(-1.0, 0.8), (-0.35, -0.55), (0.05, 0.1), (0.4, -0.9), (1.0, 0.8)]), fill=ink)
        d.polygon(P([(0.4, -0.9), (0.62, -0.42), (0.48, -0.5), (0.4, -0.36), (0.28, -0.56), (0.2, -0.48)]),
                  fill=back)
        d.polygon(P([(-0.35, -0.55), (-0.18, -0.2), (-0.3, -0.27), (-0.42, -0.15), (-0.5, -0.24)]), fill=back)
    elif name == "sun":
        d.polygon(P(star(0, 0, 1.0, 12, 0.62)), fill=ink)
        d.ellipse(P([(-0.5, -0.5), (0.5, 0.5)]), fill=back)
        d.ellipse(P([(-0.38, -0.38), (0.38, 0.38)]), fill=ink)
    elif name == "chevrons":
        for y0 in (-0.7, -0.05, 0.6):
            d.polygon(P([(-1.0, y0 + 0.45), (0, y0 - 0.35), (1.0, y0 + 0.45), (1.0, y0 + 0.75), (0, y0 - 0.05),
                         (-1.0, y0 + 0.75)]), fill=ink)
    elif name == "flame":
        outer = bezier((0, 1.0), (1.0, 0.6), (0.45, -0.2)) + bezier((0.45, -0.2), (0.3, -0.5), (0.05, -1.0)) + \
            bezier((0.05, -1.0), (-0.15, -0.4), (-0.45, -0.35)) + bezier((-0.45, -0.35), (-1.0, 0.5), (0, 1.0))
        d.polygon(P(outer), fill=ink)
        inner = bezier((0, 0.85), (0.55, 0.55), (0.15, 0.0)) + bezier((0.15, 0.0), (-0.05, 0.25), (-0.2, 0.1)) + \
            bezier((-0.2, 0.1), (-0.5, 0.55), (0, 0.85))
        d.polygon(P(inner), fill=back)


def text_band(img, kind, label, year, ink, band):
    """The club's name across a band near the top, and its year at the foot."""
    d = ImageDraw.Draw(img)
    y0, y1 = (-0.62, -0.36) if kind != "roundel" else (-0.50, -0.27)
    d.rectangle(px([(-1, y0), (1, y1)]), fill=band)
    size = int((y1 - y0) * S / 2 * 0.86)
    f = font(size)
    while d.textlength(label, font=f) > S * 0.62 and size > 10:
        size -= 4
        f = font(size)
    cx, cy = S / 2, (((y0 + y1) / 2) + 1) * S / 2
    d.text((cx, cy), label, font=f, fill=ink, anchor="mm")
    yf = font(int(S * 0.055))
    yy = (0.68 + 1) * S / 2 if kind == "roundel" else (0.60 + 1) * S / 2
    w, h = S * 0.16, S * 0.05
    d.rounded_rectangle([S / 2 - w / 2, yy - h / 2, S / 2 + w / 2, yy + h / 2], radius=h / 2, fill=band)
    d.text((S / 2, yy), str(year), font=yf, fill=ink, anchor="mm")


def crest(club, palette):
    kind, division, emblem, year = LOOKS.get(club["file"]) or derived(club["file"])
    c1 = hex_rgb(palette[club["homeKit"]["colors"][0]])
    c2 = hex_rgb(palette[club["homeKit"]["colors"][1]])
    if abs(luminance(c1) - luminance(c2)) < 40:
        c2 = (245, 245, 240) if luminance(c1) < 128 else (22, 24, 28)
    rim = (212, 170, 60) if luminance(c1) < 150 else (26, 32, 48)
    dark = shade(c1, 0.45) if luminance(c1) > 60 else mix(c1, (255, 255, 255), 0.25)

    img = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    # Layers from the outside in: a dark edge, the metal rim, a thin light line, then the field.
    for inset, colour in ((0.0, (14, 16, 22)), (0.03, rim), (0.085, (250, 250, 245)), (0.11, None)):
        m = mask_of(outline(kind, inset))
        layer = field(kind, division, c1, c2) if colour is None else Image.new("RGB", (S, S), colour)
        img.paste(layer, (0, 0), m)

    # The emblem sits on a disc of the field's first colour so it reads over any division.
    d = ImageDraw.Draw(img)
    ink = c2 if division == "plain" else (250, 250, 245) if luminance(c1) < 170 else (22, 24, 28)
    disc_r = 0.40 if kind == "roundel" else 0.36
    cy = 0.12 if kind == "roundel" else 0.10
    if division != "plain":
        d.ellipse(px([(-disc_r - 0.04, cy - disc_r - 0.04), (disc_r + 0.04, cy + disc_r + 0.04)]), fill=rim)
        d.ellipse(px([(-disc_r, cy - disc_r), (disc_r, cy + disc_r)]), fill=dark)
    size = disc_r * 0.72 if division != "plain" else 0.40
    draw_emblem(d, emblem, ink, dark if division != "plain" else c1, cy=cy + (0.03 if division == "plain" else 0), s=size)

    label = next((w for w in club["name"].split(" ") if w not in GENERIC), club["name"]).upper()
    text_band(img, kind, label, year, (250, 250, 245) if luminance(rim) < 128 else (20, 22, 28), rim)
    # Clip everything to the field's outline plus the rims drawn before.
    alpha = mask_of(outline(kind, 0.0))
    img.putalpha(Image.fromarray(np.minimum(np.asarray(img.getchannel("A")), np.asarray(alpha))))
    return img.resize((SIZE, SIZE), Image.LANCZOS)


def derived(file):
    h = zlib.crc32(file.encode())
    return (OUTLINES[h % len(OUTLINES)], DIVISIONS[(h >> 4) % len(DIVISIONS)], EMBLEMS[(h >> 8) % len(EMBLEMS)],
            1875 + (h >> 16) % 80)


def clubs():
    for path in sorted((ASSETS / "Database").glob("*.json")):
        data = json.loads(path.read_text(encoding="utf-8"))
        data["file"] = Path(data["crest"]).name
        yield data


def build(names):
    palette = json.loads((ASSETS / "Singletons" / "KitColors.json").read_text())["colours"]
    out = ASSETS / "textures" / "crests"
    out.mkdir(parents=True, exist_ok=True)
    for club in clubs():
        if names and club["file"] not in names:
            continue
        crest(club, palette).save(out / f"{club['file']}.png", optimize=True)
        print(f"crest {club['file']}")
