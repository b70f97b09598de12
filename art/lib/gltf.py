"""Writes binary glTF from data in game space (left-handed, y up); x is mirrored on the way out.

A triangle (a, b, c) faces the way of `numpy.cross(b - a, c - a)`. Quaternions are (x, y, z, w). A texture
coordinate of (0, 0) is the picture's top left. Vertex colours are linear.
"""
import json
import struct

import numpy as np

_MIRROR = np.array([-1.0, 1.0, 1.0])
_MIRROR_ROTATION = np.array([1.0, -1.0, -1.0, 1.0])
_COMPONENT = {"float32": 5126, "uint32": 5125, "uint16": 5123, "uint8": 5121}
_TYPE = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


class Gltf:
    def __init__(self):
        self._json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self._buffer = bytearray()
        self._materials = {}

    def node(self, name, parent=None, translation=(0, 0, 0), rotation=(0, 0, 0, 1), primitives=None, skin=None):
        """Adds a node and returns its index. `primitives` is a list of results of `primitive`."""
        node = {"name": name, "translation": (_MIRROR * translation).tolist(),
                "rotation": (_MIRROR_ROTATION * rotation).tolist()}
        if primitives:
            node["mesh"] = self._add("meshes", {"name": name, "primitives": primitives})
        if skin is not None:
            node["skin"] = skin
        index = self._add("nodes", node)
        if parent is None:
            self._json["scenes"][0]["nodes"].append(index)
        else:
            self._json["nodes"][parent].setdefault("children", []).append(index)
        return index

    def primitive(self, material, positions, normals, triangles, uvs=None, colors=None, joints=None, weights=None,
                  uvs1=None):
        """Triangles drawn with the game's material "Materials/<material>". Colours, joints and weights are N x 4."""
        attributes = {"POSITION": self._accessor(_MIRROR * positions, bounds=True),
                      "NORMAL": self._accessor(_MIRROR * normals)}
        for name, values, kind in (("TEXCOORD_0", uvs, "float32"), ("TEXCOORD_1", uvs1, "float32"),
                                   ("COLOR_0", colors, "float32"),
                                   ("JOINTS_0", joints, "uint8"), ("WEIGHTS_0", weights, "float32")):
            if values is not None:
                attributes[name] = self._accessor(values, kind)
        if material not in self._materials:
            self._materials[material] = self._add("materials", {"name": material})
        indices = np.asarray(triangles).reshape(-1, 3)[:, ::-1].reshape(-1)  # Mirroring turns the winding.
        return {"attributes": attributes, "material": self._materials[material],
                "indices": self._accessor(indices, "uint16" if len(positions) < 65535 else "uint32")}

    def skin(self, nodes, rest_positions):
        """A skin over bones that are unrotated at rest."""
        inverse_binds = np.tile(np.eye(4), (len(nodes), 1, 1))
        inverse_binds[:, 3, :3] = -_MIRROR * rest_positions
        return self._add("skins", {"joints": list(nodes),
                                   "inverseBindMatrices": self._accessor(inverse_binds.reshape(-1, 16))})

    def animation(self, name, times, rotations, translations, events=()):
        """A clip. `rotations` and `translations` map node indices to a local value per time; events are (seconds, name)."""
        clock = self._accessor(times, bounds=True)
        samplers, channels = [], []
        for path, tracks, mirror in (("rotation", rotations, _MIRROR_ROTATION), ("translation", translations, _MIRROR)):
            for node, values in tracks.items():
                channels.append({"sampler": len(samplers), "target": {"node": node, "path": path}})
                samplers.append({"input": clock, "output": self._accessor(mirror * values)})
        extras = {"events": [{"time": round(float(time), 4), "name": event} for time, event in events]}
        self._add("animations", {"name": name, "samplers": samplers, "channels": channels, "extras": extras})

    def write(self, path):
        self._json["buffers"] = [{"byteLength": len(self._buffer)}]
        text = json.dumps(self._json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._buffer), b"BIN\0") + self._buffer
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)

    def _add(self, table, entry):
        self._json.setdefault(table, []).append(entry)
        return len(self._json[table]) - 1

    def _accessor(self, values, kind="float32", bounds=False):
        array = np.ascontiguousarray(values, dtype=kind).reshape(len(values), -1)
        view = self._add("bufferViews", {"buffer": 0, "byteOffset": len(self._buffer), "byteLength": array.nbytes})
        self._buffer += array.tobytes() + b"\0" * (-array.nbytes % 4)
        accessor = {"bufferView": view, "componentType": _COMPONENT[kind], "count": len(array),
                    "type": _TYPE[array.shape[1]]}
        if bounds:
            accessor.update(min=array.min(axis=0).tolist(), max=array.max(axis=0).tolist())
        return self._add("accessors", accessor)
