"""Turns a pose written in joint angles and foot targets into local bone rotations, and back into joint positions.

A pose is a dict. Angles are degrees and always read as for the figure's right side; the left side is mirrored,
so `arm_L = (60, 0, 0)` lifts the left arm forward just as `arm_R` does the right. Keys, all optional:

  hips_pos (x, y, z)       the Hips joint in the clip's space (root motion is its x and z)
  hips, spine, chest, neck, head (pitch, yaw, roll)
                           pitch bends forward, yaw turns to the figure's right, roll leans to his right
  clav_S (raise, forward)  the shoulder blade: shrug and reach forward
  arm_S (flex, abd, twist) upper arm: raised sideways from hanging, then swung forward; palm turned outward
  elbow_S, wrist_S         bend the forearm forward; bend the hand toward the palm
  leg_S (flex, abd, twist), knee_S, ankle_S   a leg by angles: thigh forward, out, toes out; shin back; toes down
  foot_S (x, y, z)         or a leg by inverse kinematics: the ankle's place in the clip's space ...
  foot_rot_S (pitch, yaw, roll)  ... the foot's own turn in the clip's space (pitch down, yaw to the right)
  pole_S (x, y, z)         ... and the way the knee points (default: where the foot points)
  ik_S                     with foot_S, how far (0 to 1) the solve overrides leg_S: a foot pinned for a push-off
  toes_S                   bend the toes down (negative: up, as when the heel lifts off a planted foot)
"""
import numpy as np

from lib import skeleton

SIDES = ("R", "L")
PREFIX = {"R": "Right", "L": "Left"}
_M = np.diag([-1.0, 1.0, 1.0])


def axis_rotation(axis, degrees):
    axis = np.asarray(axis, float) / np.linalg.norm(axis)
    angle = np.radians(degrees)
    k = np.array([[0, -axis[2], axis[1]], [axis[2], 0, -axis[0]], [-axis[1], axis[0], 0]])
    return np.eye(3) + np.sin(angle) * k + (1 - np.cos(angle)) * k @ k


def rx(d):
    return axis_rotation((1, 0, 0), d)


def ry(d):
    return axis_rotation((0, 1, 0), d)


def rz(d):
    return axis_rotation((0, 0, 1), d)


def euler(pitch=0.0, yaw=0.0, roll=0.0):
    """Yaw of a pitched and rolled frame; roll leans toward +x."""
    return ry(yaw) @ rx(pitch) @ rz(-roll)


def mirror(matrix):
    return _M @ matrix @ _M


def quaternion(m):
    """(x, y, z, w) of a rotation matrix."""
    w = np.sqrt(max(0.0, 1 + m[0, 0] + m[1, 1] + m[2, 2])) / 2
    x = np.sqrt(max(0.0, 1 + m[0, 0] - m[1, 1] - m[2, 2])) / 2
    y = np.sqrt(max(0.0, 1 - m[0, 0] + m[1, 1] - m[2, 2])) / 2
    z = np.sqrt(max(0.0, 1 - m[0, 0] - m[1, 1] + m[2, 2])) / 2
    x = np.copysign(x, m[2, 1] - m[1, 2])
    y = np.copysign(y, m[0, 2] - m[2, 0])
    z = np.copysign(z, m[1, 0] - m[0, 1])
    q = np.array([x, y, z, w])
    return q / np.linalg.norm(q)


def _rest_angle(upper, lower):
    """How far the right arm's rest pose hangs out from straight down, in degrees."""
    d = skeleton.JOINT["Right" + lower] - skeleton.JOINT["Right" + upper]
    return np.degrees(np.arctan2(d[0], -d[1]))


ARM_REST = _rest_angle("UpperArm", "LowerArm")
FOREARM_REST = _rest_angle("LowerArm", "Hand")
_HEEL = np.array([0.0, -0.075, -0.06])  # From the ankle to the back of the heel's sole.


def _v(pose, key, n=3):
    value = pose.get(key)
    return np.zeros(n) if value is None else np.asarray(value, float).reshape(n)


def _arm(pose, s):
    flex, abd, twist = _v(pose, "arm_" + s)
    hang = rz(-ARM_REST)
    upper = rx(-flex) @ rz(abd) @ ry(twist) @ hang  # Out to the side first, then forward: arms overhead read well.
    fore_hang = rz(-FOREARM_REST)
    elbow = fore_hang.T @ rx(-float(pose.get("elbow_" + s, 0.0))) @ fore_hang
    wflex, wdev = _v(pose, "wrist_" + s, 2)
    wrist = rz(FOREARM_REST) @ rz(wdev) @ rx(-wflex) @ rz(-FOREARM_REST)
    raise_, forward = _v(pose, "clav_" + s, 2)
    clavicle = ry(-forward) @ rz(raise_)
    return {"Shoulder": clavicle, "UpperArm": upper, "LowerArm": elbow, "Hand": wrist}


def _leg_fk(pose, s):
    flex, abd, twist = _v(pose, "leg_" + s)
    return {"UpperLeg": ry(twist) @ rz(abd) @ rx(-flex), "LowerLeg": rx(float(pose.get("knee_" + s, 0.0))),
            "Foot": rx(float(pose.get("ankle_" + s, 0.0)))}


