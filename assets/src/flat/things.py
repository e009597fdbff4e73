"""Small things of the sideboard, the hall, the desk and the kitchen window: scissors, glasses,
earrings and the saucer of costume ones, the sewing box, reels of thread, the key bowl with its
keys, coins and tram ticket, the bracelet tree, the turntable, vacuums, cables, a piggy bank; the
window's handle, and on its sill the orchid, the succulents, the watering can, the money frog,
the mister and a hair tie."""

import math
import random

from mathutils import Matrix, Vector

from . import materials as M
from .geom import Frame, box, cyl, empty, lumpy, plane, prism, rod, sphere, torus, wire


def generic(f, p):
    """A simple object in one material: `shape` box, cyl, ball or soft."""
    mat = M.plastic(p.get("color", "#999999"), p.get("rough", 0.4))
    s = p.get("shape", "box")
    if s == "cyl":
        cyl(f.root, (0, f.dp / 2, 0), min(f.w, f.dp) / 2, f.h, mat)
    elif s == "ball":
        sphere(f.root, (0, f.dp / 2, f.h / 2), (f.w, f.dp, f.h), mat)
    elif s == "soft":
        lumpy(f.root, (0, f.dp / 2, f.h / 2), (f.w, f.dp, f.h), M.fabric(p.get("color", "#999999")), amount=0.15)
    else:
        box(f.root, (0, f.dp / 2, f.h / 2), (f.w, f.dp, f.h), mat, p.get("bevel", 0.01))


def scissors(f, p):
    """Dressmaker's scissors lying flat: the blades point from `tip` to the handles at `grip`
    (local x, y on the support surface); `tip`/`grip` default to the frame's diagonal."""
    foot = getattr(f, "foot", None)
    if foot:
        tip = foot[0]
        g = foot[7:14]
        grip = (sum(x for x, _ in g) / len(g), sum(y for _, y in g) / len(g))
    else:
        tip = p.get("tip", (f.w / 2, f.dp))
        grip = p.get("grip", (-f.w / 2, 0))
    dx, dy = tip[0] - grip[0], tip[1] - grip[1]
    L = math.hypot(dx, dy)
    a = math.atan2(dy, dx)
    steel = M.metal("#d0d0d4", 0.18)
    handle = M.plastic(p.get("color", "#1f1f1f"), 0.35)
    s = p.get("scale", 1.0)
    # `stout` thickens the blades and the handle loops (dressmaker's shears) without lengthening them
    k_ = p.get("stout", 1.0)
    rootx, rooty = grip
    def at(t, off=0.0):
        return (rootx + dx * t - math.sin(a) * off, rooty + dy * t + math.cos(a) * off)
    bl = L * 0.6
    # `side` moves the blades across their length (metres, to the left of the tip's direction)
    side = p.get("side", 0.0)
    for k, off in enumerate((-0.012, 0.012)):
        cx, cy = at(0.62, off * 0.3 * s + side)
        box(f.root, (cx, cy, 0.004 + 0.003 * k), (bl, 0.022 * s * min(k_, 1.3), 0.004), steel, 0.002, "blade", rot=(0, 0, a + (0.04 if k else -0.04)))
    for k, off in enumerate((-0.045, 0.045)):
        cx, cy = at(0.14, off * s)
        torus(f.root, (cx, cy, 0.008), 0.038 * s, 0.011 * s * k_, handle, "loop", rot=(0, 0, a), scale=(1.4, 1.0, 0.6))
    cx, cy = at(0.3)
    cyl(f.root, (cx, cy, 0.004), 0.008, 0.012, M.metal("#888888"), rot=(0, 0, 0))


def _heart(r, n=28):
    """A heart's outline, r across at its widest, its point down (local u, v)."""
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        pts.append((r * math.sin(t) ** 3, r * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)) / 16))
    return pts


def glasses(f, p):
    """Reading glasses folded on the surface; `heart`: heart-shaped sunglasses, their rims and
    tinted lenses hearts (`missing`: the side, -1 or 1, whose lens has fallen out)."""
    w = f.w
    frame = M.plastic(p.get("color", "#3a2418"), 0.2)
    r = w * 0.2
    if p.get("heart"):
        a = math.pi / 2 - 0.4
        for sx in (-1, 1):
            cx, cy, cz = sx * w * 0.23, f.dp * 0.4, r * 0.95
            pts = _heart(r * 1.05)
            # the rim: short bars from point to point round the heart, in the rims' leaning plane
            for (u0, v0), (u1, v1) in zip(pts, pts[1:] + pts[:1]):
                du, dv = u1 - u0, v1 - v0
                L = math.hypot(du, dv)
                turn = (Matrix.Rotation(a, 3, "X") @ Matrix.Rotation(math.atan2(dv, du), 3, "Z")).to_euler()
                box(f.root, (cx + (u0 + u1) / 2, cy + (v0 + v1) / 2 * math.cos(a), cz + (v0 + v1) / 2 * math.sin(a)),
                    (L + r * 0.06, r * 0.1, r * 0.1), frame, 0.001, "rim", rot=turn)
            if sx != p.get("missing"):
                lens = prism(f.root, _heart(r), 0, 0.002, M.plastic(p.get("lens", "#2a1420"), 0.05), "lens", bevel=0)
                lens.location = (cx, cy, cz)
                lens.rotation_euler = (a, 0, 0)
            box(f.root, (sx * w * 0.3, f.dp * p.get("fold", 0.7), 0.004), (w * 0.45, 0.004, 0.004), frame, 0.001, rot=(0, 0, sx * 0.1))
        box(f.root, (0, f.dp * 0.4, r * 1.2), (w * 0.08, 0.005, 0.006), frame, 0.002)
        return
    for sx in (-1, 1):
        torus(f.root, (sx * w * 0.23, f.dp * 0.4, r * 0.7), r, r * 0.1, frame, rot=(math.pi / 2 - 0.4, 0, 0), scale=(1.2, 1, 1))
        if p.get("oval_lens"):
            # a thin oval lens that fills the rim and stays inside it
            sphere(f.root, (sx * w * 0.23, f.dp * 0.4, r * 0.7), (r * 2.3, r * 1.9, r * 0.12), M.glass(), "lens", rot=(math.pi / 2 - 0.4, 0, 0))
        else:
            plane(f.root, (sx * w * 0.23, f.dp * 0.4, r * 0.7), r * 2.1, r * 1.7, M.glass(), "lens", rot=(math.pi / 2 - 0.4, 0, 0))
        # the folded temples lie behind the rims, `fold` of the depth back
        box(f.root, (sx * w * 0.3, f.dp * p.get("fold", 0.7), 0.008), (w * 0.45, 0.006, 0.006), frame, 0.002, rot=(0, 0, sx * 0.1))
    box(f.root, (0, f.dp * 0.4, r * 0.9), (w * 0.08, 0.005, 0.006), frame, 0.002)


