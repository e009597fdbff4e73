"""Builds one scene of the flat: the room shell, the camera from the camera table, every object
of the scene's layout (and of the room's other standpoints, where the room lists them as one
model), the September afternoon light; and the render settings."""

import json
import math
import os
import sys

import bpy
from mathutils import Matrix, Vector

from . import books, clothes, food, furniture, kitchenware, materials as M, papers, plush, things
from .cameras import CAMERAS, YAW
from .geom import Frame, box, cam_forward, empty, hit_plane, place, screen_ray, set_tag

HERE = os.path.dirname(__file__)
LAYOUT = json.load(open(os.path.join(HERE, "layout.json")))

BUILDERS = {}
for mod in (furniture, kitchenware, food, clothes, books, plush, papers, things):
    BUILDERS.update(mod.BUILDERS)


CAMERAS_PITCH = {}

# builders that follow the hotspot's outline on their support themselves
FOOT_BUILDERS = {"sofa", "sewing_box", "scissors", "tv_quad"}


def S(hid, builder, support, dp=None, rect=None, **p):
    """An object of hotspot `hid` (None for decor, which then needs `rect`)."""
    return dict(id=hid, b=builder, s=support, dp=dp, rect=rect, p=p)


# ─── helpers ─────────────────────────────────────────────────────────────────────────────────────

def clear():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def hotspot_index(scene_id):
    return {h["id"]: i + 1 for i, h in enumerate(LAYOUT[scene_id]["hotspots"])}


def shape_of(scene_id, hid):
    for h in LAYOUT[scene_id]["hotspots"]:
        if h["id"] == hid:
            return h["shape"]
    raise KeyError(f"{scene_id}.{hid}")


def bbox(poly):
    xs, ys = [p[0] for p in poly], [p[1] for p in poly]
    return (min(xs), min(ys), max(xs), max(ys))


def make_camera(scene_id):
    c = CAMERAS[scene_id]
    cam_data = bpy.data.cameras.new(scene_id)
    cam_data.lens = c["lens"]
    cam_data.sensor_fit = "VERTICAL"
    cam_data.sensor_height = 36
    cam_data.shift_y = c.get("shift", 0.0)
    cam_data.clip_start = 0.02
    cam = bpy.data.objects.new("camera", cam_data)
    bpy.context.scene.collection.objects.link(cam)
    cam.location = c["pos"]
    cam.rotation_euler = (math.pi / 2 + math.radians(c.get("pitch", 0.0)), 0, math.radians(YAW[c["dir"]]))
    bpy.context.scene.camera = cam
    bpy.context.view_layer.update()
    return cam


def wall_distance(scene_id, room):
    """How far ahead of the camera the wall it faces stands."""
    x, y, _ = CAMERAS[scene_id]["pos"]
    x0, y0, x1, y1 = room["bounds"]
    return {"N": y1 - y, "S": y - y0, "E": x1 - x, "W": x - x0}[CAMERAS[scene_id]["dir"]]


# ─── room shell and light ────────────────────────────────────────────────────────────────────────

