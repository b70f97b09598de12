"""Profile avatars: invented players drawn as bold, flat portraits on a round badge, 256 by 256."""
import numpy as np
from PIL import Image, ImageDraw

from .canvas import ACCENT, NAVY, NAVY_LIGHT, WHITE, Canvas, save

SIZE = 256

# skin, hair colour, hair style, beard, shirt, trim, badge background
AVATARS = [
    ((233, 189, 160), (60, 40, 25), "short", None, (200, 30, 45), WHITE, (38, 70, 130)),
    ((198, 140, 105), (20, 16, 14), "buzz", "stubble", (250, 250, 250), (20, 60, 160), (150, 40, 60)),
    ((120, 80, 58), (15, 12, 10), "afro", None, (255, 200, 30), (20, 90, 50), (30, 110, 90)),
    ((241, 205, 180), (215, 170, 90), "quiff", None, (30, 120, 210), WHITE, (200, 120, 30)),
    ((160, 110, 80), (25, 20, 18), "bun", "full", (20, 20, 26), ACCENT, (90, 60, 150)),
    ((226, 178, 140), (150, 60, 30), "long", None, (40, 160, 70), WHITE, (30, 40, 90)),
    ((92, 62, 46), (10, 8, 8), "bald", "goatee", (120, 20, 120), (255, 200, 30), (180, 50, 50)),
    ((210, 160, 125), (45, 30, 22), "side", "stubble", (240, 110, 20), (20, 20, 30), (40, 100, 160)),
    ((250, 220, 200), (230, 220, 200), "short", None, (10, 40, 100), (220, 30, 40), (120, 130, 40)),
    ((140, 95, 70), (30, 22, 18), "twists", None, (230, 40, 90), WHITE, (20, 120, 140)),
    ((235, 195, 165), (90, 60, 35), "mohawk", "full", (60, 60, 70), (120, 220, 60), (160, 90, 40)),
    ((180, 125, 90), (35, 25, 20), "quiff", "goatee", (255, 255, 255), (200, 30, 45), (60, 50, 120)),
]


def _shade(colour, factor):
    return tuple(int(np.clip(c * factor, 0, 255)) for c in colour[:3]) + (255,)


def _hair(canvas, style, colour, cx, top):
    c = _shade(colour, 1.0)
    dark = _shade(colour, 0.8)
    if style == "bald":
        return
    if style == "buzz":
        canvas.ellipse((cx - 44, top - 4, cx + 44, top + 46), fill=_shade(colour, 1.0))
    elif style == "short":
        canvas.ellipse((cx - 47, top - 10, cx + 47, top + 48), fill=c)
        canvas.polygon([(cx - 46, top + 22), (cx - 20, top + 6), (cx + 30, top + 10), (cx + 47, top + 24)], fill=dark)
    elif style == "quiff":
        canvas.ellipse((cx - 46, top - 6, cx + 46, top + 46), fill=c)
        canvas.polygon([(cx - 30, top + 4), (cx - 10, top - 26), (cx + 36, top - 20), (cx + 40, top + 12)], fill=c)
    elif style == "afro":
        for dx, dy, r in ((0, 0, 60), (-44, 26, 30), (44, 26, 30), (-30, -14, 34), (30, -14, 34), (0, -26, 34)):
            canvas.circle((cx + dx, top + dy), r, fill=c)
    elif style == "bun":
        canvas.ellipse((cx - 46, top - 6, cx + 46, top + 46), fill=c)
        canvas.circle((cx, top - 18), 20, fill=dark)
    elif style == "long":
        canvas.rounded((cx - 54, top - 6, cx + 54, top + 110), 40, fill=c)
    elif style == "side":
        canvas.ellipse((cx - 46, top - 8, cx + 46, top + 46), fill=c)
        canvas.polygon([(cx - 48, top + 26), (cx - 48, top + 4), (cx + 10, top - 6), (cx - 10, top + 18)], fill=dark)
    elif style == "twists":
        canvas.ellipse((cx - 50, top - 10, cx + 50, top + 50), fill=c)
        for i in range(11):
            x = cx - 45 + i * 9
            canvas.capsule((x, top - 4), (x + 2, top + 26), 8, dark)
    elif style == "mohawk":
        canvas.ellipse((cx - 40, top + 2, cx + 40, top + 44), fill=_shade(colour, 0.6))
        canvas.rounded((cx - 13, top - 26, cx + 13, top + 30), 12, fill=c)