def earring(f, p):
    """Oma Irena's drop-cut garnet in an old gold setting, on its hook."""
    w, h = f.w, f.h
    s = min(w, h)
    gold = M.metal("#c59b4a", 0.3)
    garnet_m = M.plastic("#3c0410", 0.04)
    # a drop-cut stone: few segments and flat shading give it facets
    stone = sphere(f.root, (0, f.dp / 2, s * 0.35), (s * 0.62, s * 0.3, s * 0.66), garnet_m, seg=10)
    for poly in stone.data.polygons:
        poly.use_smooth = False
    torus(f.root, (0, f.dp / 2, s * 0.35), s * 0.24, s * 0.035, gold, rot=(math.pi / 2, 0, 0), scale=(0.9, 1.25, 1))
    for k in range(8):
        ang = k * math.pi / 4
        sphere(f.root, (s * 0.24 * math.cos(ang) * 0.9, f.dp / 2 - s * 0.03, s * 0.35 + s * 0.3 * math.sin(ang)), (s * 0.045,) * 3, gold)
    torus(f.root, (0, f.dp / 2, s * 0.8), s * 0.12, s * 0.02, gold, rot=(math.pi / 2, 0, 0))


def hoops(f, p):
    w, h = f.w, f.h
    # `spread`: the hoops' centres off the middle, in widths; `wire`: the wire's thickness, in radii
    spread, wire = p.get("spread", 0.22), p.get("wire", 0.18)
    for k, sx in enumerate((-spread, spread)):
        torus(f.root, (sx * w, f.dp / 2, h * 0.5), min(w * 0.24, h * 0.45), min(w * 0.24, h * 0.45) * wire, M.metal("#d8b04a", 0.25), rot=(math.pi / 2 - 0.9 + k * 0.3, 0, 0))


def sewing_box(f, p):
    """The open sewing box seen from above: wooden tray with compartments, a pincushion,
    buttons and spools; its outline follows the hotspot on the sideboard top."""
    pts = p.get("footprint") or f.foot
    cx0 = sum(x for x, _ in pts) / len(pts)
    cy0 = sum(y for _, y in pts) / len(pts)
    pts = [(cx0 + (x - cx0) * 0.85, cy0 + (y - cy0) * 0.85) for x, y in pts]
    wood_m = M.wood("#9a6a3e", "#c08c58")
    prism(f.root, pts, 0, p.get("h", 0.08), wood_m, "box")
    cx = sum(x for x, _ in pts) / len(pts)
    cy = sum(y for _, y in pts) / len(pts)
    inner = [(cx + (x - cx) * 0.85, cy + (y - cy) * 0.85) for x, y in pts]
    prism(f.root, inner, p.get("h", 0.08) - 0.05, p.get("h", 0.08) + 0.002, M.fabric("#6a2a3a"), "lining", bevel=0)
    hh = p.get("h", 0.08)
    rnd = random.Random(5)
    sphere(f.root, (cx - 0.03, cy, hh + 0.005), (0.07, 0.07, 0.05), M.fabric("#c8283a"), "pincushion")
    for i in range(6):
        cyl(f.root, (cx + rnd.uniform(-0.08, 0.1), cy + rnd.uniform(-0.06, 0.06), hh - 0.01), 0.012, 0.035,
            M.fabric(["#7b2fbf", "#f0c030", "#2f6fb5", "#3f8a2f", "#e8e2d6", "#c8283a"][i], weave=800))
    for i in range(10):
        cyl(f.root, (cx + rnd.uniform(-0.1, 0.1), cy + rnd.uniform(-0.07, 0.07), hh), 0.008, 0.004,
            M.plastic(["#f0f0f0", "#222", "#c8553d", "#2f6fb5"][i % 4], 0.3))
    if p.get("notions"):
        # a rolled tape measure, its tail unrolled a little, and a felt needle book, its needles through the page
        tape = M.plastic("#f0c030", 0.4)
        tx, ty = cx + 0.05, cy - 0.045
        cyl(f.root, (tx, ty, hh - 0.004), 0.015, 0.011, tape, name="tape_roll")
        # the turns of the tape on the roll's top, and the little press-stud in its middle
        for r in (0.0045, 0.008, 0.0115):
            torus(f.root, (tx, ty, hh + 0.007), r, 0.0004, M.plastic("#8a6a10", 0.5), "tape_turn")
        cyl(f.root, (tx, ty, hh + 0.007), 0.003, 0.001, M.metal("#b8b8b8"), name="tape_core")
        plane(f.root, (tx - 0.026, ty - 0.008, hh + 0.003), 0.04, 0.012, M.svg_texture(M.svg_doc(400, 100,
              "".join(f'<rect x="{8 * i}" y="0" width="2" height="{40 if i % 5 == 0 else 22}" fill="#222"/>' for i in range(50))
              + "".join(f'<text x="{40 * i + 4}" y="80" font-family="sans-serif" font-size="30" fill="#222">{i + 1}</text>' for i in range(10)),
              "#f0c030"), 400, 100), "tape_tail", rot=(0, 0, 0.3))
        bx, by = cx - 0.01, cy - 0.06
        box(f.root, (bx, by, hh + 0.003), (0.036, 0.026, 0.006), M.fabric("#3f8a5a"), 0.002, "needle_book", rot=(0, 0, -0.2))
        box(f.root, (bx - 0.003, by, hh + 0.0065), (0.03, 0.021, 0.001), M.fabric("#f0e6d0"), 0.0005, "needle_page", rot=(0, 0, -0.2))
        for i in range(5):
            a = -0.2
            u = -0.01 + i * 0.005
            box(f.root, (bx - 0.003 + u * math.cos(a), by + u * math.sin(a), hh + 0.0075), (0.0008, 0.016, 0.0008), M.metal("#d8d8dc", 0.15), 0, "needle", rot=(0, 0, a))


def box_lid(f, p):
    """The sewing box's lid propped against the wall, quilted top."""
    w, h = f.w, f.h
    box(f.root, (0, f.dp * 0.5, h / 2), (w, 0.03, h), M.wood("#9a6a3e", "#c08c58"), 0.008, rot=(-0.15, 0, 0))
    box(f.root, (0, f.dp * 0.5 - 0.02, h / 2), (w * 0.85, 0.01, h * 0.8), M.fabric("#c9b48a", pattern="check", col2="#b59a6a"), 0.004, rot=(-0.15, 0, 0))


def tube(f, p):
    w, h = f.w, f.h
    box(f.root, (0, f.dp / 2, min(h, 0.03) / 2), (w, min(f.dp, 0.04), min(h, 0.03)), M.plastic(p.get("color", "#efe0d0"), 0.3), 0.012, rot=(0, 0, 0.1))
    cyl(f.root, (w * 0.5, f.dp / 2, 0.015), 0.012, 0.02, M.plastic("#c8a070"), rot=(0, math.pi / 2, 0))


def punch(f, p):
    w, h, dp = f.w, f.h, f.dp
    box(f.root, (0, dp / 2, h * 0.2), (w, dp, h * 0.4), M.metal("#333333", 0.4), 0.01)
    box(f.root, (0, dp * 0.55, h * 0.6), (w * 0.9, dp * 0.5, h * 0.25), M.plastic("#2f6fb5", 0.3), 0.01, rot=(0.1, 0, 0))