def shell(room):
    """Floor, ceiling, four walls with skirting; the window wall gets an opening."""
    x0, y0, x1, y1 = room["bounds"]
    H = room.get("height", 2.75)
    t = 0.12
    wall = M.paint(room.get("wall", "#ece6da"))
    set_tag(None, 0)
    floor = room.get("floor", "parquet")
    fm = M.parquet() if floor == "parquet" else M.tiles(*floor[1:]) if isinstance(floor, tuple) else M.paint(floor, 0.5)
    box(None, ((x0 + x1) / 2, (y0 + y1) / 2, -0.02), (x1 - x0 + 2 * t, y1 - y0 + 2 * t, 0.04), fm, 0, "floor")
    box(None, ((x0 + x1) / 2, (y0 + y1) / 2, H + 0.02), (x1 - x0 + 2 * t, y1 - y0 + 2 * t, 0.04), M.paint("#f6f4ef"), 0, "ceiling")
    win = room.get("window")
    walls = {"N": ((x0 + x1) / 2, y1 + t / 2, x1 - x0 + 2 * t, "x"), "S": ((x0 + x1) / 2, y0 - t / 2, x1 - x0 + 2 * t, "x"),
             "E": (x1 + t / 2, (y0 + y1) / 2, y1 - y0 + 2 * t, "y"), "W": (x0 - t / 2, (y0 + y1) / 2, y1 - y0 + 2 * t, "y")}
    wall_mats = room.get("walls", {})
    for side, (cx, cy, L, axis) in walls.items():
        m = M.paint(wall_mats[side]) if side in wall_mats else wall
        size = lambda l: (l, t, H) if axis == "x" else (t, l, H)
        if win and win["wall"] == side:
            c, w, z0, z1 = win["center"], win["width"], win["z0"], win["z1"]
            a0 = (cx if axis == "y" else 0) if False else None
            lo = (x0 - t) if axis == "x" else (y0 - t)
            hi = lo + L
            pieces = [(lo, c - w / 2, 0, H), (c + w / 2, hi, 0, H), (c - w / 2, c + w / 2, 0, z0), (c - w / 2, c + w / 2, z1, H)]
            for a, b, za, zb in pieces:
                if b - a < 0.01 or zb - za < 0.01:
                    continue
                mid, ln = (a + b) / 2, b - a
                loc = (mid, cy, (za + zb) / 2) if axis == "x" else (cx, mid, (za + zb) / 2)
                sz = (ln, t, zb - za) if axis == "x" else (t, ln, zb - za)
                box(None, loc, sz, m, 0, "wall_" + side)
        else:
            box(None, (cx, cy, H / 2), size(L), m, 0, "wall_" + side)
        if win and win["wall"] == side and win.get("casement"):
            casement(room, win)
        sk = M.paint("#f3f1ea", 0.4)
        off = -t / 2 - 0.008 if side in ("N", "E") else t / 2 + 0.008
        if axis == "x":
            box(None, (cx, cy + off, 0.05), (L, 0.016, 0.1), sk, 0.003, "skirting")
        else:
            box(None, (cx + off, cy, 0.05), (0.016, L, 0.1), sk, 0.003, "skirting")


def casement(room, win):
    """The window in the room's opening, set a little into the reveal, with the courtyard
    `casement` (a picture) behind it: for a room whose standpoints do not build their own."""
    x0, y0, x1, y1 = room["bounds"]
    side, c = win["wall"], win["center"]
    out = {"N": (0, 1), "S": (0, -1), "E": (1, 0), "W": (-1, 0)}[side]
    face = {"N": (c, y1), "S": (c, y0), "E": (x1, c), "W": (x0, c)}[side]
    yaw = {"N": 0, "S": 180, "E": -90, "W": 90}[side]
    at = Vector((face[0] + out[0] * 0.04, face[1] + out[1] * 0.04, win["z0"]))
    root = empty("casement", Matrix.Translation(at) @ Matrix.Rotation(math.radians(yaw), 4, "Z"))
    BUILDERS["window"](Frame(root, win["width"], win["z1"] - win["z0"], 0.1, None),
                       dict(handle=True, transom=0.72, view=win["casement"], view_depth=0.8, view_scale=1.6))


