"""The title and the main menu's mode cards, in the broadcast theme: deep navy, white, one bright accent."""
import numpy as np
from PIL import Image, ImageFilter

from .canvas import ACCENT, GRASS, GRASS_LIGHT, NAVY, NAVY_DEEP, NAVY_LIGHT, SCALE, WHITE, Canvas, gradient, save, \
    shadow_of

CARD = (640, 400)


def _ball(canvas, centre, radius, fill=WHITE + (255,), ink=NAVY_DEEP + (255,)):
    x, y = centre
    canvas.circle(centre, radius, fill)
    pentagon = [(x + radius * 0.42 * np.cos(np.radians(a)), y + radius * 0.42 * np.sin(np.radians(a)))
                for a in range(-90, 270, 72)]
    canvas.polygon(pentagon, ink)
    for a in range(-90, 270, 72):
        ax, ay = x + radius * 0.42 * np.cos(np.radians(a)), y + radius * 0.42 * np.sin(np.radians(a))
        bx, by = x + radius * 0.95 * np.cos(np.radians(a)), y + radius * 0.95 * np.sin(np.radians(a))
        canvas.line([(ax, ay), (bx, by)], ink, radius * 0.08)


def title():
    """The wordmark: MORWICK over FOOTBALL, with the ball as the O's partner and an accent underline."""
    w, h = 1200, 420
    canvas = Canvas(w, h)
    canvas.text((w / 2 + 40, 150), "MORWICK", 190, WHITE + (255,))
    canvas.rounded((170, 250, w - 110, 262), 6, ACCENT + (255,))
    canvas.text((w / 2 + 40, 330), "FOOTBALL", 110, ACCENT + (255,))
    _ball(canvas, (140, 200), 95)
    result = Canvas(w, h)
    result.paste(shadow_of(canvas, 8, (0, 6), 0.55))
    result.paste(canvas)
    return result.result()


def _card_base(top, bottom):
    canvas = Canvas(*CARD, opaque=True)
    canvas.image.paste(gradient(*CARD, top, bottom).convert("RGB"))
    w, h = CARD
    # Broadcast slashes of light across the card.
    for offset, alpha in ((-80, 26), (20, 16), (420, 20)):
        canvas.polygon([(offset, h), (offset + 120, 0), (offset + 200, 0), (offset + 80, h)], (255, 255, 255, alpha))
    return canvas


def _label(canvas, text, subtitle):
    w, h = CARD
    # The cards are drawn about 240 points wide: the subtitle's 30 pixels stay above 11 points.
    canvas.rounded((0, h - 96, w, h), 0, NAVY_DEEP + (235,))
    canvas.rounded((0, h - 100, w, h - 94), 0, ACCENT + (255,))
    canvas.text((28, h - 62), text, 44, WHITE + (255,), anchor="lm")
    canvas.text((30, h - 24), subtitle, 30, (190, 205, 230, 255), bold=False, anchor="lm")


def match_card():
    canvas = _card_base(GRASS_LIGHT, GRASS)
    w, h = CARD
    # A tilted pitch seen from the stands, its lines and two sides lined up.
    def at(x, z):  # pitch metres (85 x 60) to card pixels, in perspective
        depth = 0.55 + 0.45 * (z / 60)
        return (w / 2 + (x - 42.5) * 7.0 * depth, 40 + (1 - z / 60) * 0 + z * 4.3 * (0.7 + 0.3 * depth))
    for stripe in range(0, 85, 10):
        canvas.polygon([at(stripe, 0), at(stripe + 5, 0), at(stripe + 5, 60), at(stripe, 60)], (255, 255, 255, 18))
    line = (255, 255, 255, 210)
    border = [at(0, 0), at(85, 0), at(85, 60), at(0, 60), at(0, 0)]
    canvas.line(border, line, 3)
    canvas.line([at(42.5, 0), at(42.5, 60)], line, 3)
    circle = [at(42.5 + 9.15 * np.cos(a), 30 + 9.15 * np.sin(a)) for a in np.linspace(0, 2 * np.pi, 48)]
    canvas.line(circle, line, 3)
    for x0, x1 in ((0, 14), (85, 71)):
        canvas.line([at(x0, 12.75), at(x1, 12.75), at(x1, 47.25), at(x0, 47.25)], line, 3)
    rng = np.random.default_rng(5)
    for side, colour in ((0, (220, 40, 50, 255)), (1, (30, 80, 200, 255))):
        for k in range(6):
            x = (20 + k * 4.5 + rng.uniform(-3, 3)) if side == 0 else (50 + k * 4.5 + rng.uniform(-3, 3))
            z = 12 + rng.uniform(0, 36)
            px, py = at(x, z)
            canvas.ellipse((px - 9, py - 3, px + 9, py + 5), fill=(0, 0, 0, 70))
            canvas.rounded((px - 6, py - 30, px + 6, py - 4), 5, fill=colour)
            canvas.circle((px, py - 36), 6, fill=(230, 190, 160, 255))
    _ball(canvas, at(46, 32), 9)
    _label(canvas, "MATCH", "Eleven against eleven, ninety minutes")
    return canvas.result()


