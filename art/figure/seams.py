"""Cuts a mesh along the lines where a scalar changes sign, so that colour edges (hems, boot tops, wrists) are
sharp lines rather than smears across a whole triangle."""
import numpy as np


def _crossings(values, triangles):
    edges = np.concatenate([triangles[:, [0, 1]], triangles[:, [1, 2]], triangles[:, [2, 0]]])
    edges = np.unique(np.sort(edges, axis=1), axis=0)
    a, b = values[edges[:, 0]], values[edges[:, 1]]
    edges = edges[(a * b < 0)]
    t = values[edges[:, 0]] / (values[edges[:, 0]] - values[edges[:, 1]])
    return edges, t


def cut(vertices, triangles, values, pinned, snap=0.2, reach=0.008):
    """Splits every triangle the zero line of `values` (one per vertex) crosses.

    A vertex within `snap` of an edge's length and `reach` metres from the line is moved onto it instead, which
    keeps slivers away, unless it is `pinned` (on an earlier line). Returns the new vertices (old ones first,
    some moved), the triangles and the new pinned flags (every vertex on this line or an earlier one).
    """
    values = values.astype(np.float64).copy()
    edges, t = _crossings(values, triangles)
    point = vertices[edges[:, 0]] * (1 - t[:, None]) + vertices[edges[:, 1]] * t[:, None]
    # Each vertex near the line goes to the nearest crossing on its edges, all found before any moves.
    which = np.concatenate([edges[:, 0], edges[:, 1]])
    distance = np.concatenate([t, 1 - t])
    target = np.concatenate([point, point])
    length = np.linalg.norm(vertices[edges[:, 0]] - vertices[edges[:, 1]], axis=1)
    near = (distance < snap) & (np.concatenate([length, length]) * distance < reach) & ~pinned[which]
    order = np.argsort(-distance[near], kind="stable")  # the nearest is written last and wins
    vertices = vertices.copy()
    vertices[which[near][order]] = target[near][order]
    values[which[near]] = 0.0
    pinned = pinned | (values == 0)
    edges, t = _crossings(values, triangles)
    made = {tuple(e): len(vertices) + i for i, e in enumerate(edges)}
    points = vertices[edges[:, 0]] * (1 - t[:, None]) + vertices[edges[:, 1]] * t[:, None]
    sign = np.sign(values)
    s = sign[triangles]
    crossing = (s.min(axis=1) < 0) & (s.max(axis=1) > 0)
    out = [triangles[~crossing]]
    pieces = []
    for tri, corner in zip(triangles[crossing], s[crossing]):
        zero = np.nonzero(corner == 0)[0]
        if len(zero):  # The line runs through one corner and across the opposite edge.
            a, b, c = np.roll(tri, -int(zero[0]))
            m = made[(min(b, c), max(b, c))]
            pieces += [[a, b, m], [a, m, c]]
            continue
        lone = int(np.nonzero(corner != np.median(corner))[0][0])
        a, b, c = np.roll(tri, -lone)
        ab, ac = made[(min(a, b), max(a, b))], made[(min(a, c), max(a, c))]
        pieces += [[a, ab, ac], [ab, b, c], [ab, c, ac]]
    if pieces:
        out.append(np.array(pieces))
    return np.concatenate([vertices, points]), np.concatenate(out), np.concatenate([pinned, np.ones(len(points), bool)])


def split_by_label(triangles, labels):
    """Gives each vertex one copy per label of the triangles around it.

    Returns the new triangles and, for each new vertex, the old vertex it copies and its label.
    """
    corners = np.stack([triangles.ravel(), np.repeat(labels, 3)], axis=1)
    unique, inverse = np.unique(corners, axis=0, return_inverse=True)
    return inverse.reshape(-1, 3), unique[:, 0], unique[:, 1]
