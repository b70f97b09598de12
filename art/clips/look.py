"""Looking at clips: stick-figure strips from the front and the side, and the faults a glance should catch."""
import numpy as np
from PIL import Image, ImageDraw

from lib import skeleton
from clips import rig

_RADIUS = {"Hips": 0.11, "Spine": 0.12, "Chest": 0.13, "Neck": 0.05, "Head": 0.1,
           "Shoulder": 0.05, "UpperArm": 0.045, "LowerArm": 0.04, "Hand": 0.035,
           "UpperLeg": 0.075, "LowerLeg": 0.055, "Foot": 0.04, "Toes": 0.025}
_COLOUR = {"R": (200, 50, 40), "L": (40, 90, 200), "C": (70, 70, 70)}
_TOE_TIP = np.array([0.0, -0.015, 0.075])
_HEAD_TOP = np.array([0.0, 0.21, 0.02])


def _side(name):
    return "R" if name.startswith("Right") else "L" if name.startswith("Left") else "C"


def _base(name):
    return name.replace("Right", "").replace("Left", "")


def sole(rotation, position, s):
    """Ground clearance points of a foot: heel, ball, toe tip."""
    p = rig.PREFIX[s]
    heel = position[p + "Foot"] + rotation[p + "Foot"] @ rig._HEEL
    ball = position[p + "Toes"] - np.array([0, 0.025, 0])
    tip = position[p + "Toes"] + rotation[p + "Toes"] @ _TOE_TIP
    return np.array([heel, ball, tip])


def segments(position, rotation):
    """(start, end, radius, side) of every limb, the head and the feet to their toe tips."""
    out = []
    for name in skeleton.NAMES:
        parent = skeleton.PARENT[name]
        if parent:
            out.append((position[parent], position[name], _RADIUS[_base(parent)], _side(name)))
    out.append((position["Head"], position["Head"] + rotation["Head"] @ _HEAD_TOP, 0.1, "C"))
    for s in rig.SIDES:
        p = rig.PREFIX[s]
        out.append((position[p + "Hand"], position[p + "Hand"] + rotation[p + "Hand"] @
                    np.array([0.06 if s == "R" else -0.06, -0.07, 0.0]), 0.035, s))
        out.append((position[p + "Toes"], position[p + "Toes"] + rotation[p + "Toes"] @ _TOE_TIP, 0.025, s))
        heel = position[p + "Foot"] + rotation[p + "Foot"] @ rig._HEEL
        out.append((position[p + "Foot"], heel, 0.035, s))
    return out


def lowest(rotation, position):
    """Height of the lowest point of the body: the soles, or the surface of a limb lying on the ground."""
    soles = min(p[1] for s in rig.SIDES for p in sole(rotation, position, s))
    feet = [position[rig.PREFIX[s] + b] for s in rig.SIDES for b in ("Toes", "Foot")]
    body = [seg for seg in segments(position, rotation) if not any(seg[0] is f or seg[1] is f for f in feet)]
    return min([min(a[1] - r, b[1] - r) for a, b, r, _ in body] + [soles])


def frames(clip, count):
    times = np.linspace(0, clip.length, count) if count > 1 else [0.0]
    return [(t, *clip.world(t)) for t in times]