def cables(f, p):
    """Chargers and a tangle of cable along the hotspot."""
    rnd = random.Random(p.get("seed", 4))
    mat = M.plastic(p.get("color", "#f2f2f2"), 0.35)
    for k in range(p.get("n", 3)):
        pts = [(rnd.uniform(-f.w / 2, f.w / 2), rnd.uniform(0, f.dp)) for _ in range(5)]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            L = math.hypot(x1 - x0, y1 - y0)
            box(f.root, ((x0 + x1) / 2, (y0 + y1) / 2, 0.004 + 0.003 * k), (L, 0.007, 0.007), mat, 0.003, "cable", rot=(0, 0, math.atan2(y1 - y0, x1 - x0)))
    box(f.root, (f.w * 0.3, f.dp * 0.5, 0.015), (0.05, 0.04, 0.03), mat, 0.008, "plug")
    if p.get("coil"):
        # `tall`: the heap's height in widths (low enough under a desk to show the coil on top)
        hh = f.w * p["tall"] if "tall" in p else f.h
        lumpy(f.root, (0, f.dp * 0.5, hh * 0.4), (f.w * 0.75, f.dp * 0.5, hh * 0.8), M.plastic(p.get("color", "#222222"), 0.4), amount=0.25, seed=9)
        # `loops`: coils of cable lying over the heap, so that it reads as cable and not as a sack
        wire = M.plastic(p.get("wire", "#4a4a4a"), 0.2)
        for k in range(p.get("loops", 0)):
            # the turns of one coil lying on top of the heap, tipped a little towards the camera
            R = f.w * 0.24 * (1 - 0.07 * k) * rnd.uniform(0.95, 1.05)
            torus(f.root, (rnd.uniform(-0.01, 0.01), f.dp * 0.45, hh * 0.82 + 0.005 * k), R, 0.0045, wire, "coil",
                  rot=(0.45 + rnd.uniform(-0.08, 0.08), rnd.uniform(-0.1, 0.1), rnd.uniform(-0.3, 0.3)), scale=(1.0, 0.8, 1.0))


def cable_drop(f, p):
    """Leads hanging down behind a desk from its top (the frame's height) to the floor, where
    they wander in loops to a power strip standing under the desk, and a tangle round it; `n`
    leads, `strip` where the strip stands across the frame (−0.5..0.5)."""
    rnd = random.Random(p.get("seed", 5))
    w, h, dp = f.w, f.h, f.dp
    cols = p.get("colors", ["#1e1e1e", "#f2f2f0", "#1e1e1e", "#3a3a3a", "#e8e2d6", "#1e1e1e"])
    n = p.get("n", 5)
    sx = p.get("strip", 0.15) * w
    sy = dp * 0.55
    for k in range(n):
        mat = M.plastic(cols[k % len(cols)], 0.35)
        x = -w * 0.4 + w * 0.8 * (k + 0.5) / n + rnd.uniform(-0.03, 0.03)
        # straight down the back (behind a shelf, in front of a back board), swinging a little sideways
        yb = dp - 0.04
        pts = [(x, yb, h), (x + rnd.uniform(-0.04, 0.04), yb, h * 0.55), (x + rnd.uniform(-0.05, 0.05), yb, 0.1), (x + rnd.uniform(-0.05, 0.05), yb - 0.06, 0.008)]
        # along the floor in a loose loop to the strip's back
        mx, my = (pts[-1][0] + sx) / 2 + rnd.uniform(-0.08, 0.08), (yb + sy) / 2 + rnd.uniform(-0.1, 0.05)
        pts += [(mx, my, 0.006 + 0.002 * k), (sx + (k - n / 2) * 0.04, sy + 0.04, 0.01)]
        wire(f.root, pts, 0.0035, mat, "lead")
    strip = empty("strip", Matrix.Translation((sx, sy - 0.025, 0)))
    strip.parent = f.root
    power_strip(Frame(strip, 0.3, 0.045, 0.05, None), {"color": p.get("color", "#f2f2f0")})
    tangle = empty("tangle", Matrix.Translation((sx - 0.05, sy - 0.25, 0)))
    tangle.parent = f.root
    cables(Frame(tangle, 0.45, 0.02, 0.3, None), {"n": 3, "color": "#1e1e1e", "seed": 7})


def power_strip(f, p):
    # `tall`: the least height, in widths (a frame seen from above comes out flatter than the strip)
    w, dp = f.w, f.dp
    h = max(f.h, w * p.get("tall", 0.0))
    # standing on its edge against the desk leg, sockets towards us
    box(f.root, (0, dp / 2, h / 2), (w, min(dp, 0.05), h), M.plastic(p.get("color", "#f2f2f0"), 0.4), 0.01)
    for i in range(5):
        cyl(f.root, (-w * 0.4 + i * w * 0.2, dp / 2 - 0.026, h / 2), min(0.016, h * 0.3), 0.004, M.plastic("#dcdcd8"), rot=(math.pi / 2, 0, 0))
    box(f.root, (w * 0.45, dp / 2 - 0.026, h / 2), (0.02, 0.01, 0.02), M.plastic("#d22", 0.3), 0.003)


def turntable(f, p):
    w, h, dp = f.w, f.h, f.dp
    box(f.root, (0, dp / 2, h * 0.15), (w, dp, h * 0.3), M.wood("#4a2e1c", "#6e4a30"), 0.008)
    cyl(f.root, (-w * 0.08, dp / 2, h * 0.3), min(w, dp) * 0.4, 0.012, M.plastic("#111111", 0.15), n=64)
    cyl(f.root, (-w * 0.08, dp / 2, h * 0.31), min(w, dp) * 0.12, 0.004, M.paint("#c8553d", 0.5))
    box(f.root, (w * 0.33, dp * 0.4, h * 0.34), (0.01, dp * 0.6, 0.01), M.metal("#cccccc"), 0.003, rot=(0, 0, 0.3))
    plane(f.root, (0, dp * 0.5, h * 0.3 + 0.12), w, h * 0.6, M.glass("#ffffff"), "dustcover", rot=(math.pi / 2 - 0.9, 0, 0))


def robot(f, p):
    w, h = f.w, f.h
    cyl(f.root, (0, f.dp / 2, 0), min(w, f.dp) * 0.5, h * 0.9, M.plastic("#1c1c1e", 0.25), n=48)
    cyl(f.root, (0, f.dp / 2, h * 0.9), min(w, f.dp) * 0.15, h * 0.1, M.plastic("#2a2a2e", 0.2))
    box(f.root, (0, -0.002, h * 0.45), (w * 0.5, 0.01, h * 0.4), M.plastic("#333", 0.1), 0.004)


