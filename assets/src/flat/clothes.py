"""Clothes and bags: jackets on hooks, jeans, backpacks, totes, hats, plaids, umbrellas."""

import math
import random

import bmesh
import bpy

from mathutils import Matrix, Vector

from . import materials as M
from .furniture import PINE
from .geom import _finish, _mesh_from_bm, box, cyl, empty, lumpy, plane, prism, rod, smooth, sphere, torus, wire


def jeans(f, p):
    """Jeans flung over the frame `over` (built before): its biggest piece is the body they lie
    on. `hanger` (metres of hook above them): hung by the waistband from a clothes hanger, back
    pockets towards us."""
    denim = M.fabric(p.get("color", "#3d5a80"), weave=400, sheen=0.2)
    if p.get("hanger"):
        _hung_jeans(f, denim, p["hanger"])
    else:
        _flung_jeans(f, denim, p["over"])


# ─── jeans flung over a round body ───────────────────────────────────────────────────────────────

class _Drape:
    """Lays cloth over an upright ellipsoid (a plush toy's body): a length `s` along the cloth and
    `u` across it (metres) map to a point on the body. The cloth comes up one side at azimuth
    `a0` (degrees from the side facing the camera towards the camera's right), over the top,
    where `fold` is its length, in a bend `bend` metres round, and down the side at `a1`; off the
    body's widest girth it hangs straight down to the floor and lies on it."""

    def __init__(self, body, toward, right, a0, a1, fold, bend=0.06):
        bpy.context.view_layer.update()
        self.m = body.matrix_world.copy()
        m3 = self.m.to_3x3()
        self.nm = m3.inverted().transposed()
        lo = Vector([min(c[i] for c in body.bound_box) for i in range(3)])
        hi = Vector([max(c[i] for c in body.bound_box) for i in range(3)])
        self.r, self.o = (hi - lo) / 2, (hi + lo) / 2
        # the sides' directions on the unit sphere the body is stretched from
        inv = m3.inverted()

        def side(deg):
            a = math.radians(deg)
            v = inv @ (toward * math.cos(a) + right * math.sin(a))
            return Vector((v.x / self.r.x, v.y / self.r.y, 0)).normalized()
        self.d0, self.d1 = side(a0), side(a1)
        self.rad = ((m3 @ Vector((self.r.x, 0, 0))).length + (m3 @ Vector((0, self.r.y, 0))).length) / 2
        self.fold, self.k = fold, bend

    def at(self, u, s, lift=0.0):
        k, x = self.k, s - self.fold

        def soft(v):
            return max(v, 0.0) + k * math.log1p(math.exp(-abs(v) / k))

        def slope(v):
            return 1 / (1 + math.exp(-v / k))
        # the path over the top as seen from above, rounded where it turns: on the one side
        # straight out along d0, on the other along d1
        q = self.d0 * soft(-x) + self.d1 * soft(x)
        across = Vector((0, 0, 1)).cross(self.d1 * slope(x) - self.d0 * slope(-x)).normalized()
        q = q + across * u
        th, out = q.length / self.rad, q.normalized() if q.length > 1e-9 else self.d1
        hang = (th - math.pi / 2) * self.rad
        th = min(th, math.pi / 2)
        unit = Vector((0, 0, math.cos(th))) + out * math.sin(th)
        pt = self.m @ (self.o + Vector((unit.x * self.r.x, unit.y * self.r.y, unit.z * self.r.z)))
        nrm = (self.nm @ Vector((unit.x / self.r.x, unit.y / self.r.y, unit.z / self.r.z))).normalized()
        if hang > 0:
            # off the body: straight down, then along the floor away from it
            nrm.z = 0
            nrm.normalize()
            pt = pt + Vector((0, 0, -hang))
            floor = lift + 0.003
            if pt.z < floor:
                pt = pt + nrm * (floor - pt.z)
                pt.z = floor
                nrm = Vector((0, 0, 1))
            else:
                # folds where the leg hangs and gathers
                lift += 0.012 * min(1.0, hang / 0.04) * math.sin(hang / 0.05 * math.pi + u * 30) ** 2
        return pt + nrm * lift


def _cloth(f, drape, s0, s1, across, mat, name, lift, thick=0.004, nu=9, crumple=0.0):
    """A piece of cloth laid by `drape` from length s0 to s1, `across(s)` giving its (u0, u1)."""
    inv = f.root.matrix_world.inverted()
    ns = max(2, int(abs(s1 - s0) / 0.008) + 1)
    bm = bmesh.new()
    rows = []
    for i in range(ns):
        s = s0 + (s1 - s0) * i / (ns - 1)
        u0, u1 = across(s)
        rows.append([bm.verts.new(inv @ drape.at(u0 + (u1 - u0) * j / (nu - 1), s, lift)) for j in range(nu)])
    for a, b in zip(rows, rows[1:]):
        for j in range(nu - 1):
            bm.faces.new((a[j], a[j + 1], b[j + 1], b[j]))
    ob = _mesh_from_bm(bm, name)
    ob.modifiers.new("thick", "SOLIDIFY").thickness = thick
    sub = ob.modifiers.new("sub", "SUBSURF")
    sub.levels = sub.render_levels = 1
    if crumple:
        # the soft unevenness of cloth that has been thrown down
        tex = bpy.data.textures.new(f"{name}_crumple", "CLOUDS")
        tex.noise_scale = 0.05
        d = ob.modifiers.new("crumple", "DISPLACE")
        d.texture, d.strength, d.texture_coords = tex, crumple, "GLOBAL"
    return _finish(smooth(ob), mat, f.root)


def _flung_jeans(f, denim, over):
    """Over the top of the body, folded along their length so one leg lies on the other: the
    seat and waistband hang down its right flank, the legs down its front to the floor, the
    lower leg peeking out beside the upper one; pockets, belt loops, topstitching, turned-up hems."""
    root = bpy.data.objects[over]
    body = max((o for o in root.children if o.type == "MESH"), key=lambda o: o.dimensions.x * o.dimensions.y * o.dimensions.z)
    rm = f.root.matrix_world.to_3x3()
    crotch, length = 0.2, 0.84
    toward, right = -(rm @ Vector((0, 1, 0))).normalized(), (rm @ Vector((1, 0, 0))).normalized()
    drape = _Drape(body, toward, right, 85, 28, 0.3)
    dark = M.fabric("#34507a")
    cuff = M.fabric("#6a88b0", weave=400, sheen=0.2)
    thread = M.fabric("#c89a4a")

    def half(s):
        # the seat folded in half, the thigh, tapering to the hem
        if s < crotch:
            return 0.11
        return 0.09 - 0.015 * (s - crotch) / (length - crotch)

    _cloth(f, drape, 0, length, lambda s: (-half(s), half(s)), denim, "leg", 0.012, nu=11, crumple=0.006)
    # the other leg, under the first and a little longer, showing beside it
    _cloth(f, drape, crotch, length + 0.015, lambda s: (0.05 - half(s), 0.055 + half(s)), denim, "leg", 0.006, nu=11, crumple=0.006)
    for s0, a, b, lift in ((length - 0.035, 0.0, 0.0, 0.016), (length - 0.02, 0.05, 0.055, 0.01)):
        # the turned-up hems, the paler inside of the cloth
        _cloth(f, drape, s0, s0 + 0.035, lambda s, a=a, b=b: (a - half(s) - 0.002, b + half(s) + 0.002), cuff, "hem", lift, 0.005)
    _cloth(f, drape, 0, 0.035, lambda s: (-0.112, 0.112), dark, "waistband", 0.016, 0.005)
    for u in (-0.08, -0.03, 0.03, 0.08):
        _cloth(f, drape, -0.004, 0.04, lambda s, u=u: (u - 0.005, u + 0.005), dark, "belt_loop", 0.021, 0.003, nu=2)
    _cloth(f, drape, 0.008, 0.028, lambda s: (0.035, 0.075), M.plastic("#8a5a3a", 0.6), "patch", 0.022, 0.002, nu=3)
    # a back pocket on the seat, cut to a blunt point, its top hem stitched
    _cloth(f, drape, 0.05, 0.16, lambda s: (-0.075 + 0.02 * max(0.0, (s - 0.13) / 0.03), 0.005 - 0.02 * max(0.0, (s - 0.13) / 0.03)),
           dark, "pocket", 0.0155, 0.003)
    _cloth(f, drape, 0.058, 0.062, lambda s: (-0.072, 0.002), thread, "seam", 0.0185, 0.002, nu=5)
    for u in (1, -1):
        # the side seam and the inseam, yellow topstitching along the upper leg's edges
        s0 = 0.035 if u > 0 else crotch
        _cloth(f, drape, s0, length - 0.035, lambda s, u=u: (u * (half(s) - 0.008) - 0.002, u * (half(s) - 0.008) + 0.002), thread, "seam", 0.0145, 0.002, nu=2)