def light(room, scene_id):
    """Late-afternoon September sun, low and warm, through the room's window; a pale sky fill."""
    world = bpy.data.worlds.new("sky")
    world.use_nodes = True
    bg = world.node_tree.nodes["Background"]
    bg.inputs["Color"].default_value = (0.55, 0.65, 0.8, 1)
    bg.inputs["Strength"].default_value = room.get("sky", 0.5)
    bpy.context.scene.world = world
    win = room.get("window")
    sun = bpy.data.lights.new("sun", "SUN")
    sun.energy = room.get("sun_energy", 4.5)
    sun.color = (1.0, 0.72, 0.45)
    sun.angle = math.radians(1.5)
    s = bpy.data.objects.new("sun", sun)
    bpy.context.scene.collection.objects.link(s)
    elev = math.radians(room.get("sun_elev", 14))
    az = math.radians(room.get("sun_az", 0))
    # the sun shines in through the window wall: direction points into the room
    into = {"N": Vector((0, -1, 0)), "S": Vector((0, 1, 0)), "E": Vector((-1, 0, 0)), "W": Vector((1, 0, 0))}[win["wall"] if win else "W"]
    d = Vector((into.x * math.cos(az) - into.y * math.sin(az), into.x * math.sin(az) + into.y * math.cos(az), 0)).normalized()
    d = Vector((d.x * math.cos(elev), d.y * math.cos(elev), -math.sin(elev)))
    s.rotation_euler = d.to_track_quat("-Z", "Y").to_euler()
    if win:
        # sky seen through the window, as an area light filling the opening
        a = bpy.data.lights.new("window_sky", "AREA")
        a.shape = "RECTANGLE"
        a.size, a.size_y = win["width"], win["z1"] - win["z0"]
        a.energy = room.get("window_energy", 120)
        a.color = (0.85, 0.9, 1.0)
        ob = bpy.data.objects.new("window_sky", a)
        bpy.context.scene.collection.objects.link(ob)
        x0, y0, x1, y1 = room["bounds"]
        zc = (win["z0"] + win["z1"]) / 2
        pos = {"N": (win["center"], y1 - 0.05, zc), "S": (win["center"], y0 + 0.05, zc),
               "E": (x1 - 0.05, win["center"], zc), "W": (x0 + 0.05, win["center"], zc)}[win["wall"]]
        ob.location = pos
        ob.rotation_euler = into.to_track_quat("-Z", "Y").to_euler()
    for lp in room.get("lamps", []):
        L = bpy.data.lights.new("lamp", "POINT")
        L.energy = lp[1]
        L.color = (1.0, 0.8, 0.55)
        L.shadow_soft_size = 0.15
        ob = bpy.data.objects.new("lamp", L)
        bpy.context.scene.collection.objects.link(ob)
        ob.location = lp[0]
    # a soft fill from behind the camera stands in for the light bouncing off the wall at our back
    c = CAMERAS[scene_id]
    f = bpy.data.lights.new("fill", "AREA")
    f.size = 2.0
    f.energy = room.get("fill", 60) * (0.35 if c["lens"] >= 35 else 1.0)
    f.color = (1.0, 0.9, 0.8)
    ob = bpy.data.objects.new("fill", f)
    bpy.context.scene.collection.objects.link(ob)
    fwd = {"N": Vector((0, 1, 0)), "S": Vector((0, -1, 0)), "E": Vector((1, 0, 0)), "W": Vector((-1, 0, 0))}[c["dir"]]
    ob.location = Vector(c["pos"]) - fwd * 0.4 + Vector((0, 0, 0.6))
    ob.rotation_euler = (fwd + Vector((0, 0, -0.4))).to_track_quat("-Z", "Y").to_euler()


# ─── objects ─────────────────────────────────────────────────────────────────────────────────────

def projected_box(cam, root):
    """Screen box (percent) of everything under `root`, from the objects' bounding boxes."""
    from bpy_extras.object_utils import world_to_camera_view
    bpy.context.view_layer.update()
    sc = bpy.context.scene
    xs, ys = [], []
    stack = list(root.children)
    while stack:
        ob = stack.pop()
        stack.extend(ob.children)
        if ob.type != "MESH":
            continue
        for corner in ob.bound_box:
            v = world_to_camera_view(sc, cam, ob.matrix_world @ Vector(corner))
            if v.z > 0:
                xs.append(v.x * 100)
                ys.append((1 - v.y) * 100)
    if not xs:
        return None
    return min(xs), min(ys), max(xs), max(ys)


def autofit(cam, f, rect, rounds=3, grounded=False):
    """Scale the object about its foot and slide it sideways until its picture fills the
    hotspot's box as far as it can without leaving it. A grounded thing keeps its foot on its
    support: it slides sideways only, never up into the air."""
    for _ in range(rounds):
        box_ = projected_box(cam, f.root)
        if box_ is None:
            return
        x0, y0, x1, y1 = box_
        tw, th = rect[2] - rect[0], rect[3] - rect[1]
        pw, ph = max(x1 - x0, 1e-3), max(y1 - y0, 1e-3)
        # a little larger than "just inside": the object may spill over the box's edges a
        # bit, which fills long thin boxes better
        s = min(min(tw / pw, th / ph) * 1.12, max(tw / pw, th / ph))
        f.root.scale = f.root.scale * s
        bpy.context.view_layer.update()
        x0, y0, x1, y1 = projected_box(cam, f.root)
        dx = (rect[0] + rect[2]) / 2 - (x0 + x1) / 2
        dy = (rect[1] + rect[3]) / 2 - (y0 + y1) / 2
        # a screen step of one percent is this many metres at the object's distance
        d = (f.root.matrix_world.translation - cam.matrix_world.translation).dot(cam_forward(cam))
        per = 2 * d * (18.0 / cam.data.lens) / 100
        right = f.root.matrix_world.to_3x3().col[0].normalized()
        pitch = math.radians(abs(CAMERAS_PITCH.get("p", 0.0)))
        if pitch > math.radians(20):
            # looking down on a top: things slide across it rather than up and down
            step = cam_forward(cam) * (-dy * per * 0.75 / math.sin(pitch))
        elif grounded:
            step = Vector((0, 0, 0))
        else:
            step = Vector((0, 0, -dy * per * 0.75))
        f.root.location = f.root.location + right * dx * per * 0.75 + step
        bpy.context.view_layer.update()