def docked_stick_vacuum(f, p):
    """A cordless stick vacuum hung in its wall dock (the wall at the back, y = dp): the bracket
    with its charging lead running down the wall to a socket low down, the handheld body in the
    cradle (motor, clear bin, battery under the grip), the wand hanging straight down and the
    floor head a finger's width off the floor."""
    w, h, dp = f.w, f.h, f.dp
    grey = M.plastic("#3a3a3e", 0.35)
    purple = M.metal(p.get("color", "#8a3ab8"), 0.3)
    nickel = M.metal("#bdbdc2", 0.25)
    yw = dp - 0.004
    # the dock: a plate screwed to the wall and its cradle
    box(f.root, (0, yw - 0.004, h - 0.11), (0.07, 0.01, 0.2), grey, 0.004, "dock")
    box(f.root, (0, yw - 0.045, h - 0.2), (0.075, 0.08, 0.025), grey, 0.006, "cradle")
    for sz in (-0.04, 0.04):
        cyl(f.root, (0, yw - 0.01, h - 0.11 + sz), 0.006, 0.004, nickel, rot=(math.pi / 2, 0, 0))
    # the lead, down the wall to the socket behind the sideboard
    lead = M.plastic("#1c1c1c", 0.4)
    wire(f.root, [(0.02, yw - 0.01, h - 0.21), (0.03, yw - 0.004, h - 0.3), (0.035, yw - 0.004, 0.32), (0.07, yw - 0.004, 0.28)], 0.004, lead)
    box(f.root, (0.09, yw - 0.006, 0.28), (0.07, 0.012, 0.07), M.plastic("#f2f0ea", 0.4), 0.006, "socket")
    # the body in the cradle: the motor on top, the grip and battery towards the wall, the bin
    # out in front of them
    yb = yw - 0.1
    cyl(f.root, (0, yb, h - 0.24), 0.04, 0.11, purple, rot=(0, 0, 0))
    cyl(f.root, (0, yb, h - 0.13), 0.034, 0.05, grey)
    rod(f.root, (0, yb + 0.02, h - 0.1), (0, yw - 0.03, h - 0.06), 0.022, grey)
    rod(f.root, (0, yw - 0.03, h - 0.06), (0, yw - 0.035, h - 0.2), 0.016, grey)
    box(f.root, (0, yw - 0.045, h - 0.25), (0.05, 0.05, 0.1), grey, 0.01, "battery")
    cyl(f.root, (0, yb, h - 0.46), 0.045, 0.22, M.glass("#d8e4ea"), n=32)
    cyl(f.root, (0, yb, h - 0.44), 0.028, 0.19, M.plastic("#9a9aa0", 0.3))
    cyl(f.root, (0, yb, h - 0.5), 0.03, 0.04, M.plastic("#d43a3a", 0.3))
    # the wand, straight down, and the floor head
    rod(f.root, (0, yb + 0.01, h - 0.5), (0, yw - 0.06, 0.09), 0.018, purple)
    cyl(f.root, (0, yw - 0.06, 0.07), 0.022, 0.03, grey)
    box(f.root, (0, yw - 0.065, 0.045), (min(w * 0.9, 0.24), 0.1, 0.055), grey, 0.012, "head")
    cyl(f.root, (-min(w * 0.9, 0.24) / 2 + 0.005, yw - 0.1, 0.035), 0.025, min(w * 0.9, 0.24) - 0.01, M.plastic("#e6b32a", 0.5), rot=(0, math.pi / 2, 0))


def console(f, p):
    w, h, dp = f.w, f.h, f.dp
    box(f.root, (0, dp / 2, h * 0.5), (w * 0.7, dp * 0.5, h), M.plastic("#222", 0.2), 0.006)
    box(f.root, (-w * 0.42, dp / 2, h * 0.5), (w * 0.14, dp * 0.5, h), M.plastic("#2aa7e0", 0.3), 0.008)
    box(f.root, (w * 0.42, dp / 2, h * 0.5), (w * 0.14, dp * 0.5, h), M.plastic("#e0402a", 0.3), 0.008)


def glass_cup(f, p):
    cyl(f.root, (0, f.dp / 2, 0), min(f.w, f.dp) * 0.45, f.h, M.glass("#e6f2f2"), r2=min(f.w, f.dp) * 0.5)
    cyl(f.root, (0, f.dp / 2, 0.005), min(f.w, f.dp) * 0.4, f.h * 0.4, M.plastic("#e6f0f2", 0.05))


def headphones(f, p):
    w, h = f.w, f.h
    mat = M.plastic(p.get("color", "#e8e2d6"), 0.4)
    torus(f.root, (0, f.dp / 2, h * 0.4), w * 0.38, 0.012, mat, rot=(math.pi / 2, 0, 0), scale=(1, 1, 0.9))
    for sx in (-1, 1):
        cyl(f.root, (sx * w * 0.38, f.dp / 2, h * 0.25), h * 0.28, 0.04, mat, rot=(0, math.pi / 2, 0))


def pencils(f, p):
    w, h = f.w, f.h
    cyl(f.root, (0, f.dp / 2, 0), min(w, f.dp) * 0.45, h * 0.55, M.ceramic("#f0c030"))
    rnd = random.Random(6)
    for i in range(7):
        box(f.root, (rnd.uniform(-w * 0.2, w * 0.2), f.dp / 2, h * 0.6), (0.008, 0.008, h * 0.8),
            M.paint(["#d22", "#26c", "#2a4", "#f0c030", "#7b2fbf", "#333", "#c8553d"][i], 0.5), 0.002, rot=(0, rnd.uniform(-0.2, 0.2), 0))


def piggy(f, p):
    w, h = f.w, f.h
    c = M.ceramic("#f2a0b0")
    sphere(f.root, (0, f.dp / 2, h * 0.5), (w * 0.9, f.dp * 0.7, h * 0.85), c)
    cyl(f.root, (w * 0.45, f.dp / 2, h * 0.5), h * 0.15, 0.03, c, rot=(0, math.pi / 2, 0))
    for sx in (-1, 1):
        sphere(f.root, (w * 0.3, f.dp / 2 + sx * 0.02, h * 0.9), (0.02, 0.02, 0.03), c)


def flowers(f, p):
    w, h = f.w, f.h
    cyl(f.root, (0, f.dp / 2, 0), min(w, f.dp) * 0.3, h * 0.4, M.glass("#cfe8e0"))
    rnd = random.Random(p.get("seed", 11))
    for i in range(9):
        x, z = rnd.uniform(-w * 0.35, w * 0.35), h * rnd.uniform(0.6, 0.95)
        box(f.root, (x / 2, f.dp / 2, (h * 0.4 + z) / 2), (0.004, 0.004, z - h * 0.3), M.leaf("#4a7a3a"), 0.0)
        sphere(f.root, (x, f.dp / 2, z), (w * 0.16,) * 3, M.plastic(["#d94a6a", "#f0c030", "#f4f0f0", "#7b5fc0"][i % 4], 0.6))


def lavender_vase(f, p):
    """A tall glazed vase of dried lavender: a loose bunch of bare grey-green stalks fanning out
    of its neck, each ending in a spike of tiny dusty-violet florets."""
    w, h, dp = f.w, f.h, f.dp
    r = min(w, dp) * 0.35
    neck_z = h * 0.55
    cyl(f.root, (0, dp / 2, 0), r, neck_z, M.ceramic(p.get("color", "#3a6a8a")), r2=min(w, dp) * 0.2, name="vase")
    stalk = M.leaf("#66704e")
    bloom = M.fabric(p.get("bloom", "#7a6a9c"), weave=300, sheen=0.2)
    rnd = random.Random(p.get("seed", 7))
    for i in range(p.get("n", 28)):
        a = rnd.uniform(0, 2 * math.pi)
        lean = rnd.uniform(0.05, 0.32)
        top_z = h * rnd.uniform(0.88, 1.0)
        length = top_z - neck_z * 0.6
        base = Vector((math.cos(a) * r * 0.25, dp / 2 + math.sin(a) * r * 0.25, neck_z * 0.6))
        tip = base + Vector((math.cos(a) * lean * length, math.sin(a) * lean * length * 0.6, length))
        rod(f.root, base, tip, 0.0022, stalk, "stalk", n=5)
        # the spike: little whorls of florets, tighter towards the tip
        ax = (tip - base).normalized()
        for k in range(7):
            c = tip - ax * (0.0055 * k + rnd.uniform(0, 0.0015))
            s = 0.0065 - 0.0005 * k
            sphere(f.root, c, (s, s, s * 1.4), bloom, "florets", seg=6)


