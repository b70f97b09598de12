"""Signed distance shapes in numpy: negative inside. They are exact or close enough near the surface,
which is all a polygoniser and a smooth union need. Points are N x 3 arrays."""
import numpy as np


def _v(a):
    return np.asarray(a, dtype=np.float64)


def sphere(p, c, r):
    return np.linalg.norm(p - _v(c), axis=1) - r


def ellipsoid(p, c, r, frame=None):
    """An ellipsoid with radii r along the columns of `frame` (the figure's axes by default)."""
    q = p - _v(c)
    if frame is not None:
        q = q @ _v(frame)
    r = _v(r)
    k0 = np.linalg.norm(q / r, axis=1)
    k1 = np.linalg.norm(q / (r * r), axis=1)
    return k0 * (k0 - 1.0) / np.maximum(k1, 1e-9)


def round_cone(p, a, b, ra, rb):
    """A capsule from a to b whose radius goes from ra to rb."""
    a, b = _v(a), _v(b)
    ba = b - a
    l2 = ba @ ba
    rr = ra - rb
    a2 = l2 - rr * rr
    il2 = 1.0 / l2
    pa = p - a
    y = pa @ ba
    z = y - l2
    x2v = pa * l2 - np.outer(y, ba)
    x2 = np.einsum("ij,ij->i", x2v, x2v)
    y2 = y * y * l2
    z2 = z * z * l2
    k = np.sign(rr) * rr * rr * x2
    out = (np.sqrt(x2 * a2 * il2) + y * rr) * il2 - ra
    cap_b = np.sign(z) * a2 * z2 > k
    cap_a = np.sign(y) * a2 * y2 < k
    out = np.where(cap_b, np.sqrt(x2 + z2) * il2 - rb, out)
    out = np.where(cap_a, np.sqrt(x2 + y2) * il2 - ra, out)
    return out


def rounded_box(p, c, half, radius, frame):
    """A box of half sizes `half` along the columns of `frame`, its edges rounded by `radius`."""
    q = np.abs((p - _v(c)) @ _v(frame)) - (_v(half) - radius)
    outside = np.linalg.norm(np.maximum(q, 0.0), axis=1)
    inside = np.minimum(q.max(axis=1), 0.0)
    return outside + inside - radius


def smin(a, b, k):
    """A union that rounds the seam over about k."""
    if k <= 0:
        return np.minimum(a, b)
    h = np.clip(0.5 + 0.5 * (b - a) / k, 0.0, 1.0)
    return b + (a - b) * h - k * h * (1.0 - h)


def smax(a, b, k):
    return -smin(-a, -b, k)


def frame(x, y):
    """Columns: unit x, the part of y across it, and their cross product."""
    x = _v(x) / np.linalg.norm(x)
    y = _v(y) - x * (_v(y) @ x)
    y /= np.linalg.norm(y)
    return np.stack([x, y, np.cross(x, y)], axis=1)