def _flat(parent, pts, y0, y1, mat, name, bevel=0.003):
    """A flat piece cut to the outline `pts` in the frame's (x, z), from depth y0 to y1."""
    ob = prism(parent, pts, -y1, -y0, mat, name, bevel)
    ob.rotation_euler = (math.pi / 2, 0, 0)
    return ob


def _seam(parent, a, b, mat, y):
    """A line of yellow topstitching on the denim from (x, z) a to b, at depth y."""
    (ax, az), (bx, bz) = a, b
    box(parent, ((ax + bx) / 2, y, (az + bz) / 2), (0.004, 0.003, math.hypot(bx - ax, bz - az)), mat, 0.0, "seam",
        rot=(0, math.atan2(bx - ax, bz - az), 0))


def _hung_jeans(f, denim, hook):
    """Seen from the back: the seat under the waistband, the yoke and two patch pockets, the legs
    tapering apart below the crotch to turned-up hems, yellow topstitching along every seam."""
    w, h, dp = f.w, f.h, f.dp
    dark = M.fabric("#34507a")
    cuff = M.fabric("#6a88b0", weave=400, sheen=0.2)
    thread = M.fabric("#c89a4a")
    crotch = h * 0.66
    lumpy(f.root, (0, dp * 0.5, h * 0.84), (w * 0.98, dp * 0.8, h * 0.3), denim, "seat", amount=0.05, seed=5)
    for k, sx in enumerate((-1, 1)):
        top, hem_in, hem_out = (sx * 0.49 * w, h * 0.75), (sx * 0.07 * w, h * 0.03), (sx * 0.45 * w, h * 0.03)
        _flat(f.root, [(sx * 0.012 * w, crotch), (0, h * 0.75), top, hem_out, hem_in], dp * 0.25, dp * 0.75, denim, "leg")
        # the turned-up hem, a band of the paler inside of the cloth
        box(f.root, (sx * 0.26 * w, dp * 0.5, h * 0.045), (w * 0.4, dp * 0.56, h * 0.05), cuff, 0.004, "hem")
        _seam(f.root, (sx * 0.485 * w, h * 0.72), (sx * 0.452 * w, h * 0.08), thread, dp * 0.24)
        _seam(f.root, (sx * 0.02 * w, crotch - 0.01), (sx * 0.075 * w, h * 0.08), thread, dp * 0.24)
        # the patch pocket, a blunt pentagon with its top hem stitched across
        cx, pw, ph, pt = sx * 0.24 * w, w * 0.3, h * 0.15, h * 0.86
        _flat(f.root, [(cx - pw / 2, pt), (cx + pw / 2, pt), (cx + pw / 2, pt - ph * 0.75), (cx, pt - ph), (cx - pw / 2, pt - ph * 0.75)],
              dp * 0.06, dp * 0.1, dark, "pocket", 0.002)
        _seam(f.root, (cx - pw * 0.45, pt - 0.012), (cx + pw * 0.45, pt - 0.012), thread, dp * 0.055)
        # the yoke's seam dips from the hip to the middle of the back
        _seam(f.root, (sx * 0.49 * w, h * 0.915), (0, h * 0.88), thread, dp * 0.09)
    _seam(f.root, (0, h * 0.88), (0, crotch), thread, dp * 0.09)
    box(f.root, (0, dp * 0.08, h * 0.975), (w, 0.02, h * 0.05), dark, 0.004, "waistband")
    box(f.root, (w * 0.3, dp * 0.05, h * 0.965), (w * 0.16, 0.004, h * 0.035), M.plastic("#8a5a3a", 0.6), 0.002, "patch")
    for sx in (-0.46, -0.2, 0, 0.2, 0.46):
        box(f.root, (sx * w, dp * 0.05, h * 0.975), (0.012, 0.012, h * 0.055), dark, 0.002, "belt_loop")
    # the hanger: a wire bar through the clips, shoulders up to a hook over the mirror's top
    wire = M.metal("#b8b8b8", 0.3)
    zb = h + 0.012
    box(f.root, (0, dp * 0.5, zb), (w * 1.04, 0.008, 0.008), wire, 0.002, "hanger")
    rise = 0.09
    arm = math.hypot(w * 0.52, rise)
    for sx in (-1, 1):
        box(f.root, (sx * w * 0.26, dp * 0.5, zb + rise / 2), (arm, 0.008, 0.008), wire, 0.002, "hanger",
            rot=(0, sx * math.atan2(rise, w * 0.52), 0))
    cyl(f.root, (0, dp * 0.5, zb + rise), 0.004, hook - rise, wire, 8, "hook")
    box(f.root, (0, dp * 0.5 + 0.04, zb + hook), (0.008, 0.08, 0.008), wire, 0.002, "hook")
    box(f.root, (0, dp * 0.5 + 0.08, zb + hook - 0.03), (0.008, 0.008, 0.06), wire, 0.002, "hook")


def slumped_backpack(f, p):
    """An old backpack slumped on the floor, leaning back a little: a rounded body, a front
    pocket with its zip and pull, the main zip hanging open at one end, the shoulder straps
    flopped down at its sides and the loop on top."""
    w, h, dp = f.w, f.h, f.dp
    c = M.fabric(p.get("color", "#3a8a7a"), weave=300)
    dark = M.fabric(p.get("trim", "#2a3a3a"), weave=300)
    zip_ = M.plastic("#1e1e1e", 0.5)
    pull = M.metal("#b8b8b0", 0.3)
    body = lumpy(f.root, (0, dp * 0.55, h * 0.44), (w * 0.92, dp * 0.8, h * 0.86), c, "body", amount=0.06, seed=1)
    body.rotation_euler = (-0.12, 0, 0)
    # the front pocket, lower down, its zip across the top with the pull hanging from it
    lumpy(f.root, (0, dp * 0.18, h * 0.26), (w * 0.7, dp * 0.3, h * 0.36), c, "pocket", amount=0.06, seed=2, subdiv=2)
    box(f.root, (0, dp * 0.06, h * 0.43), (w * 0.56, 0.012, 0.012), zip_, 0.003, "pocket_zip")
    box(f.root, (w * 0.24, dp * 0.04, h * 0.39), (0.014, 0.006, 0.045), pull, 0.002, "pull")
    # the main zip round the top; its pull hangs loose at the end where the teeth have parted
    box(f.root, (0, dp * 0.3, h * 0.86), (w * 0.7, 0.014, 0.014), zip_, 0.003, "zip", rot=(-0.5, 0, 0))
    box(f.root, (-w * 0.33, dp * 0.27, h * 0.8), (0.014, 0.006, 0.05), pull, 0.002, "pull", rot=(0, 0.3, 0))
    sphere(f.root, (w * 0.22, dp * 0.32, h * 0.84), (w * 0.2, 0.03, 0.03), M.paint("#1a1d1c", 0.9), "gap")
    torus(f.root, (0, dp * 0.62, h * 0.95), w * 0.1, 0.012, dark, "loop", rot=(math.pi / 2, 0, math.pi / 2), scale=(1, 1.4, 1))
    for sx in (-1, 1):
        # a strap from the top down the side, its end lying on the floor
        top = (sx * w * 0.3, dp * 0.75, h * 0.85)
        mid = (sx * w * 0.55, dp * 0.55, h * 0.45)
        end = (sx * w * 0.56, dp * 0.2, 0.012)
        for a, b in ((top, mid), (mid, end)):
            v = Vector(b) - Vector(a)
            box(f.root, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2), (0.05, 0.012, v.length), dark, 0.004, "strap",
                rot=Vector((0, 0, 1)).rotation_difference(v.normalized()).to_euler())
        box(f.root, (end[0], end[1] - 0.03, 0.006), (0.035, 0.05, 0.012), M.plastic("#111111", 0.4), 0.003, "buckle")