def porcelain_fox(f, p):
    """A little glazed fox sitting sideways, its nose pointing left along the table (`right`:
    to the right), its tail curled round its feet, the ears' tips rubbed to the white clay."""
    w, h, dp = f.w, f.h, f.dp
    k = 1 if p.get("right") else -1
    glaze, white, dark = M.ceramic(p.get("color", "#d9692a")), M.ceramic("#f6f2ea"), M.ceramic("#1a1a1a")
    sphere(f.root, (-k * w * 0.08, dp / 2, h * 0.3), (w * 0.6, dp * 0.6, h * 0.62), glaze, "body")
    sphere(f.root, (k * w * 0.02, dp / 2 - dp * 0.12, h * 0.3), (w * 0.22, dp * 0.3, h * 0.4), white, "chest")
    sphere(f.root, (k * w * 0.12, dp / 2, h * 0.68), (w * 0.4, dp * 0.45, h * 0.34), glaze, "head")
    # the snout: a cone lying along the line of sight of the nose
    cyl(f.root, (k * w * 0.22, dp / 2, h * 0.66), h * 0.09, w * 0.26, white, rot=(0, k * math.pi / 2, 0), r2=h * 0.02, name="snout")
    sphere(f.root, (k * w * 0.48, dp / 2, h * 0.66), (w * 0.05,) * 3, dark, "nose")
    for dy in (-1, 1):
        cyl(f.root, (k * w * 0.06, dp / 2 + dy * dp * 0.12, h * 0.78), w * 0.07, h * 0.2, glaze, r2=0.001, name="ear")
        sphere(f.root, (k * w * 0.06, dp / 2 + dy * dp * 0.12, h * 0.96), (w * 0.035,) * 3, white, "ear_tip")
    sphere(f.root, (k * w * 0.2, dp / 2 - dp * 0.2, h * 0.72), (w * 0.045,) * 3, dark, "eye")
    torus(f.root, (-k * w * 0.12, dp / 2 - dp * 0.05, h * 0.06), w * 0.26, h * 0.07, glaze, "tail", scale=(1.0, 0.6, 1.0))
    sphere(f.root, (k * w * 0.16, dp / 2 - dp * 0.32, h * 0.07), (w * 0.12, dp * 0.18, h * 0.1), white, "tail_tip")


# ─── the kitchen's window sill ───────────────────────────────────────────────────────────────────

def window_handle(f, p):
    """A casement's handle, turned down (shut): a rosette on the frame and the lever below it."""
    w, h = f.w, f.h
    white = M.metal(p.get("color", "#eeeeea"), 0.25)
    box(f.root, (0, f.dp * 0.7, h * 0.84), (w * 0.7, f.dp * 0.6, h * 0.32), white, 0.006, "rosette")
    box(f.root, (0, f.dp * 0.3, h * 0.75), (w * 0.3, f.dp * 0.6, w * 0.3), white, 0.005, "neck")
    box(f.root, (0, f.dp * 0.22, h * 0.4), (w * 0.42, f.dp * 0.42, h * 0.78), white, 0.008, "lever")


def orchid(f, p):
    """A white moth orchid in a clear glass pot: bark and grey roots behind the glass, broad
    leaves at its foot, one stem on a stake arching over with its flowers."""
    w, h, dp = f.w, f.h, f.dp
    r = min(w, dp) * 0.3
    ph = h * 0.28
    cyl(f.root, (0, dp / 2, 0), r, ph, M.glass("#e4efec"), r2=r * 1.12, name="pot")
    rnd = random.Random(p.get("seed", 5))
    for i in range(14):
        sphere(f.root, (rnd.uniform(-r, r) * 0.7, dp / 2 + rnd.uniform(-r, r) * 0.7, rnd.uniform(0.1, 0.85) * ph),
               (r * 0.45, r * 0.35, r * 0.25), M.plastic(rnd.choice(["#6a4a30", "#8a6440", "#b8b4a0"]), 0.8), "bark")
    # thick, waxy leaves: no light shows through them
    leaf = M.plastic("#2f5a26", 0.45)
    for k, a in enumerate((0.3, 2.6, 4.4)):
        sphere(f.root, (math.cos(a) * r * 0.9, dp / 2 + math.sin(a) * r * 0.6, ph + h * 0.02),
               (r * 2.2, r * 0.9, h * 0.03), leaf, "leaf", rot=(0.25 * (-1) ** k, 0, a))
    # the stake goes straight up; the stem leaves it two thirds up and bends over to the left
    top = ph + (h - ph) * 0.62
    cyl(f.root, (r * 0.2, dp / 2, ph * 0.5), 0.002, top - ph * 0.5, M.plastic("#4a7a3a", 0.5), n=8, bevel=0)
    petal, lip = M.plastic("#f6f4f0", 0.5), M.plastic(p.get("lip", "#c8388a"), 0.5)
    stem = M.plastic("#4a6a3a", 0.5)
    last = (r * 0.2, top)
    for i in range(6):
        t = (i + 1) / 6
        x = r * 0.2 - w * 0.55 * t
        z = top + (h - top) * math.sin(min(t * 1.6, 1) * math.pi / 2) - (h - top) * 0.5 * t * t
        fs = w * (0.2 - 0.05 * t)
        dx, dz = x - last[0], z - last[1]
        cyl(f.root, (last[0], dp / 2, last[1]), 0.0018, math.hypot(dx, dz), stem, n=8, rot=(0, math.atan2(dx, dz), 0), bevel=0)
        last = (x, z)
        for a in range(5):
            ang = a * 2 * math.pi / 5 + 0.3
            sphere(f.root, (x + math.cos(ang) * fs * 0.3, dp / 2 - 0.01, z + math.sin(ang) * fs * 0.3),
                   (fs * 0.55, fs * 0.12, fs * 0.5), petal, "petal", rot=(0, -ang, 0))
        sphere(f.root, (x, dp / 2 - 0.02, z - fs * 0.08), (fs * 0.22, fs * 0.15, fs * 0.25), lip, "lip")


def succulents(f, p):
    """A row of little terracotta pots, a rosette of fleshy leaves in each, every pot's name on a
    strip of masking tape across its front."""
    names = p.get("names", ("", "", ""))
    w, h, dp = f.w, f.h, f.dp
    pitch = w / len(names)
    r = min(pitch * 0.42, dp * 0.45)
    ph = r * 1.4
    greens = p.get("greens", ("#6a9a6a", "#8aa85a", "#5a8a7a", "#7a9a4a"))
    rnd = random.Random(p.get("seed", 3))
    for i, name in enumerate(names):
        x = -w / 2 + pitch * (i + 0.5)
        cyl(f.root, (x, dp / 2, 0), r * 0.78, ph, M.ceramic(p.get("pot", "#b5603c")), r2=r, name="pot")
        if name:
            tape = M.svg_texture(M.svg_doc(240, 60, f'<text x="120" y="42" font-family="cursive" font-size="34" fill="#2a2a30" text-anchor="middle">{name}</text>', "#e6d8b0"), 240, 60, 0.8)
            plane(f.root, (x, dp / 2 - r * 0.9 - 0.001, ph * 0.55), r * 1.5, r * 0.38, tape, "tape")
        leaf = M.plastic(greens[i % len(greens)], 0.6)
        # a rosette: the outer leaves spread flat over the pot's rim, the inner ones rise
        for ring, (k, tilt, ln, dz) in enumerate(((8, 0.25, 1.0, 0.0), (6, 0.6, 0.8, 0.12), (4, 1.0, 0.55, 0.22))):
            for j in range(k):
                a = 2 * math.pi * j / k + ring * 0.5 + rnd.uniform(-0.2, 0.2)
                L = r * ln
                c = L * 0.45 * math.cos(tilt)
                sphere(f.root, (x + math.cos(a) * c, dp / 2 + math.sin(a) * c, ph + r * dz + L * 0.45 * math.sin(tilt)),
                       (L, L * 0.45, L * 0.3), leaf, "leaf", rot=(0, -tilt, a))


