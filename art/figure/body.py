"""The footballer's body as a distance field, in the skeleton's rest pose.

The body is built in layers: bare skin, then the shirt, shorts, socks and boots over it. Each layer is its own
field so that a point of the surface can tell which layer it lies on (`layer_of`), which is what the vertex
colours need. The figure is symmetric, so paired parts are modelled on the right (+x) and folded.
"""
import numpy as np

from lib import skeleton
from figure import sdf

J = skeleton.JOINT
EYE = np.array([0.031, 1.612, 0.073])  # the right eyeball's centre
EYE_RADIUS = 0.012


def _right(name):
    return J["Right" + name]


def _fold(p):
    q = p.copy()
    q[:, 0] = np.abs(q[:, 0])
    return q


def unit(v):
    v = np.asarray(v, dtype=np.float64)
    return v / np.linalg.norm(v)


# Torso sections by height: half width, half depth, depth of the centre, squareness.
_TORSO = np.array([
    # y     hw     hd     cz     power
    [0.80, 0.118, 0.082, -0.008, 2.2],
    [0.88, 0.158, 0.100, -0.012, 2.4],
    [0.95, 0.160, 0.097, -0.006, 2.4],
    [1.02, 0.136, 0.088, 0.000, 2.4],
    [1.10, 0.134, 0.090, 0.004, 2.5],
    [1.20, 0.147, 0.098, 0.008, 2.6],
    [1.28, 0.157, 0.102, 0.008, 2.6],
    [1.35, 0.160, 0.094, -0.002, 2.6],
    [1.41, 0.138, 0.076, -0.014, 2.3],
    [1.46, 0.075, 0.058, -0.020, 2.0],
])


def _torso(p):
    y = p[:, 1]
    yc = np.clip(y, _TORSO[0, 0], _TORSO[-1, 0])
    hw, hd, cz, power = (np.interp(yc, _TORSO[:, 0], _TORSO[:, i]) for i in range(1, 5))
    u = np.abs(p[:, 0]) / hw
    w = np.abs(p[:, 2] - cz) / hd
    radial = ((u ** power + w ** power) ** (1.0 / power) - 1.0) * np.minimum(hw, hd)
    along = np.maximum(_TORSO[0, 0] - y, y - _TORSO[-1, 0])
    return np.where(along > 0, np.sqrt(np.maximum(radial, 0) ** 2 + along ** 2), radial)


def _trunk(q):
    """Torso, with the muscles that show through a shirt, and the trapezius slope to the shoulder."""
    d = _torso(q)
    d = sdf.smin(d, sdf.ellipsoid(q, (0.055, 1.275, 0.068), (0.072, 0.052, 0.040)), 0.04)  # chest
    d = sdf.smin(d, sdf.ellipsoid(q, (0.072, 1.315, -0.072), (0.058, 0.075, 0.032)), 0.03)  # shoulder blade
    d = sdf.smin(d, sdf.ellipsoid(q, (0.068, 0.865, -0.055), (0.078, 0.088, 0.065)), 0.03)  # buttock
    d = sdf.smin(d, sdf.round_cone(q, (0.03, 1.468, -0.030), (0.150, 1.412, -0.018), 0.038, 0.030), 0.035)
    return d


def _neck(q):
    return sdf.round_cone(q, (0.0, 1.40, -0.022), (0.0, 1.575, -0.008), 0.056, 0.050)