def holdall(f, p):
    """A soft sports holdall lying on the floor, unzipped: the dark inside shows along its top,
    a rolled towel lies in front of it and a swimsuit has spilt out onto the floor."""
    w, h, dp = f.w, f.h, f.dp
    c = M.fabric(p.get("color", "#2f5f9a"), weave=300)
    lumpy(f.root, (0, dp * 0.5, h * 0.38), (w * 0.92, dp * 0.9, h * 0.76), c, "holdall", amount=0.14, seed=3)
    # round end panels and a white band along the side
    for sx in (-1, 1):
        sphere(f.root, (sx * w * 0.44, dp * 0.5, h * 0.38), (0.06, dp * 0.82, h * 0.74), c, "end")
    box(f.root, (0, dp * 0.06, h * 0.32), (w * 0.62, 0.006, h * 0.09), M.fabric(p.get("band", "#f2f0ea"), weave=300), 0.002, "band")
    # the open mouth: the dark inside between the two puffed edges with their zips
    sphere(f.root, (0, dp * 0.5, h * 0.74), (w * 0.7, dp * 0.42, 0.05), M.paint("#1c1e24", 0.9), "inside")
    for sy in (-1, 1):
        lumpy(f.root, (0, dp * (0.5 + sy * 0.27), h * 0.76), (w * 0.8, dp * 0.16, h * 0.14), c, "lip", amount=0.12, seed=4 + sy, subdiv=2)
        box(f.root, (0, dp * (0.5 + sy * 0.2), h * 0.83), (w * 0.72, 0.01, 0.01), M.plastic("#111111", 0.5), 0.002, "zip")
    box(f.root, (w * 0.38, dp * 0.28, h * 0.8), (0.03, 0.012, 0.016), M.metal("#c8c8c0", 0.3), 0.003, "pull")
    torus(f.root, (0, dp * 0.5, h * 0.84), w * 0.2, 0.012, M.fabric("#1e1e22"), "handle", rot=(math.pi / 2, 0, 0), scale=(1, 0.5, 1))
    # the towel, rolled up, lying on the floor in front, the turns of its roll at the end towards us
    col = p.get("towel", "#f0c030")
    r = min(0.06, h * 0.3)
    end = (-w * 0.36, -0.12, r)
    rod(f.root, (-w * 0.3, dp * 0.35, r), end, r, M.fabric(col, weave=150), "towel", n=28)
    for k, rr in enumerate((0.3, 0.55, 0.8)):
        torus(f.root, (end[0] + 0.004 * k, end[1] - 0.001, end[2] - 0.003 * k), r * rr, 0.0035, M.fabric(M.darker(col), weave=150), "towel_turn",
              rot=(math.pi / 2, 0, -0.13))
    # the swimsuit spilt out onto the floor beside its left end, lying flat: the body with its high-cut
    # leg openings, thin straps looping from the shoulders, white piping round the neckline
    suit = M.fabric(p.get("swimsuit", "#e0457a"), weave=500, sheen=0.9)
    half = [(0.0, 0.15), (0.05, 0.19), (0.074, 0.16), (0.07, 0.12), (0.062, 0.08), (0.074, 0.045), (0.06, 0.02),
            (0.036, -0.004), (0.018, -0.02)]
    outline = half + [(-x, y) for x, y in reversed(half)][:-1]
    a, c0 = -1.25, (-w * 0.64, -dp * 0.1)
    lay = lambda pts: [(c0[0] + x * math.cos(a) - y * math.sin(a), c0[1] + x * math.sin(a) + y * math.cos(a)) for x, y in pts]
    prism(f.root, lay(outline), 0.0, 0.008, suit, "swimsuit", bevel=0.003)
    for sx in (-1, 1):
        wire(f.root, [(x, y, 0.009) for x, y in lay([(sx * 0.05, 0.19), (sx * 0.046, 0.25), (sx * 0.02, 0.27), (-sx * 0.01, 0.21)])], 0.003, suit, "strap")
    wire(f.root, [(x, y, 0.009) for x, y in lay([(0.05, 0.19), (0.0, 0.15), (-0.05, 0.19)])], 0.0025, M.fabric("#f6f2ea", weave=500), "piping")


def plaid(f, p):
    lumpy(f.root, (0, f.dp / 2, f.h / 2), (f.w, f.dp, f.h), M.fabric(p.get("color", "#8c2f2f"), pattern="check", col2=p.get("col2", "#2f3f5f")), amount=0.2, seed=6)


def trainers(f, p):
    """A pair of trainers kicked off on the floor, toes towards us, one turned aside: sole,
    upper, the stripe along each side, the laces, the dark opening at the ankle."""
    L = min(f.dp, 0.27)
    W = L * 0.37
    sole, lace = M.plastic("#f4f2ec", 0.5), M.plastic("#fafafa", 0.6)
    upper = M.fabric(p.get("color", "#ece8e0"), weave=400, sheen=0.3)
    accent, dark = M.plastic(p.get("accent", "#7b2fbf"), 0.4), M.paint("#2a2622", 0.9)
    for k, (sx, yaw) in enumerate(((-0.24, 6.0), (0.26, -28.0))):
        shoe = empty("trainer", Matrix.Translation((sx * f.w, L / 2, 0)) @ Matrix.Rotation(math.radians(yaw), 4, "Z"))
        shoe.parent = f.root
        box(shoe, (0, 0, 0.012), (W, L, 0.024), sole, 0.008, "sole")
        lumpy(shoe, (0, L * 0.08, 0.058), (W * 0.92, L * 0.72, 0.07), upper, "upper", amount=0.04, seed=k + 3, subdiv=2)
        sphere(shoe, (0, -L * 0.3, 0.04), (W * 0.9, L * 0.4, 0.05), upper, "toe")
        for side in (-1, 1):
            box(shoe, (side * W * 0.47, L * 0.02, 0.052), (0.004, L * 0.42, 0.016), accent, 0.002, "stripe", rot=(0.25, 0, 0))
        for i in range(4):
            box(shoe, (0, -L * (0.14 - 0.065 * i), 0.078 + 0.006 * i), (W * 0.5, 0.007, 0.005), lace, 0.002, "lace")
        cyl(shoe, (0, L * 0.27, 0.085), W * 0.3, 0.006, dark, name="opening")


TOWEL_LOOKS = (("#f0ece0", "stripe", "#b8322a"), ("#b8322a", "check", "#f4f0e6"),
               ("#f0ece0", "stripe", "#3a5f8a"), ("#e9e2cf", None, None))