def watering_can(f, p):
    """A plastic watering can, full to the brim: a round body, a long spout with its rose
    rising to the right, the handle arching over the top."""
    w, h, dp = f.w, f.h, f.dp
    mat = M.plastic(p.get("color", "#3f9a4a"), 0.35)
    r = min(w * 0.26, dp * 0.45)
    bx = -w / 2 + r
    bh = h * 0.62
    cyl(f.root, (bx, dp / 2, 0), r, bh, mat, r2=r * 0.92, name="body")
    cyl(f.root, (bx, dp / 2, bh - 0.004), r * 0.86, 0.005, M.glass("#7f9aa0"), bevel=0, name="water")
    # the spout leaves the body low down and climbs to the rose, 40 degrees off the upright
    a = math.radians(40)
    x0, z0 = bx + r * 0.8, bh * 0.2
    ln = min((w / 2 - x0) / math.sin(a), (h * 0.92 - z0) / math.cos(a))
    cyl(f.root, (x0, dp / 2, z0), r * 0.14, ln, mat, rot=(0, a, 0), r2=r * 0.1, name="spout")
    tip = (x0 + ln * math.sin(a), z0 + ln * math.cos(a))
    cyl(f.root, (tip[0], dp / 2, tip[1]), r * 0.12, r * 0.5, mat, rot=(0, a, 0), r2=r * 0.34, name="rose")
    torus(f.root, (bx, dp / 2, bh), r * 0.75, r * 0.09, mat, "handle", rot=(math.pi / 2, 0, 0), scale=(1.0, (h * 0.97 - bh) / (r * 0.75), 1.0))


def frog(f, p):
    """A glazed money frog squatting on a heap of coins, a coin in its mouth."""
    w, h, dp = f.w, f.h, f.dp
    glaze, gold = M.ceramic(p.get("color", "#3f8a3a")), M.metal("#d8a830", 0.25)
    for i in range(3):
        cyl(f.root, (0, dp / 2, i * h * 0.05), w * (0.5 - 0.06 * i), h * 0.05, gold, name="coins")
    sphere(f.root, (0, dp * 0.55, h * 0.42), (w * 0.9, dp * 0.8, h * 0.6), glaze, "body")
    sphere(f.root, (0, dp * 0.35, h * 0.7), (w * 0.7, dp * 0.55, h * 0.4), glaze, "head")
    for sx in (-1, 1):
        sphere(f.root, (sx * w * 0.2, dp * 0.35, h * 0.9), (w * 0.22, w * 0.22, w * 0.22), glaze, "eye")
        sphere(f.root, (sx * w * 0.21, dp * 0.35 - w * 0.09, h * 0.92), (w * 0.09, w * 0.05, w * 0.09), M.plastic("#1a1a1a", 0.2), "pupil")
        sphere(f.root, (sx * w * 0.3, dp * 0.2, h * 0.22), (w * 0.22, dp * 0.3, h * 0.2), glaze, "leg")
    cyl(f.root, (0, dp * 0.35 - dp * 0.27, h * 0.6), w * 0.14, 0.006, gold, rot=(math.pi / 2, 0, 0), name="coin")


def hair_tie(f, p):
    """A fabric hair tie lying where it was dropped."""
    R = min(f.w, f.dp) * 0.4
    torus(f.root, (0, f.dp / 2, R * 0.3), R, R * 0.28, M.fabric(p.get("color", "#7b4fb0")), "tie", scale=(1.0, 0.85, 1.0))


def mister(f, p):
    """A plant mister: a clear bottle with the water in it, its trigger head on top."""
    w, h, dp = f.w, f.h, f.dp
    r = min(w, dp) * 0.42
    cyl(f.root, (0, dp / 2, 0), r, h * 0.66, M.glass("#e8f2f2"), name="bottle")
    cyl(f.root, (0, dp / 2, 0.003), r * 0.9, h * 0.4, M.glass("#a8c8d0"), bevel=0, name="water")
    head = M.plastic(p.get("color", "#f2f0ea"), 0.35)
    cyl(f.root, (0, dp / 2, h * 0.66), r * 0.5, h * 0.1, head, name="cap")
    box(f.root, (w * 0.1, dp / 2, h * 0.86), (w * 0.8, r * 0.9, h * 0.2), head, 0.006, "head")
    box(f.root, (w * 0.25, dp / 2, h * 0.7), (w * 0.14, r * 0.5, h * 0.16), head, 0.004, "trigger", rot=(0, -0.3, 0))


