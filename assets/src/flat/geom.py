"""Mesh primitives and the screen placement that puts an object where its hotspot lies.

A hotspot's rectangle in the photograph is turned back into the room: the ray through the
rectangle's bottom centre meets its support (a floor, a worktop height, a wall plane), and the
object gets a local frame there whose x runs to the right on screen, y away from the camera and z
up. Builders model in that frame, so each object's picture lands on its hotspot.
"""

import math
import random

import bmesh
import bpy
from mathutils import Matrix, Vector

# ─── scene bookkeeping ───────────────────────────────────────────────────────────────────────────

_STATE = {"index": 0, "tag": None}


def set_tag(tag, index):
    """Objects made from now on belong to hotspot `tag` (pass index `index`, 0 for decor)."""
    _STATE["tag"], _STATE["index"] = tag, index


def _finish(ob, mat, parent):
    bpy.context.scene.collection.objects.link(ob)
    if mat is not None:
        ob.data.materials.append(mat)
    if parent is not None:
        ob.parent = parent
    ob.pass_index = _STATE["index"]
    ob["hotspot"] = _STATE["tag"] or ""
    return ob


def _mesh_from_bm(bm, name):
    me = bpy.data.meshes.new(name)
    bm.to_mesh(me)
    bm.free()
    return bpy.data.objects.new(name, me)


def smooth(ob):
    for p in ob.data.polygons:
        p.use_smooth = True
    return ob


# ─── primitives (local coordinates of the parent frame) ──────────────────────────────────────────