def tea_towels(f, p):
    """Folded tea towels, each a soft slab a finger thick with its fold towards us, piled a little
    askew, the TOWEL_LOOKS (ground, pattern, stripe colour) cycling up the pile. `stool`: the pile
    sits on a low pine step stool that fills the lower part of the frame; `loop`: the top towel's
    hanging loop lies out at its corner."""
    w, h, dp = f.w, f.h, f.dp
    n, t = p.get("n", 1), p.get("t", 0.016)
    z = 0.0
    if p.get("stool"):
        wood = M.wood(*PINE)
        top = h - n * t
        # the top on two side boards, a rail at the back under it and a low step between them
        box(f.root, (0, dp / 2, top - 0.012), (w * 1.04, dp * 0.96, 0.024), wood, 0.004, "stool_top")
        for sx in (-1, 1):
            box(f.root, (sx * w * 0.44, dp / 2, (top - 0.024) / 2), (0.02, dp * 0.86, top - 0.024), wood, 0.003, "stool_side")
        box(f.root, (0, dp * 0.9, top - 0.07), (w * 0.86, 0.018, 0.07), wood, 0.003, "stool_rail")
        box(f.root, (0, dp * 0.5, top * 0.45), (w * 0.86, dp * 0.6, 0.02), wood, 0.003, "stool_step")
        z = top
    rnd = random.Random(p.get("seed", 5))
    for i in range(n):
        ground, pattern, stripe = TOWEL_LOOKS[i % len(TOWEL_LOOKS)]
        cloth = M.fabric(ground, weave=300, pattern=pattern, col2=stripe)
        ww, dd = w * rnd.uniform(0.9, 0.97), dp * rnd.uniform(0.88, 0.95)
        x, y, yaw = rnd.uniform(-0.01, 0.01), dp / 2 + rnd.uniform(-0.008, 0.008), rnd.uniform(-0.05, 0.05)
        # folded once more on top: the upper half stops short of the back, so the towel shows
        # its layers (same width, so the stripes run on across the fold)
        for k, (sd, dy) in enumerate(((1.0, 0.0), (0.9, -0.05))):
            layer = lumpy(f.root, (x, y + dd * dy, z + t * (0.25 + 0.5 * k)), (ww, dd * sd, t * 0.55), cloth,
                          "towel", amount=0.9, seed=2 * i + k + 30, subdiv=2)
            layer.rotation_euler = (0, 0, yaw)
        z += t
    if p.get("loop"):
        ground, pattern, stripe = TOWEL_LOOKS[(n - 1) % len(TOWEL_LOOKS)]
        torus(f.root, (w * 0.4, dp * 0.06, z - t * 0.2), 0.018, 0.003, M.fabric(stripe or ground), rot=(0, 0, 0.4))


def _hook(parent, at, reach, name="hook"):
    """A dark metal coat hook out of the rail: a short arm from the wall, its tip turned up."""
    mat = M.metal("#3a3a3a", 0.4)
    x, y, z = at
    rod(parent, (x, y + reach, z + 0.01), (x, y, z), 0.005, mat, name, n=8)
    rod(parent, (x, y, z), (x, y - 0.004, z + 0.025), 0.005, mat, name, n=8)
    sphere(parent, (x, y - 0.004, z + 0.027), (0.013, 0.013, 0.013), mat, name, seg=10)


def puffer_coat(f, p):
    """A quilted puffer hanging from its hook by the hood's loop: the hood behind the collar,
    sloping shoulders, two halves of horizontal channels either side of the zip, the quilted
    sleeves hanging down its sides to knitted cuffs. `turned_out`: every pocket turned inside
    out, the pale lining hanging out like tongues."""
    w, h, dp = f.w, f.h, f.dp
    col = p.get("color", "#1f2f4a")
    shell_ = M.fabric(col, weave=500, sheen=0.95)
    seam = M.fabric(M.darker(col, 0.55), weave=500, sheen=0.5)
    lining = M.fabric(p.get("lining", "#b8bcc4"), weave=600, sheen=0.9)
    rnd = random.Random(p.get("seed", 4))
    d = dp * 0.55
    # the back of the coat behind the channels, so no wall shows between them
    lumpy(f.root, (0, dp * 0.62, h * 0.46), (w * 0.6, d * 0.8, h * 0.84), seam, "back", amount=0.04, seed=1, subdiv=2)
    # the hood hangs behind the collar, its loop over the hook
    lumpy(f.root, (0, dp * 0.62, h * 0.915), (w * 0.34, d * 0.75, h * 0.15), shell_, "hood", amount=0.12, seed=2, subdiv=2)
    torus(f.root, (0, dp * 0.62, h * 0.99), 0.018, 0.004, seam, "loop", rot=(0, math.pi / 2, 0))
    _hook(f.root, (0, dp * 0.62, h * 0.995), dp * 0.45)
    lumpy(f.root, (0, dp * 0.36, h * 0.865), (w * 0.38, d * 0.6, h * 0.07), shell_, "collar", amount=0.08, seed=3, subdiv=2)
    # the channels: each row two puffed halves, narrower over the sloping shoulders
    n, z0, z1 = 8, h * 0.03, h * 0.85
    rh = (z1 - z0) / n
    for i in range(n):
        z = z0 + rh * (i + 0.5)
        t = (z - z0) / (z1 - z0)
        hw = w * (0.31 - 0.02 * t) if t < 0.8 else w * (0.29 - 0.55 * (t - 0.8))
        for sx in (-1, 1):
            ww = hw - 0.012
            lumpy(f.root, (sx * (0.008 + ww / 2) + rnd.uniform(-0.004, 0.004), dp * 0.45 + rnd.uniform(-0.005, 0.005), z),
                  (ww, d * 0.62, rh * 1.08), shell_, "channel", amount=0.06, seed=10 + 2 * i + (sx > 0), subdiv=2)
    # the sleeves: quilted tubes from the shoulders down the sides, a touch apart at the cuffs
    for k, sx in enumerate((-1, 1)):
        top, bot = Vector((sx * w * 0.37, dp * 0.42, h * 0.8)), Vector((sx * w * 0.405, dp * 0.34, h * 0.2))
        sphere(f.root, top + Vector((-sx * w * 0.03, 0.01, 0.01)), (w * 0.2, d * 0.62, h * 0.1), shell_, "shoulder")
        m = 6
        for j in range(m):
            q = top.lerp(bot, (j + 0.5) / m)
            lumpy(f.root, q, (w * (0.175 - 0.01 * j / m), d * 0.55, (top - bot).length / m * 1.1), shell_, "sleeve",
                  amount=0.06, seed=40 + 7 * k + j, subdiv=2).rotation_euler = (0, sx * 0.06, 0)
        cyl(f.root, bot - Vector((0, 0, h * 0.045)), w * 0.065, h * 0.05, M.fabric(M.darker(col, 0.7), weave=120), 16, "cuff")
    # the zip down the front, its pull up under the collar
    box(f.root, (0, dp * 0.12, (z0 + z1) / 2), (0.018, 0.012, z1 - z0), seam, 0.003, "placket")
    box(f.root, (0, dp * 0.1, (z0 + z1) / 2), (0.006, 0.008, z1 - z0), M.metal("#8a8a8a", 0.35), 0.001, "zip")
    box(f.root, (0, dp * 0.08, h * 0.8), (0.012, 0.006, 0.03), M.metal("#b0b0b0", 0.3), 0.002, "pull")
    if p.get("turned_out"):
        # two hip pockets and the chest pocket, all turned out: the slit, and the pale bag of
        # the lining hanging out of it, its bottom lifting off the coat
        for k, (x, z, L, ww, tilt) in enumerate(((-w * 0.17, h * 0.36, h * 0.19, w * 0.12, 0.12),
                                                   (w * 0.17, h * 0.35, h * 0.17, w * 0.115, -0.16),
                                                   (w * 0.14, h * 0.69, h * 0.12, w * 0.085, -0.08))):
            box(f.root, (x, dp * 0.09, z), (ww * 1.1, 0.012, 0.012), M.paint("#141a26", 0.9), 0.003, "slit", rot=(0, tilt * 0.6, 0))
            tongue = sphere(f.root, (x + math.sin(tilt) * L * 0.45, dp * 0.03, z - L * 0.5), (ww, 0.03, L), lining, "pocket_lining")
            tongue.rotation_euler = (-0.4, tilt, 0)
            d_ = tongue.modifiers.new("disp", "DISPLACE")
            d_.texture = bpy.data.textures.new(f"tongue{k}", "CLOUDS")
            d_.texture.noise_scale = 0.05
            d_.strength = 0.008
            d_.texture_coords = "GLOBAL"
            # the bag's root, squeezed where it comes out of the slit
            sphere(f.root, (x, dp * 0.07, z - 0.006), (ww * 0.85, 0.025, 0.03), lining, "pocket_root", rot=(0, tilt * 0.6, 0))