def costume_dish(f, p):
    """A small shallow oval saucer of costume earrings, glass and tin, red and gold: drops, studs,
    a tin flower and a hoop, some in pairs, round a gap at `gap` (local x, y) where the garnet
    lies among them."""
    cx, cy = p.get("at", (0.0, f.dp / 2))
    rx, ry = p.get("r", (f.w / 2, f.dp / 2))
    # a pale glazed saucer, its floor a few millimetres up, a low rim with a gilt line
    china = M.ceramic("#efe6d6")
    gilt = M.metal("#d2a64e", 0.25)
    for ob in (cyl(f.root, (cx, cy, 0), rx * 0.62, 0.002, china, n=48),
               cyl(f.root, (cx, cy, 0.002), rx * 0.84, 0.0012, china, n=48, r2=rx * 0.93),
               torus(f.root, (cx, cy, 0.0045), rx * 0.94, rx * 0.055, china, "rim"),
               torus(f.root, (cx, cy, 0.0062), rx * 0.94, rx * 0.012, gilt, "gilt")):
        ob.scale = (1, ry / rx, 0.8 if ob.name.startswith("rim") else 1)
    z = 0.0034
    tin = M.metal(p.get("tin", "#c9a24c"), 0.35)
    pale = M.metal("#d9bf78", 0.3)
    reds = [M.plastic(c, 0.06) for c in ("#b3162c", "#d0303e", "#8e1424", "#c2263a")]
    pink = M.plastic("#e0607a", 0.08)
    gx, gy = p.get("gap", (cx, cy))
    k = p.get("size", 0.042)

    def drop(x, y, a, red, s=1.0):
        # a faceted glass drop on a tin cap and an ear hook, lying flat
        ca, sa = math.cos(a), math.sin(a)
        at = lambda u, v: (x + u * ca - v * sa, y + u * sa + v * ca)
        d = sphere(f.root, (*at(0, -0.1 * k * s), z + 0.06 * k * s), (0.2 * k * s, 0.3 * k * s, 0.14 * k * s), red, "drop", seg=10, rot=(0, 0, a))
        for poly in d.data.polygons:
            poly.use_smooth = False
        sphere(f.root, (*at(0, 0.07 * k * s), z + 0.07 * k * s), (0.09 * k * s,) * 3, tin, "cap")
        torus(f.root, (*at(0, 0.16 * k * s), z + 0.02 * k * s), 0.08 * k * s, 0.013 * k * s, tin, "hook", scale=(0.8, 1.4, 1), rot=(0, 0, a))

    def stud(x, y, red, s=1.0):
        # a tin stud, a glass stone in its cup
        cyl(f.root, (x, y, z), 0.12 * k * s, 0.03 * k * s, tin, n=16)
        sphere(f.root, (x, y, z + 0.04 * k * s), (0.17 * k * s, 0.17 * k * s, 0.1 * k * s), red, "stone", seg=12)

    def flower(x, y, s=1.0):
        # a stamped tin flower, petals of gold beads round a red heart
        for i in range(6):
            t = i * math.pi / 3
            sphere(f.root, (x + 0.09 * k * s * math.cos(t), y + 0.09 * k * s * math.sin(t), z + 0.03 * k * s), (0.1 * k * s,) * 3, pale, "petal", seg=10)
        sphere(f.root, (x, y, z + 0.05 * k * s), (0.09 * k * s,) * 3, reds[2], "heart", seg=10)

    def hoop_bead(x, y, a, red, s=1.0):
        # a small tin hoop with a glass bead hanging from it, flat in the saucer
        torus(f.root, (x, y, z + 0.015 * k * s), 0.13 * k * s, 0.018 * k * s, tin, "ring")
        sphere(f.root, (x + 0.17 * k * s * math.cos(a), y + 0.17 * k * s * math.sin(a), z + 0.05 * k * s), (0.12 * k * s,) * 3, red, "bead", seg=12)

    # the pieces lie round the garnet's place (metres from it), none on top of it: a band in
    # front, a band behind, one tucked at either side
    pieces = p.get("pieces") or [
        ("drop", -0.013, -0.018, 0.3, 0), ("drop", -0.004, -0.021, 1.6, 0),
        ("stud", 0.007, -0.02, 0, 1), ("flower", 0.016, -0.014, 0, 0),
        ("hoop", -0.013, 0.033, 0.5, 3), ("drop", 0.001, 0.036, 2.9, 1),
        ("stud", 0.011, 0.031, 0, 4), ("stud", 0.017, 0.022, 0, 4),
        ("drop", -0.019, 0.012, -1.3, 2), ("stud", 0.022, 0.006, 0, 3),
        ("drop", 0.02, -0.004, 1.3, 3), ("stud", -0.02, 0.021, 0, 1),
    ]
    for kind, u, v, a, c in pieces:
        x, y = gx + u, gy + v
        if kind == "drop":
            drop(x, y, a, reds[c])
        elif kind == "stud":
            stud(x, y, reds[c] if c < 4 else pink)
        elif kind == "flower":
            flower(x, y)
        else:
            hoop_bead(x, y, a, reds[c])


def _reel(f, x, y, z, L, rf, col, left=1.0, standing=False, yaw=0.0):
    """A wooden reel of thread `L` long, its flanges `rf` across the radius; `left`: how much of
    its winding is left (1 full, near 0 the bare core shows)."""
    spool = M.wood("#d8c4a0", "#e8d8b8")
    t = L * 0.12
    rc = rf * 0.42
    rw = rc + (rf * 0.92 - rc) * left
    if standing:
        cyl(f.root, (x, y, z), rf, t, spool, name="flange")
        cyl(f.root, (x, y, z + L - t), rf, t, spool, name="flange")
        cyl(f.root, (x, y, z), rc, L, spool, name="core")
        cyl(f.root, (x, y, z + t), rw, L - 2 * t, M.fabric(col, weave=800), name="winding")
        return
    ca, sa = math.cos(yaw), math.sin(yaw)
    ax = (0, math.pi / 2, yaw)
    for u in (-L / 2, L / 2 - t):
        cyl(f.root, (x + u * ca, y + u * sa, z + rf), rf, t, spool, name="flange", rot=ax)
    cyl(f.root, (x - L / 2 * ca, y - L / 2 * sa, z + rf), rc, L, spool, name="core", rot=ax)
    u = -L / 2 + t
    # the last few turns of a reel nearly used up lie in a thin band at one end, the core bare
    span = (L - 2 * t) * (0.55 if left < 0.3 else 1.0)
    cyl(f.root, (x + u * ca, y + u * sa, z + rf), rw, span, M.fabric(col, weave=800), name="winding", rot=ax)


def thread_reels(f, p):
    """A heap of reels in every colour, some lying, two standing at the back; the purple one in
    the third row is almost used up, its pale wooden core showing beside the last few turns."""
    L, rf = 0.018, 0.0068
    lying = [("#2f6fb5", -0.0105, 0.008, 0.08, 0.9), ("#f0c030", 0.0105, 0.0085, -0.1, 1.0),
             ("#3f8a2f", -0.0095, 0.0235, -0.06, 0.8), ("#c8283a", 0.011, 0.024, 0.12, 1.0),
             ("#7b2fbf", -0.0105, 0.0385, 0.1, 0.15), ("#e8e2d6", 0.0105, 0.039, -0.05, 1.0)]
    for col, x, y, yaw, left in lying:
        _reel(f, x, y, 0, L, rf, col, left, yaw=yaw)
    for col, x in (("#e07a2a", -0.009), ("#1f1f1f", 0.009)):
        _reel(f, x, 0.053, 0, L, rf, col, 1.0, standing=True)