def box(parent, c, s, mat, bevel=0.006, name="box", rot=(0, 0, 0)):
    """Box centred at c with size s; a bevel modifier rounds every edge like real furniture."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.scale(bm, vec=Vector(s), verts=bm.verts)
    ob = _mesh_from_bm(bm, name)
    ob.location = c
    ob.rotation_euler = rot
    if bevel > 0:
        m = ob.modifiers.new("bevel", "BEVEL")
        m.width = min(bevel, min(s) * 0.45)
        m.segments = 2
        m.limit_method = "NONE"
    return _finish(ob, mat, parent)


def cyl(parent, c, r, h, mat, n=32, name="cyl", rot=(0, 0, 0), r2=None, bevel=0.003):
    """Cylinder (or cone frustum with r2) standing on c."""
    bm = bmesh.new()
    bmesh.ops.create_cone(bm, cap_ends=True, segments=n, radius1=r, radius2=r if r2 is None else r2, depth=h)
    bmesh.ops.translate(bm, vec=Vector((0, 0, h / 2)), verts=bm.verts)
    ob = _mesh_from_bm(bm, name)
    ob.location = c
    ob.rotation_euler = rot
    smooth(ob)
    if bevel > 0:
        m = ob.modifiers.new("bevel", "BEVEL")
        m.width = min(bevel, r * 0.3, h * 0.3)
        m.segments = 2
        m.harden_normals = False
    return _finish(ob, mat, parent)


def sphere(parent, c, s, mat, name="sphere", seg=24, rot=(0, 0, 0)):
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=seg, v_segments=seg // 2, radius=0.5)
    bmesh.ops.scale(bm, vec=Vector(s), verts=bm.verts)
    ob = _mesh_from_bm(bm, name)
    ob.location = c
    ob.rotation_euler = rot
    return _finish(smooth(ob), mat, parent)


def torus(parent, c, R, r, mat, name="torus", rot=(0, 0, 0), scale=(1, 1, 1)):
    bm = bmesh.new()
    segs, ring = 32, 10
    verts = []
    for i in range(segs):
        a = 2 * math.pi * i / segs
        row = []
        for j in range(ring):
            b = 2 * math.pi * j / ring
            rr = R + r * math.cos(b)
            row.append(bm.verts.new((rr * math.cos(a), rr * math.sin(a), r * math.sin(b))))
        verts.append(row)
    for i in range(segs):
        for j in range(ring):
            bm.faces.new((verts[i][j], verts[(i + 1) % segs][j], verts[(i + 1) % segs][(j + 1) % ring],
                          verts[i][(j + 1) % ring]))
    ob = _mesh_from_bm(bm, name)
    ob.location = c
    ob.rotation_euler = rot
    ob.scale = scale
    return _finish(smooth(ob), mat, parent)


def rod(parent, a, b, r, mat, name="rod", n=10):
    """A round rod (a cable, a rolled towel) from point a to point b."""
    a, b = Vector(a), Vector(b)
    v = b - a
    return cyl(parent, a, r, v.length, mat, n=n, name=name, rot=Vector((0, 0, 1)).rotation_difference(v.normalized()).to_euler(), bevel=0)


def wire(parent, pts, r, mat, name="wire"):
    """A cable along a polyline, with a bead at every bend so the pieces join up."""
    for a, b in zip(pts, pts[1:]):
        rod(parent, a, b, r, mat, name, n=8)
    for q in pts[1:-1]:
        sphere(parent, q, (2 * r,) * 3, mat, name, seg=8)


def plane(parent, c, w, h, mat, name="plane", rot=(math.pi / 2, 0, 0)):
    """A w×h picture plane, upright and facing the camera (−y) unless rotated; UVs fill 0..1."""
    me = bpy.data.meshes.new(name)
    me.from_pydata([(-w / 2, 0, -h / 2), (w / 2, 0, -h / 2), (w / 2, 0, h / 2), (-w / 2, 0, h / 2)], [],
                   [(0, 1, 2, 3)])
    uv = me.uv_layers.new()
    for i, co in enumerate([(0, 0), (1, 0), (1, 1), (0, 1)]):
        uv.data[i].uv = co
    ob = bpy.data.objects.new(name, me)
    ob.location = c
    ob.rotation_euler = (rot[0] - math.pi / 2, rot[1], rot[2])
    return _finish(ob, mat, parent)


def prism(parent, pts, z0, z1, mat, name="prism", bevel=0.004):
    """Extrude a closed outline in the local x,y plane from z0 to z1."""
    bm = bmesh.new()
    bot = [bm.verts.new((x, y, z0)) for x, y in pts]
    top = [bm.verts.new((x, y, z1)) for x, y in pts]
    n = len(pts)
    bm.faces.new(list(reversed(bot)))
    bm.faces.new(top)
    for i in range(n):
        bm.faces.new((bot[i], bot[(i + 1) % n], top[(i + 1) % n], top[i]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    ob = _mesh_from_bm(bm, name)
    if bevel:
        m = ob.modifiers.new("bevel", "BEVEL")
        m.width = bevel
        m.segments = 2
    return _finish(ob, mat, parent)


def lumpy(parent, c, s, mat, name="cloth", amount=0.25, seed=1, subdiv=3):
    """A soft bundle (cloth, stuffing, a rolled towel): a box subdivided and pushed by noise."""
    ob = box(parent, c, s, mat, bevel=min(s) * 0.3, name=name)
    ob.modifiers.new("sub", "SUBSURF").levels = subdiv
    ob.modifiers["sub"].render_levels = subdiv
    tex = bpy.data.textures.new(f"{name}_n{seed}", "CLOUDS")
    tex.noise_scale = 0.35 * max(s)
    d = ob.modifiers.new("disp", "DISPLACE")
    d.texture = tex
    d.strength = amount * min(s)
    d.mid_level = 0.5
    d.texture_coords = "GLOBAL"
    smooth(ob)
    return ob


def empty(name, matrix):
    ob = bpy.data.objects.new(name, None)
    bpy.context.scene.collection.objects.link(ob)
    ob.matrix_world = matrix
    return ob


# ─── screen placement ────────────────────────────────────────────────────────────────────────────

class Frame:
    """Where an object sits: `root` (an empty at the bottom centre), size w × h, depth dp, and the
    hotspot outline in local (x, z) for builders that follow it."""

    def __init__(self, root, w, h, dp, poly):
        self.root, self.w, self.h, self.dp, self.poly = root, w, h, dp, poly


def screen_ray(cam, sx, sy):
    """Ray from the camera through normalised photo coordinates (x right, y down)."""
    scene = bpy.context.scene
    tr, br, bl, tl = cam.data.view_frame(scene=scene)
    p = tl + (tr - tl) * sx + (bl - tl) * sy
    mw = cam.matrix_world
    o = mw.translation.copy()
    d = (mw.to_3x3() @ p).normalized()
    return o, d


def hit_plane(o, d, p0, n):
    den = d.dot(n)
    if abs(den) < 1e-9:
        return None
    t = (p0 - o).dot(n) / den
    return o + d * t if t > 0 else None


def cam_forward(cam):
    f = cam.matrix_world.to_3x3() @ Vector((0, 0, -1))
    f.z = 0
    return f.normalized()


def place(cam, name, rect, support, dp=None, poly=None, yaw=0.0, face=False):
    """Frame for the object shown in `rect` (x0, y0, x1, y1 in percent).

    support: ("z", h) stands it on height h; ("zd", h, m) on height h, m metres ahead (a thing
    whose foot the camera sees beyond the back of its support stands at the back, not in the
    air); ("d", m) on the upright plane m metres ahead; ("x", v) / ("y", v) hangs it on that
    wall plane (its back against the wall)."""
    x0, y0, x1, y1 = [v / 100 for v in rect]
    o, d = screen_ray(cam, (x0 + x1) / 2, y1)
    fwd = cam_forward(cam)
    kind, val = support[:2]
    on_wall = kind in ("x", "y", "w")
    if kind == "w":
        kind = "d"
    if kind == "z":
        b = hit_plane(o, d, Vector((0, 0, val)), Vector((0, 0, 1)))
        if b is None:
            b = o + d * 2.0
        n = fwd
    elif kind == "zd":
        b = hit_plane(o, d, o + fwd * max(support[2], 0.05), fwd) or o + fwd * max(support[2], 0.05)
        b.z = val
        n = fwd
    elif kind == "d":
        p0 = o + fwd * val
        b = hit_plane(o, d, p0, fwd)
        n = fwd
    else:
        n = Vector((1, 0, 0)) if kind == "x" else Vector((0, 1, 0))
        p0 = Vector((val, 0, 0)) if kind == "x" else Vector((0, val, 0))
        # the normal points from the camera's side into the wall (for a side wall the view
        # direction cannot tell which way that is)
        if n.dot(p0 - cam.matrix_world.translation) < 0:
            n = -n
        b = None
    dp = dp if dp is not None else 0.1
    if on_wall:
        # the front face stands dp in front of the wall; its bottom edge sits on the hotspot's
        b = hit_plane(o, d, p0 - n * dp, n)
    right = Vector((0, 0, 1)).cross(n).normalized() * -1
    if right.dot(cam.matrix_world.to_3x3() @ Vector((1, 0, 0))) < 0:
        right = -right

    def onp(sx, sy, base=None):
        oo, dd = screen_ray(cam, sx, sy)
        base = b if base is None else base
        return hit_plane(oo, dd, base, n) or base

    pl, pr = onp(x0, y1), onp(x1, y1)
    w = abs((pr - pl).dot(right))
    # the top edge that shows highest is the front one for a camera below it and the back one
    # (the far edge of the top face) for a camera above: keep the lower of the two
    h_front = onp((x0 + x1) / 2, y0).z - b.z
    h_back = onp((x0 + x1) / 2, y0, b + n * dp).z - b.z
    # (face: the front face fills the box, for a cabinet under a worktop that hides its top)
    h = max(h_front if face else min(h_front, h_back), 0.005)
    cx = b + right * (((pl + pr) / 2 - b).dot(right))
    rot = Matrix.Rotation(math.radians(yaw), 4, "Z")
    basis = Matrix((right, n, Vector((0, 0, 1)))).transposed().to_4x4()
    mat = Matrix.Translation(cx) @ basis @ rot
    local = None
    if poly:
        inv = (Matrix.Translation(cx) @ basis).inverted()
        local = [(inv @ onp(px / 100, py / 100)).xz for px, py in poly]
        local = [(p[0], p[1]) for p in local]
    foot = None
    if poly and kind == "z":
        inv = (Matrix.Translation(cx) @ basis).inverted()
        foot = []
        for px, py in poly:
            oo, dd = screen_ray(cam, px / 100, py / 100)
            hp = hit_plane(oo, dd, Vector((0, 0, val)), Vector((0, 0, 1))) or (oo + dd * 3)
            foot.append(tuple((inv @ hp).xy))
    root = empty(name, mat)
    root["hotspot"] = _STATE["tag"] or ""
    fr = Frame(root, w, h, dp, local)
    fr.foot = foot
    return fr


def rng(seed):
    return random.Random(seed)