def populate(scene_id, specs, cam, wall_d, hidden=(), tags=None):
    """Places and builds every object; `wall_d` is how far ahead the wall stands. `tags` gives
    the hotspot (name, number) each thing belongs to in the picture being built: by default this
    scene's own hotspots; the things another standpoint of the room placed belong only to the
    hotspots the room names for them."""
    tagged = tags is None
    if tagged:
        tags = {hid: (hid, i) for hid, i in hotspot_index(scene_id).items()}
    frames = {}
    # "id:flag" among the hidden builds that thing with the flag set instead (a changed state of it)
    changed = dict(h.split(":", 1) for h in hidden if ":" in h)
    for spec in specs:
        hid = spec["id"]
        if hid in hidden:
            continue
        if hid in changed:
            spec = dict(spec, p=dict(spec["p"], **{changed[hid]: True}))
        if not tagged and spec["s"][0] == "d":
            # set at a distance from its own camera, it would float anywhere else
            continue
        shp = shape_of(scene_id, hid) if hid and spec["rect"] is None else None
        rect = spec["rect"] or bbox(shp)
        sup = spec["s"]
        if sup[0] == "wall":
            sup = ("w", wall_d - (sup[1] if len(sup) > 1 else 0))
        elif sup[0] == "top":
            fr = frames[sup[1]]
            # (a support fitted to its hotspot is scaled: its top and back move with it)
            scale = fr.root.matrix_world.to_scale()
            ztop = fr.root.matrix_world.translation.z + fr.h * scale.z + (sup[2] if len(sup) > 2 else 0)
            sup = ("z", ztop)
            # a thing whose foot the camera sees beyond the back of its support stands at the back
            o, d = screen_ray(cam, (rect[0] + rect[2]) / 200, rect[3] / 100)
            fwd = cam_forward(cam)
            front = (fr.root.matrix_world.translation - o).dot(fwd)
            back = front + fr.dp * scale.y
            hit = hit_plane(o, d, Vector((0, 0, ztop)), Vector((0, 0, 1)))
            item_dp = spec["dp"] or 0.1
            depth = None if hit is None else (hit - o).dot(fwd)
            if depth is None or depth > min(back, wall_d - item_dp):
                sup = ("zd", ztop, max(front + 0.02, min(back - item_dp / 2 - 0.02, wall_d - item_dp - 0.03)))
            elif depth < front + 0.02 and o.z < ztop:
                # on a shelf above the eye the foot hides behind the shelf's edge: it stands at the front
                sup = ("zd", ztop, front + 0.02)
        elif sup[0] == "z" and spec["b"] != "slab":
            # a foot the floor or a top cannot reach from here stands against the wall (a slab
            # is a top that may run into the wall)
            o, d = screen_ray(cam, (rect[0] + rect[2]) / 200, rect[3] / 100)
            hit = hit_plane(o, d, Vector((0, 0, sup[1])), Vector((0, 0, 1)))
            item_dp = spec["dp"] or 0.1
            if hit is None or (hit - o).dot(cam_forward(cam)) > wall_d - item_dp:
                sup = ("zd", sup[1], wall_d - item_dp - 0.03)
        elif sup[0] == "front":
            fr = frames[sup[1]]
            o = cam.matrix_world.translation
            sup = ("d", (fr.root.matrix_world.translation - o).dot(cam_forward(cam)) - 0.02 - (sup[2] if len(sup) > 2 else 0))
        set_tag(*tags.get(hid, (None, 0)))
        key = spec["p"].pop("key", None) or hid or f"decor{len(frames)}"
        f = place(cam, key, rect, sup, spec["dp"], poly=shp if shp and len(shp) > 4 else None, yaw=spec["p"].pop("yaw", 0), face=spec["p"].pop("face", False))
        frames[key] = f
        params = dict(spec["p"])
        fit = params.pop("fit", True)
        inset = params.pop("inset", 0.85 if shp and len(shp) > 4 else 1.0)
        BUILDERS[spec["b"]](f, params)
        if hid and fit and spec["b"] not in FOOT_BUILDERS:
            # an outline that is no rectangle fits into the middle of its box (inset < 1); a
            # sparse thing (a ring, a cable) may grow past it (inset > 1)
            cx_, cy_ = (rect[0] + rect[2]) / 2, (rect[1] + rect[3]) / 2
            rect = (cx_ - (cx_ - rect[0]) * inset, cy_ - (cy_ - rect[1]) * inset, cx_ + (rect[2] - cx_) * inset, cy_ + (rect[3] - cy_) * inset)
            autofit(cam, f, rect, grounded=sup[0] in ("z", "zd"))
    set_tag(None, 0)
    return frames