def hung_jacket(f, p):
    """A cotton jacket hanging from its hook by the loop in its collar: the collar turned down
    with its points, the shoulders dropping to the sleeves down its sides, buttons down the left
    front, two flapped chest pockets, the band round the hem. `open`: unbuttoned, its fronts
    have fallen apart, wider at the hem; the right one's edge turns back so its checked lining
    shows, with the inside pocket gaping, the pocket's button torn off, loose threads where it
    was."""
    w, h, dp = f.w, f.h, f.dp
    col = p.get("color", "#3a6fb0")
    cloth = M.fabric(col, weave=450, sheen=0.35)
    dark = M.fabric(M.darker(col, 0.78), weave=450, sheen=0.3)
    button = M.plastic(p.get("button", "#2a241e"), 0.35)
    d = dp * 0.5
    yf = dp * 0.25
    opened = p.get("open", False)
    _hook(f.root, (0, dp * 0.6, h * 0.985), dp * 0.45)
    torus(f.root, (0, dp * 0.6, h * 0.975), 0.014, 0.003, dark, "loop", rot=(0, math.pi / 2, 0))
    # the body, a little wider at the hem than under the collar
    body = lumpy(f.root, (0, dp * 0.5, h * 0.48), (w * 0.66, d, h * 0.86), cloth, "body", amount=0.05, seed=5, subdiv=2)
    body.rotation_euler = (0, 0.01, 0)
    # the shoulders slope down from the collar to the sleeves
    for sx in (-1, 1):
        sphere(f.root, (sx * w * 0.26, dp * 0.45, h * 0.86), (w * 0.36, d * 0.9, h * 0.09), cloth, "shoulder")
    # the collar: a band round the neck and its two points lying on the fronts
    lumpy(f.root, (0, dp * 0.4, h * 0.92), (w * 0.36, d * 0.55, h * 0.06), dark, "collar", amount=0.06, seed=3, subdiv=2)
    for sx in (-1, 1):
        pts = [(sx * w * 0.17, h * 0.93), (sx * w * 0.015, h * 0.9), (sx * w * 0.06, h * 0.8)]
        prism(f.root, [(x, z) for x, z in pts], 0, 0.008, dark, "collar_point", bevel=0.002).matrix_parent_inverse = Matrix.Identity(4)
    for ob in [o for o in f.root.children if o.name.startswith("collar_point")]:
        ob.rotation_euler = (math.pi / 2, 0, 0)
        ob.location = (0, yf - 0.012, 0)
    if opened:
        # between the fronts the inside shows, in shadow: a wedge, wider at the hem
        check = M.fabric(p.get("lining", "#8a7a64"), weave=500, sheen=0.6)
        shade = M.fabric(M.darker(p.get("lining", "#8a7a64"), 0.3), weave=500)
        wedge = [(-w * 0.03, h * 0.82), (w * 0.03, h * 0.82), (w * 0.13, h * 0.03), (-w * 0.05, h * 0.03)]
        ob = prism(f.root, wedge, 0, 0.006, shade, "inside", bevel=0.0)
        ob.rotation_euler, ob.location = (math.pi / 2, 0, 0), (0, yf - 0.004, 0)
        # the right front's edge turned back: a strip of the lining, the inside pocket on it
        facing = [(w * 0.03, h * 0.82), (w * 0.1, h * 0.8), (w * 0.25, h * 0.62), (w * 0.29, h * 0.05), (w * 0.13, h * 0.03)]
        ob = prism(f.root, facing, 0, 0.01, check, "facing", bevel=0.003)
        ob.rotation_euler, ob.location = (math.pi / 2, 0, 0), (0, yf - 0.012, 0)
        wire(f.root, [(w * 0.1, yf - 0.016, h * 0.8), (w * 0.25, yf - 0.016, h * 0.62), (w * 0.29, yf - 0.016, h * 0.05)], 0.004, dark, "fold")
        # the inside pocket gapes open, its mouth a dark slot pulled wide, the jetting round it
        # and the pocket bag bulging under it
        px, pz = w * 0.15, h * 0.6
        sphere(f.root, (px, yf - 0.024, pz - 0.045), (w * 0.14, 0.01, 0.085), M.fabric(M.darker(p.get("lining", "#8a7a64"), 0.8), weave=500), "pocket_bag")
        box(f.root, (px, yf - 0.03, pz), (w * 0.16, 0.006, 0.022), dark, 0.003, "pocket_jet", rot=(0, -0.25, 0))
        sphere(f.root, (px, yf - 0.034, pz - 0.002), (w * 0.14, 0.006, 0.026), M.paint("#0a0a0c", 0.95), "pocket_mouth", rot=(0, -0.25, 0))
        # where its button was, under the mouth: a few loose threads
        thread = M.fabric("#e0d8c0", weave=100)
        bx, bz = px + 0.004, pz - 0.03
        for dx, dz in ((0.008, -0.016), (-0.006, -0.02), (0.001, -0.013), (0.013, -0.007), (-0.01, -0.008)):
            rod(f.root, (bx, yf - 0.036, bz), (bx + dx, yf - 0.039, bz + dz), 0.0012, thread, "thread", n=4)
        box(f.root, (bx, yf - 0.035, bz), (0.008, 0.003, 0.008), M.paint("#3a2424", 0.9), 0.001, "threads_stub")
    # buttons down the left front, unbuttoned
    for i in range(5):
        z = h * (0.76 - i * 0.16)
        cyl(f.root, (-w * 0.06, yf - 0.004, z), 0.009, 0.006, button, 12, "button", rot=(math.pi / 2, 0, 0))
    # flapped chest pockets, the hem band
    for sx in (-1, 1):
        x = sx * w * 0.2 + (w * 0.06 if opened and sx > 0 else 0)
        box(f.root, (x, yf - 0.002, h * 0.66), (w * 0.16, 0.01, h * 0.065), dark, 0.004, "flap")
        cyl(f.root, (x, yf - 0.008, h * 0.655), 0.006, 0.005, button, 10, "flap_button", rot=(math.pi / 2, 0, 0))
    for x0_, x1_ in (((-w * 0.33, -w * 0.05), (w * 0.13 if opened else w * 0.0, w * 0.33)) if opened else ((-w * 0.33, w * 0.33),)):
        box(f.root, ((x0_ + x1_) / 2, yf + 0.004, h * 0.06), (x1_ - x0_, 0.016, h * 0.07), dark, 0.005, "band")
    # the sleeves hanging down the sides, in front of the body's edges
    for k, sx in enumerate((-1, 1)):
        top, bot = Vector((sx * w * 0.37, dp * 0.35, h * 0.84)), Vector((sx * w * 0.39, dp * 0.28, h * 0.14))
        sl = lumpy(f.root, (top + bot) / 2, (w * 0.2, d * 0.55, (top - bot).length), cloth, "sleeve", amount=0.07, seed=20 + k, subdiv=2)
        sl.rotation_euler = (0, sx * 0.03, 0)
        box(f.root, bot + Vector((0, -0.004, 0.02)), (w * 0.2, d * 0.56, h * 0.045), dark, 0.006, "cuff")