def _goal(canvas, left, top, right, bottom, post=10):
    white = WHITE + (255,)
    for x in range(int(left), int(right), 22):
        canvas.line([(x, top), (x, bottom)], (255, 255, 255, 70), 2)
    for y in range(int(top), int(bottom), 22):
        canvas.line([(left, y), (right, y)], (255, 255, 255, 70), 2)
    canvas.rounded((left - post, top - post, right + post, top), 3, white)
    canvas.rounded((left - post, top - post, left, bottom), 3, white)
    canvas.rounded((right, top - post, right + post, bottom), 3, white)


def shoot_card():
    canvas = _card_base(NAVY_LIGHT, NAVY)
    w, h = CARD
    canvas.polygon([(0, 250), (w, 250), (w, h), (0, h)], GRASS + (255,))
    _goal(canvas, 150, 80, 490, 250)
    # The bending flight of the ball, from the spot to the top corner.
    points = [(320 + 180 * (1 - t) - 60 * np.sin(np.pi * t), 300 - 210 * t) for t in np.linspace(0, 0.9, 30)]
    for k in range(len(points) - 1):
        alpha = int(60 + 190 * k / len(points))
        canvas.line([points[k], points[k + 1]], (255, 198, 41, alpha), 4 + 5 * k / len(points))
    canvas.circle((470, 112), 34, outline=ACCENT + (255,), width=4)
    canvas.circle((470, 112), 18, outline=ACCENT + (180,), width=3)
    _ball(canvas, points[-1], 20)
    _label(canvas, "SWIPE SHOT", "Bend it past the keeper")
    return canvas.result()


def keeper_card():
    canvas = _card_base((30, 60, 120), NAVY_DEEP)
    w, h = CARD
    canvas.polygon([(0, 260), (w, 260), (w, h), (0, h)], GRASS + (255,))
    _goal(canvas, 110, 70, 530, 260)
    # The keeper at full stretch, gloves first: trailing leg, shorts, jersey, both arms, head.
    jersey, shorts, skin, sock = (60, 200, 120, 255), (20, 24, 36, 255), (200, 150, 115, 255), (60, 200, 120, 255)
    canvas.capsule((222, 214), (160, 244), 20, sock)          # far leg
    canvas.capsule((236, 200), (176, 214), 22, sock)          # near leg
    canvas.capsule((148, 246), (136, 252), 18, shorts)        # boots
    canvas.capsule((170, 216), (156, 222), 20, shorts)
    canvas.capsule((262, 196), (236, 206), 40, shorts)        # shorts
    canvas.capsule((270, 190), (370, 146), 46, jersey)        # torso
    canvas.capsule((352, 146), (436, 104), 16, jersey)        # leading arm
    canvas.capsule((362, 160), (440, 126), 15, (50, 170, 100, 255))  # trailing arm
    canvas.circle((446, 101), 15, WHITE + (255,))             # gloves
    canvas.circle((450, 124), 14, (230, 230, 230, 255))
    canvas.circle((392, 124), 21, skin)                       # head
    canvas.ellipse((374, 104, 410, 128), fill=(40, 28, 20, 255))
    canvas.text((318, 172), "1", 30, WHITE + (255,))
    _ball(canvas, (486, 100), 22)
    _label(canvas, "GOALKEEPER", "Keep out the shots, save after save")
    return canvas.result()


def _standing(canvas, foot, height, shirt, shorts=(20, 24, 36, 255), skin=(225, 180, 140, 255)):
    """A player facing out of the card, feet at `foot`, `height` pixels tall."""
    x, y = foot
    u = height / 100
    canvas.ellipse((x - 16 * u, y - 4 * u, x + 16 * u, y + 4 * u), fill=(0, 0, 0, 70))
    canvas.capsule((x - 5 * u, y - 34 * u), (x - 6 * u, y - 4 * u), 9 * u, shirt)  # legs, in socks of the shirt
    canvas.capsule((x + 5 * u, y - 34 * u), (x + 6 * u, y - 4 * u), 9 * u, shirt)
    canvas.rounded((x - 12 * u, y - 46 * u, x + 12 * u, y - 30 * u), 5 * u, shorts)
    canvas.rounded((x - 14 * u, y - 80 * u, x + 14 * u, y - 44 * u), 7 * u, shirt)
    canvas.capsule((x - 15 * u, y - 74 * u), (x - 9 * u, y - 50 * u), 8 * u, shirt)  # arms down: hands in front
    canvas.capsule((x + 15 * u, y - 74 * u), (x + 9 * u, y - 50 * u), 8 * u, shirt)
    canvas.circle((x - 3 * u, y - 48 * u), 5 * u, skin)
    canvas.circle((x + 3 * u, y - 48 * u), 5 * u, skin)
    canvas.circle((x, y - 90 * u), 10 * u, skin)
    canvas.ellipse((x - 10 * u, y - 101 * u, x + 10 * u, y - 90 * u), fill=(40, 28, 20, 255))


