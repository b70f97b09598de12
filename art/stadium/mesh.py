"""Collects triangles by material, with normals and texture coordinates, for one glTF node each."""
import numpy as np


class Mesh:
    def __init__(self):
        self.parts = {}

    def _part(self, material):
        return self.parts.setdefault(material, {"p": [], "n": [], "uv": [], "uv1": [], "t": []})

    def triangle_list(self, material, positions, normals, uvs, triangles, uv1=None):
        part = self._part(material)
        base = len(part["p"])
        part["p"] += [tuple(p) for p in positions]
        part["n"] += [tuple(n) for n in normals]
        part["uv"] += [tuple(u) for u in uvs]
        part["uv1"] += [tuple(u) for u in uv1] if uv1 is not None else [(0.0, 0.0)] * len(positions)
        part["t"] += [(a + base, b + base, c + base) for a, b, c in triangles]

    def quad(self, material, corners, uvs, normal=None, uv1=None):
        """Corners in order round the quad; the face looks along `normal` (from the winding if not given).
        `uv1`, one pair for all four corners, is the second texture coordinate (a crowd card's seed)."""
        a, b, c, d = (np.asarray(x, float) for x in corners)
        face = np.cross(b - a, d - a)
        if normal is None:
            normal = face
        normal = np.asarray(normal, float)
        normal = normal / (np.linalg.norm(normal) + 1e-12)
        triangles = [(0, 1, 2), (0, 2, 3)] if face @ normal >= 0 else [(0, 2, 1), (0, 3, 2)]
        self.triangle_list(material, [a, b, c, d], [normal] * 4, uvs, triangles,
                           None if uv1 is None else [uv1] * 4)

    def double_quad(self, material, corners, uvs):
        """Seen from both sides: two faces, each with its own normal, so lighting works on both."""
        a, b, c, d = (np.asarray(x, float) for x in corners)
        normal = np.cross(b - a, d - a)
        self.quad(material, corners, uvs, normal)
        self.quad(material, corners, uvs, -normal)

    def grid(self, material, point, columns, rows, normal_of=None, uv_of=None, double=False):
        """A surface sampled on a (columns + 1) x (rows + 1) grid: point(u, v) with u, v in 0..1."""
        us = np.linspace(0, 1, columns + 1)
        vs = np.linspace(0, 1, rows + 1)
        positions = np.array([[point(u, v) for u in us] for v in vs])
        uvs = np.array([[uv_of(u, v) if uv_of else (u, v) for u in us] for v in vs])
        # Normals from neighbouring points.
        du = np.gradient(positions, axis=1)
        dv = np.gradient(positions, axis=0)
        normals = np.cross(du, dv)
        normals /= np.linalg.norm(normals, axis=-1, keepdims=True) + 1e-12
        index = np.arange((rows + 1) * (columns + 1)).reshape(rows + 1, columns + 1)
        triangles = []
        for r in range(rows):
            for c in range(columns):
                a, b, cc, d = index[r, c], index[r, c + 1], index[r + 1, c + 1], index[r + 1, c]
                triangles += [(a, b, cc), (a, cc, d)]
        flat_p = positions.reshape(-1, 3)
        flat_n = normals.reshape(-1, 3)
        flat_uv = uvs.reshape(-1, 2)
        self.triangle_list(material, flat_p, flat_n, flat_uv, triangles)
        if double:
            self.triangle_list(material, flat_p, -flat_n, flat_uv, [(a, c, b) for a, b, c in triangles])

    def cylinder(self, material, start, end, radius, segments=12, caps=True):
        start, end = np.asarray(start, float), np.asarray(end, float)
        axis = end - start
        length = np.linalg.norm(axis)
        axis /= length
        helper = np.array([1.0, 0, 0]) if abs(axis[0]) < 0.9 else np.array([0, 0, 1.0])
        side = np.cross(axis, helper)
        side /= np.linalg.norm(side)
        other = np.cross(axis, side)
        positions, normals, uvs, triangles = [], [], [], []
        for k in range(segments + 1):
            angle = 2 * np.pi * k / segments
            direction = np.cos(angle) * side + np.sin(angle) * other
            for t, point in ((0, start), (1, end)):
                positions.append(point + direction * radius)
                normals.append(direction)
                uvs.append((k / segments, t * length))
        for k in range(segments):
            a, b, c, d = 2 * k, 2 * k + 1, 2 * k + 3, 2 * k + 2
            triangles += [(a, d, c), (a, c, b)]
        # Wind each triangle outward.
        fixed = []
        for a, b, c in triangles:
            face = np.cross(positions[b] - positions[a], positions[c] - positions[a])
            fixed.append((a, b, c) if face @ normals[a] >= 0 else (a, c, b))
        self.triangle_list(material, positions, normals, uvs, fixed)
        if caps:
            for point, facing in ((end, axis), (start, -axis)):
                ring = [point + (np.cos(2 * np.pi * k / segments) * side + np.sin(2 * np.pi * k / segments) * other)
                        * radius for k in range(segments)]
                cap = [point] + ring
                tris = [(0, k + 1, (k + 1) % segments + 1) for k in range(segments)]
                tris = [(a, b, c) if np.cross(cap[b] - cap[a], cap[c] - cap[a]) @ facing >= 0 else (a, c, b)
                        for a, b, c in tris]
                self.triangle_list(material, cap, [facing] * len(cap), [(0.5, 0.5)] * len(cap), tris)

    def box(self, material, low, high, skip=()):
        """An axis-aligned box; `skip` names faces to leave open: "-x", "+x", "-y", "+y", "-z", "+z"."""
        x0, y0, z0 = low
        x1, y1, z1 = high
        faces = {
            "-x": ([(x0, y0, z0), (x0, y0, z1), (x0, y1, z1), (x0, y1, z0)], (-1, 0, 0), (z1 - z0, y1 - y0)),
            "+x": ([(x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1)], (1, 0, 0), (z1 - z0, y1 - y0)),
            "-y": ([(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)], (0, -1, 0), (x1 - x0, z1 - z0)),
            "+y": ([(x0, y1, z0), (x0, y1, z1), (x1, y1, z1), (x1, y1, z0)], (0, 1, 0), (x1 - x0, z1 - z0)),
            "-z": ([(x0, y0, z0), (x0, y1, z0), (x1, y1, z0), (x1, y0, z0)], (0, 0, -1), (x1 - x0, y1 - y0)),
            "+z": ([(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)], (0, 0, 1), (x1 - x0, y1 - y0)),
        }
        for name, (corners, normal, (w, h)) in faces.items():
            if name in skip:
                continue
            self.quad(material, corners, [(0, h), (w, h), (w, 0), (0, 0)], normal)

    def triangle_count(self):
        return sum(len(part["t"]) for part in self.parts.values())

    def primitives(self, gltf):
        return [gltf.primitive(material, np.array(part["p"]), np.array(part["n"]), np.array(part["t"]),
                               uvs=np.array(part["uv"]), uvs1=np.array(part["uv1"]) if np.any(part["uv1"]) else None)
                for material, part in sorted(self.parts.items())]