def _shoe(parent, kind, x, y, yaw, L, mats, k):
    """One shoe of a pair, toe towards us: `kind` slipper, sandal, ankle_boot, welly, pump or
    trainer, L long."""
    s = empty(kind, Matrix.Translation((x, y, 0)) @ Matrix.Rotation(math.radians(yaw), 4, "Z"))
    s.parent = parent
    W = L * 0.36
    up, sole = mats
    inside = M.paint("#201c18", 0.9)
    if kind == "slipper":
        lumpy(s, (0, 0, 0.02), (W * 1.05, L, 0.035), up, "slipper", amount=0.08, seed=k, subdiv=2)
        lumpy(s, (0, -L * 0.18, 0.045), (W, L * 0.58, 0.05), up, "slipper_top", amount=0.1, seed=k + 5, subdiv=2)
        sphere(s, (0, L * 0.2, 0.04), (W * 0.7, L * 0.45, 0.012), inside, "opening")
    elif kind == "sandal":
        box(s, (0, 0, 0.012), (W, L, 0.024), sole, 0.006, "sole")
        for j, yy in enumerate((-L * 0.25, 0.0, L * 0.3)):
            torus(s, (0, yy, 0.024), W * 0.45, 0.006, up, "strap", rot=(0, math.pi / 2, 0), scale=(1.0, 1.0, 0.55))
    elif kind in ("ankle_boot", "welly"):
        tall = 0.13 if kind == "ankle_boot" else 0.2
        box(s, (0, 0, 0.01), (W * 1.02, L, 0.02), sole, 0.005, "sole")
        lumpy(s, (0, -L * 0.12, 0.045), (W, L * 0.76, 0.06), up, "foot", amount=0.05, seed=k, subdiv=2)
        cyl(s, (0, L * 0.22, 0.02), W * 0.48, tall, up, 20, "shaft", r2=W * 0.5 if kind == "welly" else W * 0.44)
        cyl(s, (0, L * 0.22, 0.02 + tall - 0.004), W * 0.4, 0.005, inside, 16, "opening", bevel=0)
        if kind == "ankle_boot":
            box(s, (0, L * 0.36, 0.02), (W * 0.6, L * 0.2, 0.035), sole, 0.004, "heel")
    elif kind == "pump":
        # a court shoe on its heel: the sole slopes down to the toe
        box(s, (0, L * 0.42, 0.035), (W * 0.35, W * 0.35, 0.07), sole, 0.003, "heel")
        box(s, (0, 0.0, 0.04), (W * 0.85, L, 0.008), sole, 0.003, "insole", rot=(-0.28, 0, 0))
        lumpy(s, (0, -L * 0.3, 0.025), (W * 0.85, L * 0.4, 0.04), up, "vamp", amount=0.05, seed=k, subdiv=2)
        for sx in (-1, 1):
            box(s, (sx * W * 0.4, L * 0.15, 0.06), (0.006, L * 0.55, 0.03), up, 0.003, "side", rot=(-0.28, 0, 0))
        box(s, (0, L * 0.44, 0.1), (W * 0.8, 0.006, 0.03), up, 0.003, "back")
    elif kind == "kids":
        box(s, (0, 0, 0.012), (W, L, 0.024), sole, 0.008, "sole")
        lumpy(s, (0, L * 0.02, 0.045), (W * 0.92, L * 0.8, 0.055), up, "upper", amount=0.05, seed=k, subdiv=2)
        box(s, (0, -L * 0.08, 0.07), (W * 0.9, 0.03, 0.012), M.plastic("#f2f0ea", 0.5), 0.004, "velcro")
        cyl(s, (0, L * 0.25, 0.066), W * 0.3, 0.006, inside, 16, "opening")
    return s


def shoe_bench(f, p):
    """The shoe bench by the door: the top, a shelf of shoes below it in pairs, toes to the
    front, with the gaps where the pairs that went out stood (`pairs`: a kind or None per slot,
    left to right)."""
    w, h, dp = f.w, f.h, f.dp
    from .furniture import _wood
    wd = _wood(p)
    box(f.root, (0, dp / 2, h - 0.02), (w, dp, 0.04), wd, 0.008, "top")
    box(f.root, (0, dp / 2, 0.12), (w, dp, 0.025), wd, 0.006, "shelf")
    for sx in (-1, 0, 1):
        box(f.root, (sx * (w / 2 - 0.03), dp / 2, h / 2), (0.04, dp, h), wd, 0.006, "side")
    kinds = p.get("pairs", ["slipper", "sandal", None, "ankle_boot", "welly", None, "pump", None])
    looks = {"slipper": ("#8a8e96", "#5a5e66"), "sandal": ("#3a2418", "#c89a68"), "ankle_boot": ("#5a3420", "#2a1e16"),
             "welly": ("#3f6a3a", "#2a3a28"), "pump": ("#a8262e", "#2a1a1a"), "kids": ("#d84a6a", "#f4f2ec")}
    inner = w - 0.12 - 0.04
    n = len(kinds)
    L = min(dp * 0.75, 0.26)
    for i, kind in enumerate(kinds):
        x = -inner / 2 + inner * (i + 0.5) / n + (0.02 if i >= n // 2 else -0.02)
        if kind is None:
            continue
        up, so = looks[kind]
        mats = (M.fabric(up, weave=300, sheen=0.4) if kind in ("slipper",) else M.plastic(up, 0.45 if kind != "welly" else 0.3),
                M.plastic(so, 0.6))
        gap = inner / n * 0.2
        for j, sx in enumerate((-1, 1)):
            _shoe(f.root, kind, x + sx * gap, dp * 0.42 + (0.01 if j else -0.01), sx * (3 + 2 * (i % 3)), L, mats, i * 2 + j).location.z = 0.1325


def three_hats(f, p):
    """The hat shelf (seen from below) with, along its front edge, a knitted beanie, a red cap
    with white ASB letters tipped back against the wall and a wide straw sun hat propped up
    against it, its brim towards us."""
    w, h, dp = f.w, f.h, f.dp
    z = h * 0.1 + 0.015
    box(f.root, (0, dp / 2, h * 0.1), (w, dp, 0.03), M.wood("#8a5f3a", "#b58a5c"), 0.005, "shelf")
    for sx in (-1, 1):
        box(f.root, (sx * w * 0.4, dp * 0.9, h * 0.0), (0.02, 0.04, 0.12), M.metal("#222222"), 0.003, "bracket")

    def group(name, x, y, tilt, yaw=0.0):
        g = empty(name, Matrix.Identity(4))
        g.parent = f.root
        g.location, g.rotation_euler = (x, y, z), (tilt, 0, yaw)
        return g

    # the beanie, slouched at the front: a knitted dome, its ribbed cuff turned up, a bobble
    bc = p.get("beanie", "#2e5a7a")
    knit = M.fabric(bc, weave=90, sheen=0.2)
    rib = M.fabric(M.darker(bc, 0.75), weave=60)
    g = group("beanie", -w * 0.3, dp * 0.35, 0.15)
    _dome(g, (0, 0, 0.045), (0.098, 0.092, 0.14), knit, "beanie")
    cyl(g, (0, 0, 0.0), 0.1, 0.06, M.fabric(M.darker(bc, 0.88), weave=60), 28, "cuff", bevel=0.01)
    for k in range(16):
        a = 2 * math.pi * k / 16
        box(g, (0.101 * math.cos(a), 0.101 * math.sin(a), 0.03), (0.005, 0.005, 0.056), rib, 0.0, "rib", rot=(0, 0, a))
    lumpy(g, (0, 0.0, 0.2), (0.075, 0.075, 0.07), M.fabric("#ece6da", weave=40), "bobble", amount=0.3, seed=3, subdiv=2)
    # the cap at the front edge, tipped forward, its peak over the edge, ASB across its front
    red_c = p.get("cap", "#c0242c")
    red = M.fabric(red_c, weave=350, sheen=0.4)
    g = group("cap", -w * 0.02, 0.075, 0.9, 0.1)
    g.location.z += 0.07
    _dome(g, (0, 0, 0), (0.095, 0.1, 0.08), red, "crown")
    box(g, (0, -0.145, 0.004), (0.17, 0.1, 0.008), red, 0.004, "peak", rot=(0.08, 0, 0))
    sphere(g, (0, 0, 0.078), (0.02, 0.02, 0.012), red, "button")
    logo = M.svg_texture(M.svg_doc(240, 110, '<text x="120" y="86" font-family="sans-serif" font-weight="bold" font-size="88" '
                                            'fill="#ffffff" text-anchor="middle">ASB</text>', red_c), 240, 110, 0.7)
    plane(g, (0, -0.093, 0.032), 0.11, 0.05, logo, "asb", rot=(math.pi / 2 - 0.45, 0, 0))
    # the straw hat stood on its brim's edge against the wall, its crown towards us
    straw = M.fabric(p.get("straw", "#d8bf84"), weave=160, sheen=0.2)
    g = group("straw_hat", w * 0.29, dp * 0.72, math.pi / 2 - 0.2, 0.06)
    cyl(g, (0, 0.21, 0), 0.21, 0.008, straw, 40, "brim", bevel=0.003)
    cyl(g, (0, 0.21, 0.004), 0.086, 0.09, straw, 32, "crown", r2=0.076, bevel=0.02)
    cyl(g, (0, 0.21, 0.009), 0.088, 0.024, M.fabric("#3a2a22", weave=300), 32, "band", bevel=0.002)


def _dome(parent, c, s, mat, name="dome"):
    """The upper half of an ellipsoid with semi-axes s, its open rim on c."""
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=28, v_segments=14, radius=1.0)
    bmesh.ops.delete(bm, geom=[v for v in bm.verts if v.co.z < -1e-4], context="VERTS")
    bmesh.ops.scale(bm, vec=Vector(s), verts=bm.verts)
    me = bpy.data.meshes.new(name)
    bm.to_mesh(me)
    bm.free()
    ob = bpy.data.objects.new(name, me)
    ob.location = c
    for poly in me.polygons:
        poly.use_smooth = True
    ob.modifiers.new("solid", "SOLIDIFY").thickness = 0.004
    return _finish(ob, mat, parent)