def head_field(q):
    """Skull, face and features. The eye sockets are cut; the eyeballs are a separate mesh."""
    d = sdf.ellipsoid(q, (0.0, 1.636, -0.016), (0.077, 0.086, 0.095))  # cranium, round over the crown
    d = sdf.smin(d, sdf.ellipsoid(q, (0.0, 1.582, 0.020), (0.066, 0.074, 0.070)), 0.02)  # face mass
    d = sdf.smin(d, sdf.round_cone(q, (0.058, 1.566, -0.012), (0.028, 1.514, 0.058), 0.023, 0.020), 0.02)  # jaw
    d = sdf.smin(d, sdf.ellipsoid(q, (0.0, 1.509, 0.066), (0.028, 0.019, 0.019)), 0.014)  # chin
    d = sdf.smin(d, sdf.ellipsoid(q, (0.045, 1.596, 0.055), (0.024, 0.015, 0.020)), 0.02)  # cheekbone
    d = sdf.smin(d, sdf.ellipsoid(q, (0.038, 1.569, 0.045), (0.025, 0.023, 0.021)), 0.02)  # cheek
    d = sdf.smin(d, sdf.ellipsoid(q, (0.0, 1.635, 0.071), (0.058, 0.011, 0.014)), 0.014)  # brow ridge
    d = sdf.smax(d, -sdf.ellipsoid(q, EYE + np.array([0.0, -0.001, 0.017]), (0.0165, 0.0088, 0.014)), 0.007)  # eye socket
    d = sdf.smin(d, _eyelids(q), 0.003)
    d = sdf.smin(d, sdf.ellipsoid(q, (0.0, 1.548, 0.046), (0.036, 0.030, 0.036)), 0.015)  # muzzle
    nose = sdf.round_cone(q, (0.0, 1.617, 0.084), (0.0, 1.580, 0.102), 0.007, 0.0095)
    nose = sdf.smin(nose, sdf.ellipsoid(q, (0.0095, 1.578, 0.092), (0.0078, 0.0064, 0.0075)), 0.005)  # nostril
    d = sdf.smin(d, nose, 0.006)
    d = sdf.smin(d, sdf.ellipsoid(q, (0.0, 1.551, 0.079), (0.026, 0.0062, 0.010)), 0.008)  # upper lip
    d = sdf.smin(d, sdf.ellipsoid(q, (0.0, 1.540, 0.076), (0.023, 0.0075, 0.010)), 0.008)  # lower lip
    ear_frame = sdf.frame((0.0, 0.96, -0.28), (1.0, 0.0, 0.25))
    ear = sdf.ellipsoid(q, (0.077, 1.602, -0.014), (0.030, 0.014, 0.020), ear_frame)
    ear = sdf.smax(ear, -sdf.ellipsoid(q, (0.087, 1.598, -0.010), (0.016, 0.006, 0.010), ear_frame), 0.004)
    return sdf.smin(d, ear, 0.006)


def _eyelids(q):
    """Lids over the top and the bottom of the eyeball, so it looks out of a calm opening, not a stare."""
    ball = sdf.sphere(q, EYE, EYE_RADIUS + 0.0016)
    upper = np.maximum(ball, EYE[1] + 0.0046 - q[:, 1] - 0.25 * (q[:, 0] - EYE[0]))
    lower = np.maximum(sdf.sphere(q, EYE, EYE_RADIUS + 0.0011), q[:, 1] - (EYE[1] - 0.0068))
    return np.minimum(upper, lower)


class ARM:
    """The right arm's frame at rest."""
    shoulder = _right("UpperArm")
    elbow = _right("LowerArm")
    wrist = _right("Hand")
    along = unit(wrist - elbow)
    thumb = unit(np.array([0.0, 0.0, 1.0]) - along * along[2])
    palm = -np.cross(thumb, along)  # Faces the thigh.
    upper = unit(elbow - shoulder)
    upper_length = np.linalg.norm(elbow - shoulder)


def _upper_arm_field(q):
    a = ARM
    d = sdf.round_cone(q, a.shoulder, a.elbow, 0.046, 0.037)
    biceps = sdf.ellipsoid(q, a.shoulder + a.upper * 0.14 + a.palm * 0.004 + np.array([0, 0, 0.012]),
                           (0.075, 0.036, 0.036), sdf.frame(a.upper, (0, 0, 1)))
    d = sdf.smin(d, biceps, 0.02)
    deltoid = sdf.ellipsoid(q, a.shoulder + a.upper * 0.025 + np.array([0.006, 0.004, 0.0]),
                            (0.068, 0.048, 0.050), sdf.frame(a.upper, (0, 0, 1)))
    return sdf.smin(d, deltoid, 0.025)


def _forearm(q):
    a = ARM
    d = sdf.round_cone(q, a.elbow, a.wrist, 0.039, 0.026)
    muscle = sdf.ellipsoid(q, a.elbow + a.along * 0.06, (0.075, 0.037, 0.034), sdf.frame(a.along, a.thumb))
    return sdf.smin(d, muscle, 0.02)


def _finger(q, base, length, curl, radius):
    """Three segments from the knuckle, each bent further toward the palm."""
    a = ARM
    bends = [unit(a.along * np.cos(k * curl) + a.palm * np.sin(k * curl)) for k in (1.0, 2.1, 3.0)]
    joints = [base]
    for bend, share in zip(bends, (0.45, 0.32, 0.23)):
        joints.append(joints[-1] + bend * length * share)
    d = sdf.round_cone(q, joints[0], joints[1], radius, radius * 0.94)
    d = sdf.smin(d, sdf.round_cone(q, joints[1], joints[2], radius * 0.94, radius * 0.86), 0.002)
    return sdf.smin(d, sdf.round_cone(q, joints[2], joints[3], radius * 0.86, radius * 0.76), 0.002)