def strip(clip, count=8, cell=150, trail=False):
    """A picture: `count` frames over the clip, front view above, side view (forward to the right) below."""
    height = int(cell * 1.45)
    image = Image.new("RGB", (cell * count, height * 2 + 18), (245, 245, 240))
    draw = ImageDraw.Draw(image)
    scale = height * 0.82 / 1.9
    for i, (t, rotation, position) in enumerate(frames(clip, count)):
        root = position["Hips"] * np.array([1, 0, 1])
        for view in range(2):
            ox, oy = i * cell + cell / 2, (view + 1) * height - 10
            draw.line([(i * cell + 4, oy), ((i + 1) * cell - 4, oy)], fill=(120, 150, 90), width=2)

            def to_screen(p, view=view, ox=ox, oy=oy):
                q = p - (0 if trail else root)
                x = -q[0] if view == 0 else q[2]
                return ox + x * scale, oy - q[1] * scale

            parts = segments(position, rotation)
            # Far side first: in the front view nothing is hidden much; in the side view the left is behind.
            order = sorted(parts, key=lambda s: {"L": 0, "C": 1, "R": 2}[s[3]] if view else 0)
            for a, b, r, side in order:
                width = max(2, int(2 * r * scale * 0.8))
                colour = _COLOUR[side]
                pa, pb = to_screen(a), to_screen(b)
                draw.line([pa, pb], fill=colour, width=width)
                for p in (pa, pb):
                    draw.ellipse([p[0] - width / 2, p[1] - width / 2, p[0] + width / 2, p[1] + width / 2], fill=colour)
        draw.text((i * cell + 4, 2 * height), f"{t:.2f}s", fill=(0, 0, 0))
    draw.text((4, 2), clip.name, fill=(0, 0, 0))
    return image


def faults(clip, airborne_ok=False):
    """What looks wrong, frame by frame: sinking, floating, knees bent backward, limbs through the body, slides."""
    found = []
    n = max(2, int(round(clip.length * 30)) + 1)
    previous = None
    for t, rotation, position in frames(clip, n):
        soles = {s: sole(rotation, position, s) for s in rig.SIDES}
        lowest_sole = min(p[1] for s in soles.values() for p in s)
        low = lowest(rotation, position)
        if low < -0.03:
            found.append((t, f"below ground by {-low:.2f}"))
        if not airborne_ok and lowest_sole > 0.04 and low > 0.04:
            found.append((t, f"floating {min(low, lowest_sole):.2f}"))
        for s in rig.SIDES:
            p = rig.PREFIX[s]
            hip, knee, ankle = position[p + "UpperLeg"], position[p + "LowerLeg"], position[p + "Foot"]
            thigh, shin = knee - hip, ankle - knee
            hinge = rotation[p + "UpperLeg"] @ np.array([1.0, 0, 0])
            bend = np.dot(np.cross(thigh, shin), hinge) / (np.linalg.norm(thigh) * np.linalg.norm(shin))
            if bend < -0.07:
                found.append((t, f"{p} knee bends backward"))
            hand = position[p + "Hand"]
            if _distance_to_segment(hand, position["Hips"], position["Neck"]) < 0.1:
                found.append((t, f"{p} hand inside the body"))
            if _distance_to_segment(position[p + "LowerArm"], position["Hips"], position["Neck"]) < 0.1:
                found.append((t, f"{p} elbow inside the body"))
        if np.linalg.norm(position["LeftFoot"] - position["RightFoot"]) < 0.1:
            found.append((t, "ankles collide"))
        if _segment_distance(position["LeftLowerLeg"], position["LeftFoot"],
                             position["RightLowerLeg"], position["RightFoot"]) < 0.08:
            found.append((t, "shins collide"))
        if previous is not None:
            for s in rig.SIDES:
                for a, b in zip(previous[s], soles[s]):
                    if a[1] < 0.02 and b[1] < 0.02 and np.linalg.norm((b - a)[[0, 2]]) > 0.012:
                        found.append((t, f"{rig.PREFIX[s]} foot slides {np.linalg.norm((b - a)[[0, 2]]):.3f}"))
                        break
        previous = soles
    return found


def _distance_to_segment(p, a, b):
    ab = b - a
    t = np.clip(np.dot(p - a, ab) / np.dot(ab, ab), 0, 1)
    return np.linalg.norm(p - a - t * ab)


def _segment_distance(a0, a1, b0, b1):
    samples = np.linspace(0, 1, 9)
    return min(_distance_to_segment(a0 + s * (a1 - a0), b0, b1) for s in samples)