def folding_umbrella(f, p):
    """A folding umbrella, furled in its sleeve and leaning against the wall at the bench's end:
    a short fat roll of canopy, the strap round it with its press stud, the handle up top with
    its wrist loop."""
    w, h, dp = f.w, f.h, f.dp
    col = p.get("color", "#1d2a44")
    c = M.fabric(col, weave=500, sheen=0.7)
    lean = p.get("lean", 0.2)
    L = h / math.cos(lean)
    base = Vector((0, dp * 0.3, 0.0))
    tip = base + Vector((0, math.sin(lean) * L, math.cos(lean) * L))
    ax = (tip - base).normalized()
    r = min(w * 0.3, 0.034)
    rot = Vector((0, 0, 1)).rotation_difference(ax).to_euler()
    cyl(f.root, base, 0.006, L * 0.06, M.metal("#9a9a9a"), 10, "ferrule", rot=rot)
    cyl(f.root, base + ax * L * 0.05, r * 0.65, L * 0.7, c, 24, "furled", rot=rot, r2=r, bevel=0.006)
    # the folds of the canopy: a few soft ribs down the roll
    for k in range(5):
        a = 2 * math.pi * k / 5 + 0.3
        off = Matrix.Rotation(rot.x, 3, "X") @ Vector((math.cos(a) * r * 0.85, math.sin(a) * r * 0.85, 0))
        rod(f.root, base + ax * L * 0.1 + off * 0.75, base + ax * L * 0.72 + off, 0.004, M.fabric(M.darker(col, 0.8), weave=500), "fold", n=6)
    cyl(f.root, base + ax * L * 0.42, r * 1.02, 0.028, M.fabric(M.darker(col, 0.7), weave=300), 24, "strap", rot=rot, bevel=0.004)
    sphere(f.root, base + ax * L * 0.435 + Vector((0, -r * 1.05, 0)), (0.012, 0.006, 0.012), M.metal("#c0c0c0", 0.3), "stud")
    cyl(f.root, base + ax * L * 0.75, r * 0.75, L * 0.24, M.plastic("#1a1a1a", 0.45), 20, "handle", rot=rot, bevel=0.008)
    torus(f.root, tip + Vector((0, -0.02, -0.05)), 0.03, 0.003, M.fabric("#1a1a1a", weave=300), "wrist_strap",
          rot=(math.pi / 2 - 0.3, 0.2, 0), scale=(0.6, 1.0, 1.0))


def _strap(parent, pts, wd, th, mat, name="strap"):
    """A flat strap along a polyline in the x,z plane of the wall (y constant per point)."""
    for a, b in zip(pts, pts[1:]):
        a, b = Vector(a), Vector(b)
        v = b - a
        box(parent, (a + b) / 2, (wd, th, v.length + th), mat, 0.002, name, rot=Vector((0, 0, 1)).rotation_difference(v.normalized()).to_euler())


def canvas_tote(f, p):
    """A canvas tote hanging from its hook by its long handles, its mouth sagging open: a water
    bottle's cap, an envelope and a red lanyard with white ASB letters peeking out, the lanyard's
    end hanging over the edge."""
    w, h, dp = f.w, f.h, f.dp
    canvas = M.fabric(p.get("color", "#e3d7bd"), weave=260, sheen=0.2)
    seam = M.fabric(M.darker(p.get("color", "#e3d7bd"), 0.75), weave=260)
    top = h * 0.56
    _hook(f.root, (0, dp * 0.7, h * 0.99), dp * 0.3)
    body = lumpy(f.root, (0, dp * 0.55, top * 0.5), (w * 0.86, dp * 0.55, top), canvas, "tote", amount=0.07, seed=2, subdiv=2)
    body.rotation_euler = (0, 0.02, 0)
    box(f.root, (0, dp * 0.26, top * 0.06), (w * 0.8, 0.006, 0.006), seam, 0.0, "seam")
    # the handles from the hook down to the mouth's corners
    for sx in (-1, 1):
        _strap(f.root, [(0, dp * 0.62, h * 0.985), (sx * w * 0.05, dp * 0.5, h * 0.9), (sx * w * 0.26, dp * 0.35, top * 0.96)], 0.03, 0.006, seam, "handle")
    # the mouth sags open: the dark inside between the front and back
    sphere(f.root, (0, dp * 0.5, top * 0.97), (w * 0.76, dp * 0.36, 0.05), M.paint("#2a261e", 0.95), "inside")
    lumpy(f.root, (0, dp * 0.29, top * 0.95), (w * 0.86, 0.02, 0.04), canvas, "hem", amount=0.1, seed=4, subdiv=2)
    # the water bottle standing in it, its cap and the top of its body out of the mouth
    bx = -w * 0.2
    cyl(f.root, (bx, dp * 0.55, top * 0.6), 0.036, top * 0.55, M.metal(p.get("bottle", "#2f8a7a"), 0.35), 24, "bottle")
    cyl(f.root, (bx, dp * 0.55, top * 0.6 + top * 0.55), 0.024, 0.035, M.plastic("#1e1e1e", 0.4), 20, "bottle_cap")
    torus(f.root, (bx, dp * 0.55, top * 1.15 + 0.045), 0.014, 0.004, M.plastic("#1e1e1e", 0.4), "bottle_loop", rot=(0, math.pi / 2, 0))
    # the envelope's top edge behind it
    env = box(f.root, (w * 0.06, dp * 0.45, top * 1.0), (w * 0.36, 0.004, top * 0.3), M.paint("#f6f3ec", 0.7), 0.001, "envelope")
    env.rotation_euler = (0, -0.1, 0)
    # the lanyard: its strap out over the front edge, hanging down with the card holder
    red = M.fabric("#c0242c", weave=400)
    lx = w * 0.22
    _strap(f.root, [(lx - 0.02, dp * 0.45, top * 1.0), (lx, dp * 0.27, top * 0.99), (lx + 0.01, dp * 0.24, top * 0.7)], 0.016, 0.002, red, "lanyard")
    logo = M.svg_texture(M.svg_doc(60, 240, '<text x="30" y="150" font-family="sans-serif" font-weight="bold" font-size="40" fill="#ffffff" '
                                          'text-anchor="middle" transform="rotate(90 30 120)">ASB</text>', "#c0242c"), 60, 240, 0.7)
    plane(f.root, (lx + 0.008, dp * 0.24 - 0.003, top * 0.8), 0.016, 0.07, logo, "lanyard_print")
    box(f.root, (lx + 0.01, dp * 0.23, top * 0.64), (0.055, 0.004, 0.08), M.plastic("#e8f0f4", 0.2), 0.003, "card_holder")