def _hand(q):
    """A relaxed hand: the fingers curled together, little finger most, the thumb lying along the index."""
    a = ARM
    w = a.wrist
    palm = sdf.rounded_box(q, w + a.along * 0.048 + a.palm * 0.002, (0.046, 0.039, 0.014), 0.012,
                           sdf.frame(a.along, a.thumb))
    knuckles = w + a.along * 0.094
    fingers = None
    for offset, length, radius, curl in ((0.0255, 0.070, 0.0088, 0.42), (0.0085, 0.077, 0.0090, 0.48),
                                         (-0.0085, 0.072, 0.0086, 0.54), (-0.0245, 0.059, 0.0078, 0.60)):
        base = knuckles + a.thumb * offset + a.along * (0.004 - abs(offset) * 0.15)
        finger = _finger(q, base, length, curl, radius)
        fingers = finger if fingers is None else sdf.smin(fingers, finger, 0.0015)  # a groove between them
    d = sdf.smin(palm, fingers, 0.006)
    thumb_base = w + a.along * 0.026 + a.thumb * 0.033 + a.palm * 0.004
    thumb_mid = thumb_base + unit(a.along * 0.93 + a.thumb * 0.03 + a.palm * 0.22) * 0.045
    thumb_tip = thumb_mid + unit(a.along * 0.95 + a.palm * 0.28 - a.thumb * 0.05) * 0.030
    thumb = sdf.smin(sdf.round_cone(q, thumb_base, thumb_mid, 0.0120, 0.0100),
                     sdf.round_cone(q, thumb_mid, thumb_tip, 0.0100, 0.0084), 0.003)
    d = sdf.smin(d, thumb, 0.008)
    wrist = sdf.ellipsoid(q, w + a.along * 0.005, (0.024, 0.030, 0.018), sdf.frame(a.along, a.thumb))
    return sdf.smin(d, wrist, 0.012)


def _arm_field(q):
    d = sdf.smin(_upper_arm_field(q), _forearm(q), 0.015)
    return sdf.smin(d, _hand(q), 0.012)


def _thigh(q):
    hip, knee = _right("UpperLeg"), _right("LowerLeg")
    d = sdf.round_cone(q, hip + np.array([0.0, 0.02, -0.01]), knee, 0.088, 0.050)
    d = sdf.smin(d, sdf.ellipsoid(q, (0.096, 0.655, 0.028), (0.056, 0.14, 0.052)), 0.03)  # quadriceps
    d = sdf.smin(d, sdf.ellipsoid(q, (0.092, 0.66, -0.03), (0.052, 0.13, 0.048)), 0.03)  # hamstring
    return d


def _shin(q):
    knee, ankle = _right("LowerLeg"), _right("Foot")
    d = sdf.round_cone(q, knee, ankle + np.array([0.0, 0.01, 0.0]), 0.048, 0.030)
    d = sdf.smin(d, sdf.ellipsoid(q, (0.095, 0.488, 0.040), (0.026, 0.030, 0.016)), 0.012)  # kneecap
    d = sdf.smin(d, sdf.ellipsoid(q, (0.099, 0.355, -0.022), (0.047, 0.095, 0.047)), 0.03)  # calf
    return d


def _leg(q):
    return sdf.smin(_thigh(q), _shin(q), 0.03)


# The boot along z: half height, half width, centre height, centre x (from the ankle's x).
_BOOT = np.array([
    # z      hh     hw     cy     cx
    [-0.080, 0.040, 0.030, 0.045, 0.000],
    [-0.060, 0.052, 0.038, 0.055, 0.000],
    [-0.020, 0.056, 0.040, 0.058, 0.000],
    [0.040, 0.042, 0.046, 0.044, 0.004],
    [0.100, 0.030, 0.048, 0.032, 0.006],
    [0.150, 0.024, 0.043, 0.025, 0.004],
    [0.185, 0.018, 0.030, 0.020, 0.000],
    [0.196, 0.010, 0.012, 0.018, -0.004],
])