def compose(pose):
    """Local rotations by bone name and the Hips translation of a pose."""
    local = {name: np.eye(3) for name in skeleton.NAMES}
    local["Hips"] = euler(*_v(pose, "hips"))
    for bone, key in (("Spine", "spine"), ("Chest", "chest"), ("Neck", "neck"), ("Head", "head")):
        local[bone] = euler(*_v(pose, key))
    for s in SIDES:
        parts = _arm(pose, s)
        parts.update(_leg_fk(pose, s))
        parts["Toes"] = rx(float(pose.get("toes_" + s, 0.0)))
        for bone, rotation in parts.items():
            local[PREFIX[s] + bone] = rotation if s == "R" else mirror(rotation)
    hips_pos = np.array(pose.get("hips_pos", skeleton.JOINT["Hips"]), float)
    for s in SIDES:
        if "foot_" + s in pose:
            weight = float(np.clip(pose.get("ik_" + s, 1.0), 0, 1))
            if weight <= 0:
                continue
            by_angles = {PREFIX[s] + b: local[PREFIX[s] + b] for b in ("UpperLeg", "LowerLeg", "Foot")}
            _solve_leg(pose, s, local, hips_pos)
            if weight < 1:
                for bone, rotation in by_angles.items():
                    local[bone] = slerp(rotation, local[bone], weight)
    return local, hips_pos


def slerp(a, b, f):
    """The rotation a share `f` of the way from matrix `a` to matrix `b`."""
    qa, qb = quaternion(a), quaternion(b)
    if np.dot(qa, qb) < 0:
        qb = -qb
    angle = np.arccos(np.clip(np.dot(qa, qb), -1, 1))
    if angle < 1e-6:
        q = qa
    else:
        q = (np.sin((1 - f) * angle) * qa + np.sin(f * angle) * qb) / np.sin(angle)
    return matrix(q / np.linalg.norm(q))


def matrix(q):
    x, y, z, w = q
    return np.array([[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
                     [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
                     [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]])


def world(local, hips_pos):
    """World rotations and joint positions of local rotations."""
    rotation, position = {}, {}
    for name in skeleton.NAMES:
        parent = skeleton.PARENT[name]
        if parent is None:
            rotation[name], position[name] = local[name], np.asarray(hips_pos, float)
        else:
            rotation[name] = rotation[parent] @ local[name]
            position[name] = position[parent] + rotation[parent] @ skeleton.rest_offset(name)
    return rotation, position


def _frame(direction, hinge):
    u = direction / np.linalg.norm(direction)
    n = hinge - np.dot(hinge, u) * u
    n /= np.linalg.norm(n)
    return np.column_stack([u, n, np.cross(u, n)])


LEG_UPPER = np.linalg.norm(skeleton.rest_offset("RightLowerLeg"))
LEG_LOWER = np.linalg.norm(skeleton.rest_offset("RightFoot"))
LEG_REACH = LEG_UPPER + LEG_LOWER


def foot_rotation(pose, s):
    pitch, yaw, roll = _v(pose, "foot_rot_" + s)
    return euler(pitch, yaw, roll)


def _solve_leg(pose, s, local, hips_pos):
    """Two-bone solve: the thigh and shin reach the ankle target with the knee toward the pole."""
    p = PREFIX[s]
    hips_rotation = local["Hips"]
    hip = hips_pos + hips_rotation @ skeleton.rest_offset(p + "UpperLeg")
    target = np.asarray(pose["foot_" + s], float)
    foot_world = foot_rotation(pose, s)
    pole = np.asarray(pose.get("pole_" + s, foot_world @ np.array([0.0, 0.0, 1.0])), float)
    reach = target - hip
    d = np.linalg.norm(reach)
    u = reach / d
    d = np.clip(d, abs(LEG_UPPER - LEG_LOWER) + 1e-3, LEG_REACH * 0.9995)
    bend = pole - np.dot(pole, u) * u
    if np.linalg.norm(bend) < 1e-6:
        bend = hips_rotation @ np.array([0.0, 0.0, 1.0])
        bend -= np.dot(bend, u) * u
    bend /= np.linalg.norm(bend)
    along = (LEG_UPPER ** 2 - LEG_LOWER ** 2 + d ** 2) / (2 * d)
    knee = hip + along * u + np.sqrt(max(0.0, LEG_UPPER ** 2 - along ** 2)) * bend
    ankle = hip + d * u
    hinge = np.cross(bend, u)
    rest_thigh = skeleton.rest_offset(p + "LowerLeg")
    rest_shin = skeleton.rest_offset(p + "Foot")
    rest_hinge = np.array([1.0, 0.0, 0.0])
    upper = _frame(knee - hip, hinge) @ _frame(rest_thigh, rest_hinge).T
    lower = _frame(ankle - knee, hinge) @ _frame(rest_shin, rest_hinge).T
    local[p + "UpperLeg"] = hips_rotation.T @ upper
    local[p + "LowerLeg"] = upper.T @ lower
    local[p + "Foot"] = lower.T @ foot_world


def planted_ankle(ball, pitch, yaw):
    """Where the ankle is when the foot turns by `pitch` about its planted ball (pitch > 0) or heel (pitch < 0).

    `ball` is the ground point under the ball of the foot when the foot lies flat with yaw `yaw`.
    """
    toe = skeleton.rest_offset("RightToes")
    flat = ry(yaw)
    if pitch >= 0:
        return np.asarray(ball, float) - flat @ rx(pitch) @ toe
    heel = np.asarray(ball, float) - flat @ toe + flat @ _HEEL
    return heel - flat @ rx(pitch) @ _HEEL


def ball_of_foot(ankle, yaw):
    """The ground point under the ball of a flat foot whose ankle is at `ankle`."""
    return np.asarray(ankle, float) + ry(yaw) @ skeleton.rest_offset("RightToes")