def build(scene_id, hidden=()):
    import importlib
    c = CAMERAS[scene_id]
    clear()
    M._CACHE.clear()
    # room tables hold materials made at import, so each build imports them afresh
    name = "flat." + c["room"]
    mod = importlib.reload(sys.modules[name]) if name in sys.modules else importlib.import_module(name)
    sc = bpy.context.scene
    sc.render.resolution_x, sc.render.resolution_y = 1536, 2048
    cam = make_camera(scene_id if "region" not in c else "bedroom_desk")
    CAMERAS_PITCH["p"] = c.get("pitch", 0.0)
    room = mod.ROOM
    shell(room)
    light(room, scene_id)
    layout_id = scene_id if scene_id in mod.SCENES else "bedroom_desk"
    frames = populate(layout_id, mod.SCENES[layout_id], cam, wall_distance(scene_id, room), hidden)
    # the standpoints of one room model share their things: each one's things, placed through its
    # own camera, stand in the others' pictures too; they are no hotspots there unless the room
    # names one of them as one of that picture's (`SAME`: the thing's id → the hotspot's id there)
    shared = getattr(mod, "ONE_MODEL", ())
    if scene_id in shared:
        here = hotspot_index(layout_id)
        tags = {hid: (here_id, here[here_id]) for hid, here_id in getattr(mod, "SAME", {}).get(scene_id, {}).items()}
        for other in shared:
            if other == scene_id:
                continue
            there = make_camera(other)
            CAMERAS_PITCH["p"] = CAMERAS[other].get("pitch", 0.0)
            populate(other, mod.SCENES[other], there, wall_distance(other, room), tags=tags)
            bpy.data.objects.remove(there)
        CAMERAS_PITCH["p"] = c.get("pitch", 0.0)
        bpy.context.scene.camera = cam
        # the fill behind the camera stands in for the bounce off the wall at our back: the
        # things of the other standpoints standing there must not shade it
        bpy.data.objects["fill"].data.cycles.cast_shadow = False
    return cam, frames


def render_settings(samples=64, res=(1536, 2048), threads=8, seed=7):
    sc = bpy.context.scene
    sc.render.engine = "CYCLES"
    cy = sc.cycles
    cy.device = "CPU"
    cy.use_denoising = False
    cy.use_preview_denoising = False
    cy.samples = samples
    cy.use_adaptive_sampling = True
    cy.adaptive_threshold = 0.03
    cy.adaptive_min_samples = 16
    cy.seed = seed
    cy.max_bounces = 6
    cy.diffuse_bounces = 3
    cy.glossy_bounces = 2
    cy.transmission_bounces = 2
    cy.transparent_max_bounces = 4
    cy.sample_clamp_indirect = 2.5
    cy.sample_clamp_direct = 0
    cy.blur_glossy = 1.0
    cy.caustics_reflective = False
    cy.caustics_refractive = False
    sc.render.threads_mode = "FIXED"
    sc.render.threads = threads
    sc.render.resolution_x, sc.render.resolution_y = res
    sc.render.resolution_percentage = 100
    sc.render.image_settings.file_format = "PNG"
    sc.render.image_settings.color_depth = "8"
    sc.view_settings.view_transform = "Filmic"
    sc.view_settings.look = "Medium High Contrast"
    sc.view_settings.exposure = 0.3