def _boot(q):
    z = q[:, 2]
    zc = np.clip(z, _BOOT[0, 0], _BOOT[-1, 0])
    hh, hw, cy, cx = (np.interp(zc, _BOOT[:, 0], _BOOT[:, i]) for i in range(1, 5))
    u = (q[:, 1] - cy) / hh
    w = (q[:, 0] - _right("Foot")[0] - cx) / hw
    power = 3.0
    radial = ((np.abs(u) ** power + np.abs(w) ** power) ** (1.0 / power) - 1.0) * np.minimum(hh, hw)
    along = np.maximum(_BOOT[0, 0] - z, z - _BOOT[-1, 0])
    d = np.where(along > 0, np.sqrt(np.maximum(radial, 0) ** 2 + along ** 2), radial)
    d = np.maximum(d, -q[:, 1])  # flat sole
    ankle = _right("Foot")
    collar = sdf.round_cone(q, ankle + np.array([0.0, -0.04, -0.01]), ankle + np.array([0.0, 0.045, -0.012]),
                            0.041, 0.037)
    collar = np.maximum(collar, q[:, 1] - 0.125)
    return sdf.smin(d, collar, 0.02)


def skin(p):
    """Bare body: the surface under the clothes, and the clothes' base."""
    q = _fold(p)
    d = sdf.smin(_trunk(q), _neck(q), 0.03)
    d = sdf.smin(d, head_field(q), 0.018)
    d = sdf.smin(d, _arm_field(q), 0.018)
    d = sdf.smin(d, _leg(q), 0.035)
    return d


def _cut(d, keep):
    """Keeps the part of a layer where `keep` is negative."""
    return np.maximum(d, keep)


def _lip(distance, width=0.004):
    """Extra thickness that rolls a hem over a few millimetres round its edge."""
    return np.exp(-(distance / width) ** 2)


def sleeve_hem(q):
    """Positive past the sleeve's edge, along the upper arm."""
    return (q - ARM.shoulder) @ ARM.upper - ARM.upper_length * 0.50


def collar_height(q):
    return 1.432 - 0.024 * np.clip((q[:, 2] + 0.01) / 0.06, -1, 1)


def neck_ring(q):
    """Distance from the collar's ring, round the neck: negative inside it."""
    return (np.sqrt((q[:, 0] / 0.066) ** 2 + ((q[:, 2] + 0.018) / 0.062) ** 2) - 1.0) * 0.062


def neckline(q):
    """Positive inside the shirt's neck opening."""
    return np.minimum(q[:, 1] - collar_height(q), -neck_ring(q))


def layers(p):
    """Fields of each layer, by name; the body is their minimum."""
    q = _fold(p)
    y = q[:, 1]
    bare = skin(p)
    upper_arm = _upper_arm_field(q)
    a = ARM
    hem = sleeve_hem(q)
    collar_y = collar_height(q)
    sleeve = _cut(upper_arm - 0.011 - 0.003 * _lip(hem), hem)
    shirt = sdf.smin(_trunk(q) - 0.013 - 0.003 * _lip(y - 0.945), sleeve, 0.03)
    ring = neck_ring(q)
    # The shirt climbs the shoulders to the collar and stops where the neck comes out of it.
    shirt = _cut(shirt, np.maximum(0.945 - y, neckline(q)))
    collar = np.sqrt(ring ** 2 + (y - collar_y) ** 2) - 0.0085
    shirt = sdf.smin(shirt, collar, 0.006)
    thigh = _thigh(q)
    shorts = sdf.smin(_trunk(q) - 0.005, thigh - 0.013 - 0.003 * _lip(y - 0.655), 0.03)
    shorts = _cut(shorts, np.maximum(y - 0.995, HEMS[1] - y))
    socks = _cut(_shin(q) - 0.005 - 0.004 * _lip(y - HEMS[2], 0.006), np.maximum(y - HEMS[2], 0.06 - y))
    return {"skin": bare, "shirt": shirt, "shorts": shorts, "socks": socks, "boots": _boot(q)}


HEMS = (0.945, 0.655, 0.425)  # heights of the shirt's, the shorts' and the socks' edges


def field(p):
    return np.min(np.stack(list(layers(p).values())), axis=0)


def layer_of(p):
    """Name of the layer each point lies on."""
    fields = layers(p)
    names = list(fields)
    return np.array(names)[np.argmin(np.stack([fields[n] for n in names]), axis=0)]


def chains(p):
    """Distances to the body's limbs, by chain: trunk, head, arm and leg of each side (signed by x)."""
    q = _fold(p)
    right = p[:, 0] >= 0
    arm, leg = _arm_field(q), _leg(q)
    big = np.full(len(p), 1.0)
    return {"trunk": sdf.smin(_trunk(q), _torso(q), 0.0), "head": head_field(q), "neck": _neck(q),
            "RightArm": np.where(right, arm, big), "LeftArm": np.where(right, big, arm),
            "RightLeg": np.where(right, leg, big), "LeftLeg": np.where(right, big, leg),
            "boot": _boot(q)}


BOUNDS = (np.array([-0.64, -0.01, -0.15]), np.array([0.64, 1.735, 0.22]))