def avatar_picture(skin, hair, style, beard, shirt, trim, badge):
    canvas = Canvas(SIZE, SIZE)
    cx, cy = SIZE / 2, SIZE / 2
    # Badge: a disc with a lighter rim and a bright accent ring.
    canvas.circle((cx, cy), 126, fill=ACCENT + (255,))
    canvas.circle((cx, cy), 119, fill=_shade(badge, 0.8))
    canvas.circle((cx, cy), 112, fill=_shade(badge, 1.0))
    portrait = Canvas(SIZE, SIZE)
    top = 58
    if style in ("long", "afro"):
        _hair(portrait, style, hair, cx, top)  # These fall behind the head.
    # Shoulders and shirt with a collar.
    portrait.rounded((cx - 100, 188, cx + 100, 300), 48, fill=shirt + (255,))
    portrait.polygon([(cx - 28, 186), (cx, 222), (cx + 28, 186)], fill=trim + (255,))
    portrait.polygon([(cx - 20, 186), (cx, 210), (cx + 20, 186)], fill=_shade(skin, 0.92))
    # Neck, ears, head.
    portrait.rounded((cx - 22, 150, cx + 22, 200), 10, fill=_shade(skin, 0.85))
    portrait.ellipse((cx - 54, top + 48, cx - 34, top + 78), fill=_shade(skin, 0.92))
    portrait.ellipse((cx + 34, top + 48, cx + 54, top + 78), fill=_shade(skin, 0.92))
    portrait.ellipse((cx - 44, top, cx + 44, top + 116), fill=skin + (255,))
    # Jaw shadow and beard.
    if beard == "full":
        portrait.polygon([(cx - 44, top + 62), (cx - 30, top + 104), (cx, top + 118), (cx + 30, top + 104),
                          (cx + 44, top + 62), (cx + 30, top + 86), (cx - 30, top + 86)], fill=_shade(hair, 1.0))
    elif beard == "stubble":
        portrait.polygon([(cx - 42, top + 70), (cx - 26, top + 104), (cx, top + 116), (cx + 26, top + 104),
                          (cx + 42, top + 70), (cx + 26, top + 92), (cx - 26, top + 92)],
                         fill=_shade(hair, 1.0)[:3] + (90,))
    elif beard == "goatee":
        portrait.rounded((cx - 10, top + 100, cx + 10, top + 116), 8, fill=_shade(hair, 1.3))
        portrait.arc((cx - 18, top + 76, cx + 18, top + 96), 200, 340, _shade(hair, 1.3), 4)
    if style == "long":
        portrait.ellipse((cx - 47, top - 8, cx + 47, top + 44), fill=_shade(hair, 1.0))
        portrait.polygon([(cx - 46, top + 30), (cx - 6, top + 8), (cx + 40, top + 18), (cx + 47, top + 36)],
                         fill=_shade(hair, 0.85))
    elif style == "afro":
        portrait.ellipse((cx - 46, top - 10, cx + 46, top + 40), fill=_shade(hair, 1.0))
    else:
        _hair(portrait, style, hair, cx, top)
    # Face: brows, eyes, nose, mouth.
    for side in (-1, 1):
        portrait.line([(cx + side * 10, top + 50), (cx + side * 30, top + 47)], _shade(hair, 0.7), 4)
        portrait.ellipse((cx + side * 21 - 6, top + 56, cx + side * 21 + 6, top + 64), fill=(255, 255, 255, 255))
        portrait.circle((cx + side * 21, top + 60), 3.4, fill=(30, 22, 18, 255))
    portrait.line([(cx, top + 62), (cx - 4, top + 80), (cx + 3, top + 82)], _shade(skin, 0.75), 3)
    portrait.arc((cx - 14, top + 82, cx + 14, top + 98), 20, 160, _shade(skin, 0.6), 3)
    # Keep the portrait inside the badge.
    mask = Image.new("L", portrait.image.size, 0)
    scale = portrait.image.size[0] / SIZE
    ImageDraw.Draw(mask).ellipse([(cx - 112) * scale, (cy - 112) * scale, (cx + 112) * scale, (cy + 112) * scale],
                                 fill=255)
    portrait.image.putalpha(Image.composite(portrait.image.getchannel("A"), Image.new("L", mask.size, 0), mask))
    canvas.paste(portrait)
    return canvas.result()


def build(names):
    for index, entry in enumerate(AVATARS, start=1):
        if names and str(index) not in names:
            continue
        save(avatar_picture(*entry), f"textures/avatars/avatar{index}.png")
