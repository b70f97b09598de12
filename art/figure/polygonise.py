"""Turns a distance field into a closed triangle mesh (surface nets: one vertex per cell the surface crosses).

The field is sampled finely only near the surface: a coarse pass finds the cells the surface may cross.
"""
import numpy as np


def _sample(field, low, step, shape, coarse=4):
    """The field on the fine grid; far from the surface only its sign is right."""
    coarse_shape = tuple((n - 1) // coarse + 2 for n in shape)
    idx = np.indices(coarse_shape).reshape(3, -1).T
    d = field(low + idx * step * coarse).reshape(coarse_shape)
    reach = step * coarse * np.sqrt(3.0) * 1.05
    # A coarse block needs fine samples when the surface may pass through it.
    near = np.zeros(tuple(n - 1 for n in coarse_shape), dtype=bool)
    for corner in np.ndindex(2, 2, 2):
        sl = tuple(slice(c, c + n - 1) for c, n in zip(corner, coarse_shape))
        near |= np.abs(d[sl]) < reach
    grid = np.empty(shape, dtype=np.float32)
    sign_source = np.repeat(np.repeat(np.repeat(d, coarse, 0), coarse, 1), coarse, 2)
    grid[...] = sign_source[:shape[0], :shape[1], :shape[2]]
    blocks = np.argwhere(near)
    offsets = np.indices((coarse + 1,) * 3).reshape(3, -1).T
    points = (blocks[:, None, :] * coarse + offsets[None, :, :]).reshape(-1, 3)
    points = np.unique(points[(points < np.array(shape)).all(axis=1)], axis=0)
    for chunk in np.array_split(points, max(1, len(points) // 400000)):
        grid[chunk[:, 0], chunk[:, 1], chunk[:, 2]] = field(low + chunk * step)
    return grid


def surface_nets(field, low, high, step):
    """Vertices (N x 3) and triangles (M x 3, facing outward) of the zero surface of `field` within a box."""
    low = np.array(low, dtype=np.float64)
    high = np.array(high, dtype=np.float64)
    # Samples symmetric about x = 0, so that a symmetric field gives a symmetric mesh.
    half = np.ceil(max(-low[0], high[0]) / step) * step
    low[0], high[0] = -half, half
    shape = tuple(int(round((h - l) / step)) + 1 for l, h in zip(low, high))
    grid = _sample(field, low, step, shape)
    inside = grid < 0
    cells = tuple(n - 1 for n in shape)
    # Each cell's vertex is the mean of the crossings on its edges.
    total = np.zeros(cells + (3,))
    count = np.zeros(cells)
    crossings = []
    for axis in range(3):
        a = [slice(None)] * 3
        b = [slice(None)] * 3
        a[axis] = slice(0, -1)
        b[axis] = slice(1, None)
        ga, gb = grid[tuple(a)], grid[tuple(b)]
        edge = np.argwhere(inside[tuple(a)] != inside[tuple(b)])
        fa = ga[tuple(edge.T)].astype(np.float64)
        fb = gb[tuple(edge.T)].astype(np.float64)
        t = fa / (fa - fb)
        point = edge.astype(np.float64)
        point[:, axis] += t
        crossings.append((axis, edge, fa < 0))
        others = [o for o in range(3) if o != axis]
        for da, db in ((0, 0), (1, 0), (0, 1), (1, 1)):
            cell = edge.copy()
            cell[:, others[0]] -= da
            cell[:, others[1]] -= db
            ok = (cell >= 0).all(axis=1) & (cell < np.array(cells)).all(axis=1)
            c = tuple(cell[ok].T)
            np.add.at(total, c, point[ok])
            np.add.at(count, c, 1)
    active = count > 0
    index = np.full(cells, -1, dtype=np.int64)
    index[active] = np.arange(active.sum())
    vertices = low + (total[active] / count[active][:, None]) * step
    quads = []
    for axis, edge, outward in crossings:
        others = [o for o in range(3) if o != axis]
        ring = []
        for da, db in ((0, 0), (1, 0), (1, 1), (0, 1)):
            cell = edge.copy()
            cell[:, others[0]] -= da
            cell[:, others[1]] -= db
            ring.append(cell)
        ok = np.ones(len(edge), dtype=bool)
        for cell in ring:
            ok &= (cell >= 0).all(axis=1) & (cell < np.array(cells)).all(axis=1)
        q = np.stack([index[tuple(cell[ok].T)] for cell in ring], axis=1)
        # The ring turns about +axis; flip it where the outside lies toward -axis.
        flip = ~outward[ok]
        if axis == 1:
            flip = ~flip
        q[flip] = q[flip][:, ::-1]
        quads.append(q)
    quads = np.concatenate(quads)
    # Split each quad along its shorter diagonal.
    v = vertices
    d02 = np.linalg.norm(v[quads[:, 0]] - v[quads[:, 2]], axis=1)
    d13 = np.linalg.norm(v[quads[:, 1]] - v[quads[:, 3]], axis=1)
    first = d02 <= d13
    tris = np.concatenate([quads[first][:, [0, 1, 2]], quads[first][:, [0, 2, 3]],
                           quads[~first][:, [0, 1, 3]], quads[~first][:, [1, 2, 3]]])
    return vertices, tris


def project(field, vertices, steps=2, h=1e-4):
    """Moves vertices onto the zero surface along the field's gradient."""
    v = vertices.copy()
    for _ in range(steps):
        f = field(v)
        grad = np.stack([(field(v + e) - field(v - e)) / (2 * h) for e in np.eye(3) * h], axis=1)
        g2 = np.maximum((grad ** 2).sum(axis=1), 1e-6)
        move = (f / g2)[:, None] * grad
        length = np.linalg.norm(move, axis=1, keepdims=True)
        v -= move * np.minimum(1.0, 0.002 / np.maximum(length, 1e-12))
    return v