def locked_backpack(f, p):
    """A school backpack on its hook by the top loop: the rounded body, a front pocket, the main
    zip round the top with its two pulls brought together in the middle and chained shut with a
    small brass three-dial combination padlock."""
    w, h, dp = f.w, f.h, f.dp
    col = p.get("color", "#7b4fb0")
    c = M.fabric(col, weave=300, sheen=0.4)
    trim = M.fabric(M.darker(col, 0.6), weave=300)
    zip_ = M.plastic("#1e1a24", 0.5)
    _hook(f.root, (0, dp * 0.7, h * 0.985), dp * 0.3)
    torus(f.root, (0, dp * 0.7, h * 0.95), 0.028, 0.007, trim, "loop", rot=(0, math.pi / 2, 0), scale=(1.0, 0.6, 1.0))
    lumpy(f.root, (0, dp * 0.55, h * 0.45), (w * 0.86, dp * 0.85, h * 0.88), c, "body", amount=0.06, seed=1, subdiv=3)
    # the main zip round the front of the body, up one side, across the top, down the other
    zt = h * 0.74
    yz = dp * 0.07
    run = [(-w * 0.33, yz + 0.02, h * 0.56), (-w * 0.3, yz + 0.006, zt - 0.02), (-w * 0.24, yz, zt), (w * 0.24, yz, zt), (w * 0.3, yz + 0.006, zt - 0.02),
           (w * 0.33, yz + 0.02, h * 0.56)]
    wire(f.root, run, 0.005, zip_, "zip")
    # the front pocket with its own zip
    lumpy(f.root, (0, dp * 0.15, h * 0.25), (w * 0.68, dp * 0.3, h * 0.36), c, "pocket", amount=0.05, seed=2, subdiv=2)
    rod(f.root, (-w * 0.22, -dp * 0.03, h * 0.38), (w * 0.22, -dp * 0.03, h * 0.38), 0.0045, zip_, "pocket_zip", n=8)
    # the two pulls meet in the middle, the padlock's shackle through both
    steel = M.metal("#b8b8b0", 0.3)
    brass = M.metal("#b89a3a", 0.3)
    for sx in (-1, 1):
        box(f.root, (sx * 0.012, yz - 0.008, zt - 0.018), (0.01, 0.004, 0.03), steel, 0.002, "pull", rot=(0, sx * 0.3, 0))
    lz = zt - 0.065
    ly = yz - 0.016
    torus(f.root, (0, ly, lz + 0.03), 0.014, 0.003, steel, "shackle", rot=(math.pi / 2, 0, 0), scale=(1.0, 1.4, 1.0))
    box(f.root, (0, ly, lz), (0.038, 0.016, 0.03), brass, 0.004, "padlock")
    # its three number wheels along the bottom
    for k in range(3):
        cyl(f.root, (-0.011 + 0.011 * k, ly - 0.005, lz - 0.008), 0.0055, 0.008, M.metal("#3a3a3a", 0.4), 12, "dial",
            rot=(0, math.pi / 2, 0), bevel=0.0005)


def crossbody_bag(f, p):
    """A small leather crossbody bag hanging from its hook by its long strap: the strap's two
    sides down to the bag, the flap over its front with a brass clasp."""
    w, h, dp = f.w, f.h, f.dp
    leather = M.plastic(p.get("color", "#6b3a24"), 0.5)
    dark = M.plastic(M.darker(p.get("color", "#6b3a24"), 0.7), 0.5)
    bh = h * 0.36
    _hook(f.root, (0, dp * 0.6, h * 0.99), dp * 0.35)
    for sx in (-1, 1):
        _strap(f.root, [(0, dp * 0.55, h * 0.98), (sx * w * 0.36, dp * 0.4, bh * 0.95)], 0.016, 0.004, dark, "strap")
    lumpy(f.root, (0, dp * 0.5, bh * 0.5), (w * 0.82, min(dp * 0.5, 0.05), bh), leather, "bag", amount=0.04, seed=3, subdiv=2)
    lumpy(f.root, (0, dp * 0.5 - min(dp * 0.25, 0.025) - 0.004, bh * 0.7), (w * 0.8, 0.01, bh * 0.62), dark, "flap", amount=0.03, seed=4, subdiv=2)
    box(f.root, (0, dp * 0.5 - min(dp * 0.25, 0.025) - 0.012, bh * 0.44), (0.02, 0.006, 0.014), M.metal("#c8a84a", 0.3), 0.002, "clasp")


def shopping_bags(f, p):
    """Shopping bags on one hook, their handles bunched over it: a green cloth bag in front, a
    paper one behind with the greengrocer's receipt sticking out of its mouth."""
    w, h, dp = f.w, f.h, f.dp
    _hook(f.root, (0, dp * 0.7, h * 0.99), dp * 0.3)
    kraft = M.paint(p.get("paper", "#b8946a"), 0.8)
    green = M.fabric(p.get("color", "#3b7a4a"), weave=260)
    # the paper bag behind, its folded top, a handle of twisted paper
    bh = h * 0.66
    lumpy(f.root, (w * 0.2, dp * 0.65, bh * 0.5), (w * 0.6, dp * 0.4, bh), kraft, "paper_bag", amount=0.03, seed=5, subdiv=2)
    for sx in (-1, 1):
        wire(f.root, [(w * 0.2 + sx * w * 0.18, dp * 0.5, bh * 0.98), (sx * 0.01, dp * 0.6, h * 0.98)], 0.004, M.paint("#8a6a44", 0.8), "paper_handle")
    # the receipt out of its mouth, a few printed lines on it
    slip = M.svg_texture(M.svg_doc(80, 220, "".join(f'<rect x="10" y="{20 + 14 * k}" width="{40 + (k * 13) % 25}" height="5" fill="#6a6a6a"/>' for k in range(12)), "#f6f4ee"), 80, 220, 0.6)
    plane(f.root, (w * 0.36, dp * 0.44, bh * 1.05), 0.05, 0.14, slip, "receipt", rot=(math.pi / 2, -0.3, 0))
    # the cloth bag in front, hanging slack
    gh = h * 0.72
    lumpy(f.root, (-w * 0.18, dp * 0.3, gh * 0.5), (w * 0.6, dp * 0.3, gh), green, "cloth_bag", amount=0.12, seed=6, subdiv=3)
    for sx in (-1, 1):
        _strap(f.root, [(-w * 0.18 + sx * w * 0.2, dp * 0.2, gh * 0.97), (sx * 0.008, dp * 0.55, h * 0.98)], 0.022, 0.004, green, "handle")


BUILDERS = {k: v for k, v in globals().items() if callable(v) and getattr(v, "__module__", None) == __name__ and not k.startswith("_")}