def _bezier(a, b, c, until, count=30):
    return [((1 - t) ** 2 * a[0] + 2 * t * (1 - t) * b[0] + t * t * c[0],
             (1 - t) ** 2 * a[1] + 2 * t * (1 - t) * b[1] + t * t * c[1]) for t in np.linspace(0, until, count)]


def _flight(canvas, points, width=9):
    for k in range(len(points) - 1):
        alpha = int(60 + 190 * k / len(points))
        canvas.line([points[k], points[k + 1]], (255, 198, 41, alpha), 3 + width * k / len(points))


def free_shots_card():
    """The swipe shot's free shots: the ball on the spot, the keeper on his line, the aim for a corner."""
    canvas = _card_base(NAVY_LIGHT, NAVY)
    w, h = CARD
    canvas.polygon([(0, 250), (w, 250), (w, h), (0, h)], GRASS + (255,))
    canvas.polygon([(150, 250), (490, 250), (540, 300), (100, 300)], (255, 255, 255, 22))  # the six-yard box
    _goal(canvas, 150, 80, 490, 250)
    _standing(canvas, (232, 250), 120, (60, 200, 120, 255))  # the keeper, guessing the other way
    canvas.circle((434, 118), 30, outline=ACCENT + (255,), width=4)
    canvas.circle((434, 118), 15, outline=ACCENT + (180,), width=3)
    canvas.ellipse((288, 282, 312, 290), fill=(255, 255, 255, 200))  # the spot
    points = _bezier((300, 282), (290, 130), (434, 118), 0.82)
    _flight(canvas, points)
    _ball(canvas, points[-1], 17)
    _label(canvas, "FREE SHOTS", "Pick your spot, beat the keeper")
    return canvas.result()


def free_kicks_card():
    """The swipe shot's free kicks: a wall of four in front of the goal and the ball curling over it."""
    canvas = _card_base((30, 60, 120), NAVY_DEEP)
    w, h = CARD
    canvas.polygon([(0, 250), (w, 250), (w, h), (0, h)], GRASS + (255,))
    _goal(canvas, 190, 90, 510, 250)
    _standing(canvas, (440, 250), 92, (60, 200, 120, 255))  # the keeper, beside the wall
    for k in range(4):
        _standing(canvas, (200 + 46 * k, 292), 126, (216, 51, 47, 255))
    points = _bezier((110, 340), (280, 20), (470, 120), 0.9)
    _flight(canvas, points)
    _ball(canvas, points[-1], 18)
    _label(canvas, "FREE KICKS", "Curl it over the wall")
    return canvas.result()


def background():
    """Behind the main menu: night sky over a stadium's glowing rim, with floodlight flares."""
    w, h = 1280, 720
    canvas = Canvas(w, h, opaque=True)
    canvas.image.paste(gradient(w, h, (6, 14, 34), (22, 44, 86)).convert("RGB"))
    glow = Canvas(w, h)
    glow.ellipse((-200, 470, w + 200, 980), fill=(60, 110, 190, 120))
    glow.image = glow.image.filter(ImageFilter.GaussianBlur(40 * SCALE))
    canvas.paste(glow)
    canvas.polygon([(0, 560), (w * 0.2, 520), (w * 0.5, 505), (w * 0.8, 520), (w, 560), (w, h), (0, h)],
                   (8, 16, 34, 255))
    for x in (180, 1100):
        flare = Canvas(w, h)
        flare.circle((x, 180), 60, fill=(255, 240, 200, 90))
        flare.image = flare.image.filter(ImageFilter.GaussianBlur(30 * SCALE))
        flare.circle((x, 180), 12, fill=(255, 250, 235, 255))
        canvas.paste(flare)
        canvas.line([(x, 190), (x - 6, 560)], (10, 20, 40, 255), 6)
    return canvas.result().convert("RGB")


def build(names):
    makers = {"title": title, "match": match_card, "shoot": shoot_card, "keeper": keeper_card,
              "freeshots": free_shots_card, "freekicks": free_kicks_card, "background": background}
    for name, maker in makers.items():
        if names and name not in names:
            continue
        save(maker(), f"textures/menu/{name}.png")