def bracelet_tree(f, p):
    """The little brass jewellery tree hung with bracelets, not earrings: bangles and a beaded
    bracelet on its lower branches, a fine silver chain looped over the top ones."""
    w, h = f.w, f.h
    gold = M.metal("#c59b4a", 0.3)
    silver = M.metal("#dcdcdc", 0.2)
    y0 = f.dp / 2
    cyl(f.root, (0, y0, 0), w * 0.3, 0.02, gold)
    cyl(f.root, (0, y0, 0), 0.008, h * 0.9, gold)
    tips = {}
    for k, z in enumerate((0.45, 0.62, 0.78)):
        for sx in (-1, 1):
            box(f.root, (sx * w * 0.2, y0, h * z), (w * 0.4, 0.006, 0.006), gold, 0.002, rot=(0, sx * 0.4, 0))
            # the branch's outer end, where things hang
            tips[k, sx] = (sx * w * (0.2 + 0.2 * math.cos(0.4)), h * z - w * 0.2 * math.sin(0.4))

    def on_branch(k, sx, t):
        # a point t of the way out along branch (k, sx), on its top
        tx, tz = tips[k, sx]
        zc = h * (0.45, 0.62, 0.78)[k]
        x0, z0 = -tx + 2 * sx * w * 0.2, 2 * zc - tz
        return x0 + (tx - x0) * t, z0 + (tz - z0) * t + 0.003

    def bangle(k, sx, t, R, r, mat, yaw=0.0):
        x, z = on_branch(k, sx, t)
        torus(f.root, (x, y0, z - R), R, r, mat, "bangle", rot=(math.pi / 2, 0, yaw))

    # the lowest branches: a gold bangle and an enamel one on the left, two thin ones on the right
    bangle(0, -1, 0.75, w * 0.17, w * 0.016, gold, 0.25)
    bangle(0, -1, 0.55, w * 0.15, w * 0.022, M.plastic("#1f6f8a", 0.2), -0.3)
    bangle(0, 1, 0.7, w * 0.16, w * 0.012, silver, 0.3)
    bangle(0, 1, 0.82, w * 0.15, w * 0.014, M.plastic("#b84a2a", 0.25), -0.2)
    # the middle ones: a beaded bracelet and a braided cord with a brass clasp
    x, z = on_branch(1, -1, 0.7)
    Rb = w * 0.12
    for i in range(16):
        a = 2 * math.pi * i / 16
        sphere(f.root, (x + Rb * math.sin(a) * 0.95, y0 + Rb * math.sin(a) * 0.3, z - Rb + Rb * math.cos(a)), (w * 0.045,) * 3,
               M.plastic(("#e8e2d6", "#8a5a9a", "#e8e2d6", "#3a8a8a")[i % 4], 0.15), "bead", seg=10)
    bangle(1, 1, 0.72, w * 0.12, w * 0.02, M.fabric("#7a4a2a"), 0.2)
    xb, zb = on_branch(1, 1, 0.72)
    sphere(f.root, (xb, y0 - 0.001, zb - 2 * w * 0.12), (w * 0.05, w * 0.04, w * 0.06), gold, "clasp")
    # the silver chain: over the two top branches' ends, sagging in front of the trunk between
    # them, its two ends dangling
    (ax_, az), (bx, bz) = on_branch(2, -1, 0.85), on_branch(2, 1, 0.85)
    pts = []
    n = 28
    for i in range(n + 1):
        t = i / n
        pts.append((ax_ + (bx - ax_) * t, y0 - 0.012 * math.sin(math.pi * t), az + (bz - az) * t - h * 0.16 * math.sin(math.pi * t)))
    left = [(ax_ - 0.001 * i, y0 + 0.001, az - h * 0.02 * i) for i in range(8, 0, -1)]
    right = [(bx + 0.001 * i, y0 + 0.001, bz - h * 0.02 * i) for i in range(1, 9)]
    pts = left + pts + right
    lr = h * 0.006
    for i, (x, y, z) in enumerate(pts):
        torus(f.root, (x, y, z), lr, lr * 0.3, silver, "link", rot=(math.pi / 2 if i % 2 else 0, 0, 0.3))
    # a bead between each two links, so the chain reads as one line
    for (xa, ya, za), (xb_, yb, zb_) in zip(pts, pts[1:]):
        sphere(f.root, ((xa + xb_) / 2, (ya + yb) / 2, (za + zb_) / 2), (lr * 1.2,) * 3, silver, "link", seg=8)


TICKET = ('<rect x="0" y="0" width="300" height="60" fill="#f3d23a"/>'
          '<text x="20" y="44" font-family="sans-serif" font-weight="bold" font-size="40" fill="#1a1a1a">BVG</text>'
          '<text x="120" y="42" font-family="sans-serif" font-size="22" fill="#1a1a1a">Einzelfahrschein</text>'
          '<text x="20" y="110" font-family="sans-serif" font-size="26" fill="#333">Berlin AB · Erwachsene</text>'
          '<text x="20" y="150" font-family="sans-serif" font-size="22" fill="#555">3,50 EUR</text>'
          '<rect x="14" y="320" width="272" height="52" fill="none" stroke="#5a3a8a" stroke-width="3"/>'
          '<text x="150" y="356" font-family="monospace" font-size="28" fill="#5a3a8a" text-anchor="middle">08:12  M2  Hackescher M.</text>'
          '<g fill="#222">' + "".join(f'<rect x="{20 + 9 * i}" y="410" width="{3 + (i * 7) % 5}" height="50"/>' for i in range(28)) + '</g>')


def key_bowl(f, p):
    """The key bowl by the door and what lives in it: a bunch of keys on a ring, loose coins
    with a two-złoty piece among them, and this morning's tram ticket."""
    w, h = f.w, f.h
    cyl(f.root, (0, f.dp / 2, 0), w * 0.3, h * 0.5, M.ceramic("#2f5d6a"), r2=w * 0.48)
    z = h * 0.5
    cy = f.dp / 2
    brass, steel = M.metal("#c9a85a", 0.3), M.metal("#c4c4c8", 0.25)
    # the tram ticket, lying at the front under a coin
    plane(f.root, (w * 0.15, cy - w * 0.14, z + 0.0008), 0.036, 0.056, M.svg_texture(M.svg_doc(300, 480, TICKET, "#f6f2e6"), 300, 480),
          "ticket", rot=(0, 0, -0.45))
    # the bunch of keys on a steel split ring, in the middle of the bowl
    rx, ry = -w * 0.08, cy + w * 0.04
    torus(f.root, (rx, ry, z + 0.004), 0.009, 0.0012, steel, "split_ring")
    for i, (a, mat, L) in enumerate(((0.2, brass, 0.03), (1.4, steel, 0.027), (2.5, brass, 0.033), (-0.9, steel, 0.025))):
        ca, sa = math.cos(a), math.sin(a)
        hx, hy = rx + ca * 0.015, ry + sa * 0.015
        zz = z + 0.003 + 0.0018 * i
        # the bow, a hole punched through it where the ring goes
        cyl(f.root, (hx, hy, zz), 0.008, 0.0016, mat, name="bow")
        box(f.root, (hx + ca * (L / 2 + 0.005), hy + sa * (L / 2 + 0.005), zz + 0.0008), (L, 0.005, 0.0016), mat, 0.0006, "blade", rot=(0, 0, a))
        for j in range(4):
            t = 0.012 + j * (L - 0.008) / 4
            box(f.root, (hx + ca * (t + 0.008) - sa * 0.0032, hy + sa * (t + 0.008) + ca * 0.0032, zz + 0.0008),
                (0.003, 0.002 + 0.0011 * ((i + j) % 3), 0.0016), mat, 0.0004, "bit", rot=(0, 0, a))
        # a plastic cap on two of the bows, to tell them apart
        if i in (1, 3):
            cyl(f.root, (hx, hy, zz + 0.0016), 0.0085, 0.0012, M.plastic(("#c8283a", "#2f6fb5")[i // 2], 0.4), name="cap")
    # loose coins; the two-złoty piece: a brass ring round a silver centre
    coins = [(w * 0.2, cy - w * 0.2, 0.0105, "#c4c4c8"), (w * 0.28, cy + w * 0.02, 0.0095, "#b87a4a"),
             (-w * 0.3, cy + w * 0.1, 0.0085, "#b87a4a"), (w * 0.1, cy + w * 0.22, 0.0115, "#cfb45a"),
             (-w * 0.3, cy - w * 0.1, 0.0100, "#c4c4c8"), (w * 0.18, cy + w * 0.12, 0.0090, "#b87a4a")]
    for x, y, r, col in coins:
        cyl(f.root, (x, y, z), r, 0.0018, M.metal(col, 0.35), name="coin")
    x2, y2 = -w * 0.08, cy - w * 0.24
    cyl(f.root, (x2, y2, z), 0.0107, 0.002, M.metal("#d4b04a", 0.3), name="two_zloty")
    cyl(f.root, (x2, y2, z + 0.0002), 0.0068, 0.002, M.metal("#cfcfd2", 0.3), name="two_zloty_core")

BUILDERS = {k: v for k, v in globals().items() if callable(v) and getattr(v, "__module__", None) == __name__ and not k.startswith("_")}
