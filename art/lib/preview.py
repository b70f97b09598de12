"""Renders a glTF model of ours in Blender, with our material files, for a quick look at its shape.

usage: PATH=/usr/bin:/bin blender -b --python-exit-code 1 -P art/lib/preview.py -- MODEL.glb OUT.png \
           EYE_X EYE_Y EYE_Z AT_X AT_Y AT_Z [FOV_DEGREES]
Positions are in game space (left-handed, y up). The game's own renderer is the judge; this only checks form.
"""
import json
import math
import sys
from pathlib import Path

import bpy
import numpy

# Debian's Blender 3.4 importer still uses an alias that Debian's numpy 1.24 has dropped.
if not hasattr(numpy, "bool"):
    numpy.bool = bool
from mathutils import Vector

ASSETS = Path(__file__).resolve().parents[2] / "assets"



def material_for(name):
    spec_path = ASSETS / "materials" / f"{name}.json"
    spec = json.loads(spec_path.read_text()) if spec_path.exists() else {}
    material = bpy.data.materials.new(name + "_preview")
    material.use_nodes = True
    nodes = material.node_tree.nodes
    bsdf = nodes["Principled BSDF"]
    colour = spec.get("color", [0.8, 0.8, 0.8, 1])
    bsdf.inputs["Base Color"].default_value = colour
    if spec.get("shader") in ("unlit", "sky"):
        bsdf.inputs["Emission"].default_value = colour
        bsdf.inputs["Emission Strength"].default_value = 1.0
    texture = spec.get("texture")
    if texture and (ASSETS / texture).exists():
        image = nodes.new("ShaderNodeTexImage")
        image.image = bpy.data.images.load(str(ASSETS / texture))
        material.node_tree.links.new(image.outputs["Color"], bsdf.inputs["Base Color"])
        if spec.get("shader") in ("unlit", "sky"):
            material.node_tree.links.new(image.outputs["Color"], bsdf.inputs["Emission"])
        if spec.get("transparent") or spec.get("shader") in ("crowd", "net"):
            material.node_tree.links.new(image.outputs["Alpha"], bsdf.inputs["Alpha"])
            material.blend_method = "CLIP"
    return material


def main(argv):
    model, out = argv[0], argv[1]
    eye = [float(v) for v in argv[2:5]]
    at = [float(v) for v in argv[5:8]]
    fov = float(argv[8]) if len(argv) > 8 else 40.0
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.ops.import_scene.gltf(filepath=model)
    cache = {}
    for obj in bpy.context.scene.objects:
        if obj.type != "MESH":
            continue
        for slot in obj.material_slots:
            base = slot.material.name.split(".")[0] if slot.material else "default"
            if base not in cache:
                cache[base] = material_for(base)
            slot.material = cache[base]
    # The importer turns glTF's y-up into z-up (x, -z, y); our files mirror x, so game (x, y, z) lands at (-x, -z, y).
    def place(p):
        return Vector((-p[0], -p[2], p[1]))
    camera = bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
    bpy.context.scene.collection.objects.link(camera)
    camera.location = place(eye)
    direction = place(at) - place(eye)
    camera.rotation_euler = direction.to_track_quat("-Z", "Y").to_euler()
    camera.data.sensor_fit = "VERTICAL"
    camera.data.angle = math.radians(fov)
    camera.data.clip_end = 2000
    bpy.context.scene.camera = camera
    sun = bpy.data.objects.new("Sun", bpy.data.lights.new("Sun", "SUN"))
    sun.data.energy = 3.5
    sun.rotation_euler = (math.radians(50), math.radians(10), math.radians(30))
    bpy.context.scene.collection.objects.link(sun)
    world = bpy.data.worlds.new("World")
    world.color = (0.35, 0.45, 0.6)
    bpy.context.scene.world = world
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.samples = 24
    scene.cycles.device = "CPU"
    scene.cycles.use_denoising = False
    scene.render.resolution_x, scene.render.resolution_y = 960, 540
    scene.render.filepath = out
    bpy.ops.render.render(write_still=True)


main(sys.argv[sys.argv.index("--") + 1:])
