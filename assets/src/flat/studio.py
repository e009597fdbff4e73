"""Item pictures: the same models as in the flat, alone on a neutral backdrop under soft light.

`item:scissors`, `item:tea_towel`, `item:earring` are square pictures for the inventory;
`macro:earring` is the close macro of the garnet (drop-cut stone, old gold setting, the claws and
the hook) that the earring's document shows."""

import math

import bpy
from mathutils import Matrix, Vector

from . import materials as M
from .geom import Frame, box, empty, set_tag
from .scene import BUILDERS, clear

ITEMS = {
    # builder, frame w, h, dp (metres), params, camera distance, pitch (degrees below level)
    "scissors": ("scissors", 0.22, 0.02, 0.22, {"tip": (0.1, 0.2), "grip": (-0.08, -0.02), "stout": 1.4}, 0.95, 80),
    "tea_towel": ("tea_towels", 0.3, 0.02, 0.22, {"loop": True}, 0.85, 50),
    "earring": ("earring", 0.03, 0.045, 0.02, {}, 0.16, 10),
}


def build(kind, name):
    clear()
    M._CACHE.clear()
    sc = bpy.context.scene
    macro = kind == "macro"
    sc.render.resolution_x, sc.render.resolution_y = (654, 858) if macro else (1024, 1024)
    builder, w, h, dp, params, dist, pitch = ITEMS[name]
    set_tag(None, 0)
    # a seamless paper backdrop curving up behind the object
    back = M.paint("#d9d4ca" if not macro else "#2b2622", 0.7)
    box(None, (0, 0, -0.01), (4, 4, 0.02), back, 0, "floor")
    box(None, (0, 1.0, 1.0), (4, 0.02, 2), back, 0, "wall")
    root = empty(name, Matrix.Translation(Vector((0, -dp / 2, 0))))
    f = Frame(root, w, h, dp, None)
    f.foot = None
    BUILDERS[builder](f, dict(params))
    cam_data = bpy.data.cameras.new("studio")
    cam_data.lens = 100 if macro else 60
    cam_data.sensor_fit = "VERTICAL"
    cam_data.clip_start = 0.003
    cam = bpy.data.objects.new("camera", cam_data)
    sc.collection.objects.link(cam)
    d = dist
    a = math.radians(pitch)
    # the scissors lie on the diagonal from their handles to the blade tip: aim at the middle of
    # that span (the frame's root sits dp/2 in front of the origin)
    target = Vector((-0.01, -0.05, 0.0)) if name == "scissors" else Vector((0, 0, h * 0.5))
    cam.location = target + Vector((0, -d * math.cos(a), d * math.sin(a)))
    cam.rotation_euler = (target - cam.location).to_track_quat("-Z", "Y").to_euler()
    sc.camera = cam
    if macro:
        cam_data.dof.use_dof = True
        cam_data.dof.focus_distance = d
        cam_data.dof.aperture_fstop = 8
    world = bpy.data.worlds.new("studio")
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs["Strength"].default_value = 0.4
    sc.world = world
    for loc, energy, size in (((-0.5, -0.6, 0.9), 60, 0.8), ((0.6, -0.3, 0.5), 25, 0.5), ((0, 0.5, 0.8), 30, 0.6)):
        L = bpy.data.lights.new("soft", "AREA")
        L.energy = energy * (0.08 if macro else 0.3)
        L.size = size
        L.color = (1.0, 0.95, 0.88)
        ob = bpy.data.objects.new("soft", L)
        sc.collection.objects.link(ob)
        ob.location = loc
        ob.rotation_euler = (target - Vector(loc)).to_track_quat("-Z", "Y").to_euler()
    return cam
