"""Furniture: cabinets, sofas, chairs, tables, beds, doors, windows, radiators, lamps.

Every builder takes a Frame (x right, y away from the camera, z up; the object fills
−w/2..w/2 × 0..dp × 0..h) and a parameter dict.
"""

import colorsys
import math
import random

import bpy
from mathutils import Vector

from . import materials as M
from .geom import box, cyl, lumpy, plane, prism, rod, sphere

OAK = ("#8a5f3a", "#b58a5c")
WALNUT = ("#4a2e1c", "#6e4a30")
WHITE_LACQUER = "#ecebe6"


def _wood(p):
    c = p.get("wood", OAK)
    return M.wood(*c) if isinstance(c, tuple) else M.paint(c, 0.4)


def cabinet(f, p):
    """Cabinet or sideboard: carcass, top, doors or drawer fronts with handles, short legs."""
    w, h, dp = f.w, f.h, f.dp
    body = _wood(p)
    front = M.paint(p["front"], 0.45) if "front" in p else body
    legs = p.get("legs", 0.08 if h > 0.4 else 0)
    if p.get("open"):
        box(f.root, (0, dp - 0.01, legs + (h - legs) / 2), (w, 0.02, h - legs - 0.03), body, 0.004)
        for sx in (-1, 1):
            box(f.root, (sx * (w / 2 - 0.01), dp / 2, legs + (h - legs) / 2), (0.02, dp, h - legs - 0.03), body, 0.004)
        box(f.root, (0, dp / 2, legs + 0.01), (w, dp, 0.02), body, 0.004)
        fw0 = (w - 0.02) / p.get("cols", 1)
        for i in range(1, p.get("cols", 1)):
            box(f.root, (-w / 2 + 0.01 + fw0 * i, dp / 2, legs + (h - legs) / 2), (0.02, dp, h - legs - 0.03), body, 0.004)
    else:
        box(f.root, (0, dp / 2, legs + (h - legs) / 2), (w, dp, h - legs - 0.03), body, 0.004)
    box(f.root, (0, dp / 2 - 0.01, h - 0.015), (w + 0.02, dp + 0.02, 0.03), _wood({"wood": p.get("top", p.get("wood", OAK))}), 0.006)
    cols = p.get("cols", max(1, round(w / 0.45)))
    rows = p.get("rows", 1)
    fw, fh = (w - 0.02) / cols, (h - legs - 0.05) / rows
    for i in range(cols):
        if i in p.get("open", ()):
            # an open compartment: a shelf board and a dark back instead of a door
            cx = -w / 2 + 0.01 + fw * (i + 0.5)
            box(f.root, (cx, 0.0, legs + 0.02), (fw - 0.01, 0.02, 0.02), body, 0.003, "open")
            if p.get("inner"):
                # a board across the compartment at that height
                box(f.root, (cx, dp / 2, p["inner"] - 0.01), (fw - 0.01, dp - 0.03, 0.02), body, 0.003)
            continue
        for j in range(rows):
            cx = -w / 2 + 0.01 + fw * (i + 0.5)
            cz = legs + 0.01 + fh * (j + 0.5)
            box(f.root, (cx, -0.008, cz), (fw - 0.008, 0.018, fh - 0.008), front, 0.004, "front")
            hz = cz + (fh * 0.3 if rows == 1 and h > 0.6 else 0)
            box(f.root, (cx, -0.025, hz), (min(0.12, fw * 0.4), 0.015, 0.012), M.metal("#8c8c8c"), 0.004, "handle")
    if legs:
        for sx in (-1, 1):
            for sy in (0.1, 0.9):
                cyl(f.root, (sx * (w / 2 - 0.05), dp * sy, 0), 0.015, legs, M.metal("#333333"))


PINE = ("#b98a52", "#ddb47a")


def _lp_spines(n, seed):
    """Spine colours for `n` LPs filed by colour, not by artist: the run goes red, orange, yellow,
    green, blue, violet and ends in the blacks and the whites, every spine its own shade."""
    rnd = random.Random(seed)
    out = []
    for k in range(n):
        u = k / max(n - 1, 1)
        if u < 0.84:
            hue = (u / 0.84) * 0.8 + rnd.uniform(-0.012, 0.012)
            sat = rnd.uniform(0.45, 0.9)
            val = rnd.uniform(0.38, 0.9)
        elif u < 0.93:
            hue, sat, val = rnd.random(), rnd.uniform(0, 0.15), rnd.uniform(0.05, 0.2)
        else:
            hue, sat, val = rnd.random(), rnd.uniform(0, 0.1), rnd.uniform(0.82, 0.95)
        r, g, b = colorsys.hsv_to_rgb(hue % 1.0, sat, val)
        out.append("#%02x%02x%02x" % (int(r * 255), int(g * 255), int(b * 255)))
    return out


def _lp_row(x0, x1, z0, zh, y0, y1, rnd):
    """Where the LPs go between x0 and x1, standing on edge, spines out at y0, as many as fit:
    thin sleeves of 3 to 6 mm, a few pushed further in than their neighbours."""
    x, out = x0, []
    while True:
        t = rnd.choice((0.0032, 0.0038, 0.0042, 0.0048, 0.0058))
        if x + t > x1:
            return out
        back = rnd.choice((0.0, 0.0, 0.0, 0.004, 0.009))
        hh = min(zh, 0.314) - rnd.uniform(0, 0.004)
        out.append(((x + t / 2, y0 + back + (y1 - y0) / 2, z0 + hh / 2), (t * 0.94, y1 - y0, hh)))
        x += t


def record_chest(f, p):
    """Lena's low pine chest on legs: the record player on its top, a row of drawers under the
    top and open compartments below, full of LPs on edge filed by the colour of their spines;
    the left column keeps a shelf for the game console with a cubby over it and a deep drawer
    under it. `pulls` (metres, one a drawer): how far each drawer stands out; `inner`: the
    console shelf's height."""
    w, h, dp = f.w, f.h, f.dp
    body = _wood({"wood": p.get("wood", PINE)})
    handle = M.metal(p.get("handle", "#7c7c78"), 0.35)
    dark = M.paint("#2a2119", 0.9)
    legs = p.get("legs", 0.07)
    b = 0.018
    zb, zt = legs, h - 0.028
    # the carcass: back, sides, bottom and top, two uprights making three columns
    box(f.root, (0, dp - 0.006, (zb + zt) / 2), (w - 0.01, 0.012, zt - zb), body, 0.002, "back")
    for sx in (-1, 1):
        box(f.root, (sx * (w / 2 - b / 2), dp / 2, (zb + zt) / 2), (b, dp, zt - zb), body, 0.003, "side")
    box(f.root, (0, dp / 2, zb + b / 2), (w, dp, b), body, 0.003, "bottom")
    box(f.root, (0, dp / 2 - 0.01, h - 0.014), (w + 0.02, dp + 0.02, 0.028), body, 0.006, "top")
    cw = (w - 2 * b) / 3
    xs = [-w / 2 + b + cw * i for i in range(4)]
    for x in xs[1:3]:
        box(f.root, (x, dp / 2, (zb + zt) / 2), (b, dp - 0.012, zt - zb), body, 0.003, "upright")
    # the drawer row over the two LP columns, under a rail
    dh = p.get("drawer_h", 0.085)
    zr = zt - dh - b
    box(f.root, (xs[2], dp / 2, zr + b / 2), (2 * cw, dp - 0.012, b), body, 0.003, "rail")
    inner = p.get("inner", 0.392)
    box(f.root, ((xs[0] + xs[1]) / 2, dp / 2, inner - b / 2), (cw, dp - 0.012, b), body, 0.003, "shelf")
    pulls = list(p.get("pulls", (0.017, 0.02, 0.015, 0.019, 0.018)))

    def drawer(x0, x1, z0, z1, pull, skew=0.0):
        gap = 0.003
        fw, fh = x1 - x0 - 2 * gap, z1 - z0 - 2 * gap
        # a drawer left out drops a little on its runners: a dark slot shows over its front
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2 - 0.004
        fh -= 0.004
        box(f.root, (cx, 0.009 - pull, cz), (fw, 0.018, fh), body, 0.003, "drawer_front", rot=(0, 0, skew))
        # the box behind the front: its sides and back show over the front in the gap it left
        box(f.root, (cx, dp / 2 - pull + 0.01, z0 + 0.01), (fw - 0.03, dp - 0.05, 0.008), body, 0.001, "drawer_floor")
        for sx in (-1, 1):
            box(f.root, (cx + sx * (fw / 2 - 0.02), dp / 2 - pull + 0.01, (z0 + z1) / 2 - 0.006), (0.01, dp - 0.05, fh - 0.02), body, 0.001, "drawer_side")
        box(f.root, (cx, dp * 0.5 - pull, (z0 + z1) / 2), (fw - 0.05, dp * 0.6, fh - 0.03), dark, 0, "drawer_dark")
        hw = min(0.1, fw * 0.45)
        box(f.root, (cx, -0.024 - pull, cz), (hw, 0.01, 0.01), handle, 0.003, "handle")
        for sx in (-1, 1):
            box(f.root, (cx + sx * (hw / 2 - 0.005), -0.01 - pull, cz), (0.008, 0.022, 0.008), handle, 0.002, "handle_post")
        return cx, cz, fw, fh

    slots = [(xs[1], xs[1] + cw), (xs[1] + cw, xs[2] + cw)]
    n_top = p.get("drawers", 4)
    per = 2 * cw / n_top
    fronts = []
    for i in range(n_top):
        x0 = xs[1] + per * i
        fronts.append(drawer(x0 + (b / 2 if i == n_top // 2 else 0), x0 + per - (b / 2 if i == n_top // 2 - 1 else 0), zr + b, zt, pulls[i % len(pulls)], skew=(0.02, -0.015, 0.01, -0.025)[i % 4]))
    # the deep drawer under the console's shelf
    drawer(xs[0], xs[1] - b / 2, zb + b, inner - b, pulls[-1], skew=0.012)
    # what was shoved back in: a sleeve's corner and a sock caught over a drawer's edge
    cx, cz, fw, fh = fronts[1]
    box(f.root, (cx + fw * 0.2, 0.022 - pulls[1], cz + fh / 2 + 0.004), (0.07, 0.002, 0.035), M.paint("#f1ece0", 0.7), 0.0005, "sleeve", rot=(0.1, 0.45, 0))
    cx, cz, fw, fh = fronts[3]
    box(f.root, (cx - fw * 0.2, -pulls[3] - 0.008, cz + fh / 2 - 0.018), (0.045, 0.006, 0.05), M.fabric("#4a6fa0"), 0.002, "sock", rot=(0, 0.3, 0))
    # the LPs: two columns, the colour run carried on from the left one into the right one
    rnd = random.Random(p.get("seed", 11))
    zh = zr - (zb + b) - 0.006
    sleeves = []
    for x0, x1 in slots:
        sleeves += _lp_row(x0 + b / 2 + 0.004, x1 - b / 2 - 0.004, zb + b, zh, 0.012, dp - 0.02, rnd)
    for k, ((c, s), col) in enumerate(zip(sleeves, _lp_spines(len(sleeves), p.get("seed", 11)))):
        box(f.root, c, s, M.paint(col, 0.55), 0.0008, "lp")
        if k % 3 == 1:
            # a title printed down the spine, pale on the dark ones, dark on the pale ones
            ink = "#f4efe4" if sum(int(col[i:i + 2], 16) for i in (1, 3, 5)) < 330 else "#2a2622"
            ln = 0.07 + 0.05 * ((k * 7) % 5) / 4
            box(f.root, (c[0], c[1] - s[1] / 2 - 0.0004, c[2] + s[2] / 2 - 0.03 - ln / 2), (s[0] * 0.45, 0.001, ln), M.paint(ink, 0.6), 0, "title")
    for sx in (-1, 1):
        for sy in (0.1, 0.9):
            cyl(f.root, (sx * (w / 2 - 0.04), dp * sy, 0), 0.012, legs, body, r2=0.017)


def sofa(f, p):
    """Three-seater in woven fabric: base, seat cushions, back cushions, rounded arms. With a
    footprint (the seat seen from its end, where the detective lies) the seat follows it."""
    w, h, dp = f.w, f.h, f.dp
    cloth = M.fabric(p.get("color", "#5f6b73"))
    if getattr(f, "foot", None):
        pts = f.foot
        prism(f.root, pts, -p.get("seat", 0.42), -0.06, cloth, "seat", bevel=0.03)
        cx = sum(x for x, _ in pts) / len(pts)
        for k, (x, y) in enumerate(pts):
            if x < cx:
                pass
        xmin = min(x for x, _ in pts)
        ys = [y for _, y in pts]
        lumpy(f.root, (xmin - 0.05, (min(ys) + max(ys)) / 2, 0.1), (0.3, max(ys) - min(ys), 0.55), cloth, amount=0.08, seed=3)
        return
    seat_h = h * 0.45
    box(f.root, (0, dp / 2, seat_h * 0.45), (w, dp, seat_h * 0.9), cloth, 0.04)
    n = p.get("seats", 3)
    for i in range(n):
        cx = -w / 2 + 0.18 + (w - 0.36) * (i + 0.5) / n
        lumpy(f.root, (cx, dp * 0.45, seat_h), ((w - 0.36) / n - 0.02, dp * 0.8, 0.16), cloth, amount=0.1, seed=i)
        lumpy(f.root, (cx, dp * 0.85, h * 0.72), ((w - 0.36) / n - 0.02, 0.2, h * 0.45), cloth, amount=0.12, seed=i + 5)
    for sx in (-1, 1):
        lumpy(f.root, (sx * (w / 2 - 0.09), dp / 2, h * 0.35), (0.18, dp, h * 0.7), cloth, amount=0.06)
    for sx in (-1, 1):
        cyl(f.root, (sx * (w / 2 - 0.1), 0.1, 0), 0.02, 0.06, M.wood(*WALNUT))


def chair(f, p):
    """Wooden dining chair with upholstered seat, turned back slats."""
    w, h, dp = f.w, f.h, f.dp
    wd = M.wood(*p.get("wood", OAK)) if isinstance(p.get("wood", OAK), tuple) else M.paint(p["wood"], 0.4)
    seat = h * 0.5
    for sx in (-1, 1):
        for sy in (0.05, 0.95):
            box(f.root, (sx * (w / 2 - 0.025), dp * sy, seat / 2), (0.035, 0.035, seat), wd, 0.006)
    box(f.root, (0, dp / 2, seat), (w, dp, 0.04), wd, 0.01)
    if "cushion" in p:
        # a flat cushion tied on, its cover drawn on (a picture, seen from above)
        box(f.root, (0, dp / 2, seat + 0.04), (w - 0.04, dp - 0.06, 0.04), M.fabric(p.get("seat", "#f0e8d8")), 0.015)
        plane(f.root, (0, dp / 2, seat + 0.0605), w - 0.07, dp - 0.09, p["cushion"], "cover", rot=(0, 0, 0))
    elif "seat" in p:
        lumpy(f.root, (0, dp / 2, seat + 0.04), (w - 0.04, dp - 0.04, 0.05), M.fabric(p["seat"]), amount=0.08)
    for sx in (-1, 1):
        box(f.root, (sx * (w / 2 - 0.025), dp * 0.95, (seat + h) / 2), (0.035, 0.035, h - seat), wd, 0.006)
    for k in range(3):
        box(f.root, (0, dp * 0.95, seat + (h - seat) * (0.45 + 0.22 * k)), (w - 0.05, 0.02, 0.05), wd, 0.005)
    if "cardigan" in p:
        # a cardigan hung over the back: folded over the top rail, its sleeves hanging down
        knit = M.fabric(p["cardigan"], weave=120)
        top = h + 0.02
        lumpy(f.root, (0, dp * 0.95, top - 0.1), (w * 0.95, 0.07, 0.24), knit, "cardigan", amount=0.12, seed=4)
        for sx in (-1, 1):
            lumpy(f.root, (sx * w * 0.3, dp * 0.95 - 0.035, top - 0.26), (w * 0.2, 0.05, 0.3), knit, "sleeve", amount=0.15, seed=5 + sx)


def swivel_chair(f, p):
    """An office swivel chair pushed up to a desk, its back towards us: a five-star base on
    castors, the gas column, a padded seat and backrest; `hoodie` (a colour): a hoodie slung
    over the back."""
    w, h, dp = f.w, f.h, f.dp
    black = M.plastic("#222326", 0.45)
    pad = M.fabric(p.get("color", "#3b3f47"), weave=300)
    cy = dp / 2
    seat = h * 0.5
    R = min(w, dp) * 0.47
    for k in range(5):
        a = -math.pi / 2 + 2 * math.pi * (k + 0.5) / 5
        ex, ey = R * math.cos(a), cy + R * math.sin(a)
        box(f.root, (ex / 2, (cy + ey) / 2, 0.07), (R, 0.04, 0.028), black, 0.01, "base", rot=(0, 0, a))
        # a twin-wheel castor under each arm's end
        sphere(f.root, (ex, ey, 0.027), (0.05, 0.036, 0.052), black, "castor", seg=12, rot=(0, 0, a + math.pi / 2))
    cyl(f.root, (0, cy, 0.05), 0.045, 0.05, black)
    cyl(f.root, (0, cy, 0.09), 0.03, 0.12, black)
    cyl(f.root, (0, cy, 0.2), 0.018, seat - 0.27, M.metal("#a8aaae", 0.25))
    box(f.root, (0, cy, seat - 0.065), (0.2, 0.2, 0.05), black, 0.01, "mechanism")
    lumpy(f.root, (0, cy + dp * 0.03, seat - 0.01), (w * 0.92, dp * 0.86, 0.08), pad, "seat", amount=0.04, seed=2, subdiv=2)
    # the backrest on its spine, a little reclined, at our side of the seat
    yb = cy - dp * 0.42
    box(f.root, (0, yb + 0.035, seat + 0.06), (0.06, 0.025, 0.2), black, 0.006, "spine")
    bz0, bz1 = seat + 0.12, h - 0.03
    back = lumpy(f.root, (0, yb, (bz0 + bz1) / 2), (w * 0.84, 0.07, bz1 - bz0), pad, "back", amount=0.03, seed=3, subdiv=2)
    back.rotation_euler = (0.1, 0, 0)
    if p.get("hoodie"):
        _hoodie(f, p["hoodie"], yb - (bz1 - bz0) / 2 * 0.1, bz1)


def _hoodie(f, col, y, top):
    """A hoodie slung over a chair's back whose top edge is at height `top` and depth `y`: the
    body folded over the top, its back and the hood with its strings hanging down our side, the
    sleeves hanging either side, still pushed up to the elbows."""
    w = f.w
    knit = M.fabric(col, weave=120)
    rib = M.fabric(M.darker(col, 0.72), weave=300)
    lumpy(f.root, (0, y + 0.01, top - 0.005), (w * 0.92, 0.11, 0.07), knit, "hoodie", amount=0.12, seed=7)
    lumpy(f.root, (w * 0.02, y + 0.075, top - 0.15), (w * 0.86, 0.04, 0.28), knit, "hoodie", amount=0.1, seed=8, subdiv=2)
    # its back hangs down our side to a ribbed hem, the hood over it with the seam down its crown
    lumpy(f.root, (-w * 0.02, y - 0.05, top - 0.12), (w * 0.74, 0.035, 0.22), knit, "hoodie", amount=0.1, seed=9, subdiv=2)
    lumpy(f.root, (-w * 0.02, y - 0.05, top - 0.235), (w * 0.72, 0.04, 0.04), rib, "hem", amount=0.08, seed=6, subdiv=2)
    sphere(f.root, (w * 0.04, y - 0.09, top - 0.1), (w * 0.36, 0.06, 0.2), knit, "hood")
    box(f.root, (w * 0.04, y - 0.12, top - 0.1), (0.006, 0.004, 0.14), rib, 0.001, "seam")
    lumpy(f.root, (w * 0.04, y - 0.08, top - 0.01), (w * 0.34, 0.05, 0.03), rib, "hood_edge", amount=0.1, seed=10, subdiv=2)
    for sx in (-1, 1):
        rod(f.root, (w * 0.04 + sx * 0.05, y - 0.11, top - 0.02), (w * 0.04 + sx * 0.06, y - 0.12, top - 0.2), 0.003, M.fabric("#f2f0ea"), "string")
        # a sleeve down each side, bunched where it was pushed up, a ribbed cuff at the end
        x = sx * w * 0.4
        lumpy(f.root, (x, y - 0.04, top - 0.16), (w * 0.15, 0.055, 0.3), knit, "sleeve", amount=0.12, seed=11 + sx, subdiv=2)
        lumpy(f.root, (x + sx * 0.005, y - 0.045, top - 0.32), (w * 0.19, 0.07, 0.07), knit, "pushed_up", amount=0.2, seed=13 + sx, subdiv=2)
        cyl(f.root, (x + sx * 0.008, y - 0.045, top - 0.43), w * 0.06, 0.07, rib, name="cuff")


def table(f, p):
    w, h, dp = f.w, f.h, f.dp
    wd = _wood(p)
    box(f.root, (0, dp / 2, h - 0.02), (w, dp, 0.04), wd, 0.008)
    for sx in (-1, 1):
        for sy in (0.08, 0.92):
            box(f.root, (sx * (w / 2 - 0.05), dp * sy, (h - 0.04) / 2), (0.05, 0.05, h - 0.04), wd, 0.006)
    if "shelf" in p:
        # a lower shelf board between the legs, `shelf` metres above the floor
        box(f.root, (0, dp / 2, p["shelf"]), (w - 0.11, dp * 0.84, 0.02), wd, 0.004, "shelf")
        if p.get("back"):
            # and a board across the back from the shelf up to the top
            box(f.root, (0, dp * 0.96, (p["shelf"] + h - 0.04) / 2), (w - 0.11, 0.018, h - 0.04 - p["shelf"]), wd, 0.004, "back")
    if "oilcloth" in p:
        # a wipeable cloth over the whole top (a picture), hanging a little over the edges
        plane(f.root, (0, dp / 2, h + 0.001), w + 0.04, dp + 0.04, p["oilcloth"], "oilcloth", rot=(0, 0, 0))
        for y in (-0.02, dp + 0.02):
            box(f.root, (0, y, h - 0.03), (w + 0.04, 0.002, 0.06), p["oilcloth"], 0.0, "hem")


def door(f, p):
    """Panelled interior door in its frame, with a lever handle; `ajar` opens it a crack."""
    w, h = f.w, f.h
    lac = M.paint(p.get("color", WHITE_LACQUER), 0.35)
    t = 0.07
    box(f.root, (-w / 2 + t / 2, 0, h / 2), (t, 0.06, h), lac, 0.01)
    box(f.root, (w / 2 - t / 2, 0, h / 2), (t, 0.06, h), lac, 0.01)
    box(f.root, (0, 0, h - t / 2), (w - 2 * t + 0.002, 0.06, t), lac, 0.01)
    lw, lh = w - 2 * t, h - t
    ajar = math.radians(p.get("ajar", 0))
    # the hinge is on the left; a negative angle swings the leaf towards the camera
    leaf = box(f.root, (-w / 2 + t + lw / 2 * math.cos(ajar), 0.02 + lw / 2 * math.sin(ajar), lh / 2),
               (lw, 0.04, lh), lac, 0.006, "leaf", rot=(0, 0, ajar))
    for k in range(2):
        z = lh * (0.27 + 0.48 * k)
        box(leaf, (0, -0.022, z - lh / 2), (lw * 0.7, 0.01, lh * 0.36), M.paint(p.get("color", WHITE_LACQUER), 0.3), 0.012, "panel")
    hx = lw / 2 - 0.08
    box(leaf, (hx, -0.03, -lh / 2 + 1.0), (0.06, 0.01, 0.2), M.metal("#9a9a9a", 0.25), 0.004)
    box(leaf, (hx - 0.05, -0.07, -lh / 2 + 1.02), (0.13, 0.02, 0.02), M.metal("#b0b0b0", 0.2), 0.006)
    if p.get("ajar", 0):
        # what the gap shows: a room beyond, or (`beyond_at` just behind the frame, for a door
        # set on a wall) the dark of a cupboard
        box(f.root, (0, p.get("beyond_at", 0.4), h / 2), (lw, 0.02, lh), M.paint(p.get("beyond", "#2a2520"), 0.9), 0, "beyond")
    if p.get("sign"):
        plane(leaf, (0, -0.026, -lh / 2 + 1.5), 0.22, 0.16, p["sign"], "sign")


def _bulb(parent, name, at, watts, color, size):
    """A point light of `watts` at `at` in parent's space: a lamp's bulb, a ceiling light."""
    light = bpy.data.lights.new(name, "POINT")
    light.energy = watts
    light.color = color
    light.shadow_soft_size = size
    ob = bpy.data.objects.new(name, light)
    bpy.context.scene.collection.objects.link(ob)
    ob.parent = parent
    ob.location = at


def _cut(root, c, s, hits):
    """Cuts a box (centre c, size s in root's space) out of every object named in `hits` that it
    reaches: a doorway through the room's wall and its skirting."""
    cutter = box(root, c, s, None, 0, "cutter")
    cutter.hide_render = True
    cutter.display_type = "WIRE"
    cutter.pass_index = 0
    cutter["hotspot"] = ""
    bpy.context.view_layer.update()
    corners = [cutter.matrix_world @ Vector(k) for k in cutter.bound_box]
    lo = [min(v[i] for v in corners) for i in range(3)]
    hi = [max(v[i] for v in corners) for i in range(3)]
    for ob in list(bpy.data.objects):
        if ob.type != "MESH" or not ob.name.split(".")[0] in hits:
            continue
        wc = [ob.matrix_world @ Vector(k) for k in ob.bound_box]
        if all(min(v[i] for v in wc) < hi[i] and max(v[i] for v in wc) > lo[i] for i in range(3)):
            m = ob.modifiers.new("doorway", "BOOLEAN")
            m.operation = "DIFFERENCE"
            m.solver = "EXACT"
            m.object = cutter


def bathroom_door(f, p):
    """The bathroom's door swung in against the bathroom's wall, and the bathroom behind it as the
    doorway shows it: tiled walls, the basin, over it the mirror cabinet with its door standing
    open and its bottles and jars knocked over and pushed about; its light left on. `ajar`: how
    far the leaf stands open (degrees, into the bathroom)."""
    w, h = f.w, f.h
    q = dict(p)
    q["ajar"] = q.get("ajar", 80)
    door(f, q)
    # the door's own glimpse of a room is a flat backdrop: this one is built
    for ob in list(f.root.children):
        if ob.name.startswith("beyond"):
            bpy.data.objects.remove(ob)
    t = 0.07
    lw, lh = w - 2 * t, h - t
    zf = -f.root.matrix_world.translation.z
    wall_t = 0.12
    y0 = f.dp
    y1 = y0 + wall_t
    _cut(f.root, (0, y0 + wall_t / 2, (zf + lh) / 2), (lw, wall_t + 0.2, lh - zf), ("wall_N", "wall_S", "wall_E", "wall_W", "skirting"))
    lac = M.paint(p.get("color", WHITE_LACQUER), 0.35)
    # the lining of the doorway and the threshold
    for sx in (-1, 1):
        box(f.root, (sx * (lw / 2 + 0.006), (y0 + y1) / 2, (zf + lh) / 2), (0.012, wall_t + 0.01, lh - zf), lac, 0.002, "lining")
    box(f.root, (0, (y0 + y1) / 2, lh + 0.006), (lw + 0.024, wall_t + 0.01, 0.012), lac, 0.002, "lining")
    box(f.root, (0, (y0 + y1) / 2, zf + 0.006), (lw + 0.02, wall_t + 0.03, 0.012), M.wood("#8a6a48", "#a88660"), 0.003, "threshold")
    # the bathroom: 1.6 m deep, from 0.75 m left of the doorway's middle to 1 m right of it
    D, xl, xr = 1.6, -0.75, 1.0
    H = 2.75 + zf
    tile = M.tiles(p.get("tile", "#dfe8e6"), "#a7b2b0", 0.15, 0.15)
    floor_t = M.tiles("#7d8a8e", "#5a6468", 0.1, 0.4)
    upper = M.paint("#f1efe8")
    yb = y1 + D
    box(f.root, ((xl + xr) / 2, (y1 + yb) / 2, zf - 0.02), (xr - xl, D, 0.04), floor_t, 0, "bath_floor")
    box(f.root, ((xl + xr) / 2, (y1 + yb) / 2, H + 0.02), (xr - xl, D, 0.04), upper, 0, "bath_ceiling")
    TZ = zf + 2.0
    # (the tiles' pattern runs in a box's own x and y: each wall is a box stood up on its side)
    for (cx, cy, L, yaw) in (((xl + xr) / 2, yb + 0.03, xr - xl, 0), (xl - 0.03, (y1 + yb) / 2, D, math.pi / 2), (xr + 0.03, (y1 + yb) / 2, D, math.pi / 2)):
        box(f.root, (cx, cy, (zf + TZ) / 2), (L, TZ - zf, 0.06), tile, 0, "bath_tiles", rot=(math.pi / 2, 0, yaw))
        box(f.root, (cx, cy, (TZ + H) / 2), (L, H - TZ, 0.06), upper, 0, "bath_wall", rot=(math.pi / 2, 0, yaw))
    # the wall the doorway is in, seen from inside
    box(f.root, ((xl + xr) / 2, y1 + 0.005, (zf + H) / 2), (xr - xl, 0.01, H - zf), upper, 0, "bath_inner")
    _cut(f.root, (0, y1, (zf + lh) / 2), (lw, 0.1, lh - zf), ("bath_inner",))
    # the basin, and over it the cabinet, a little right of the doorway's middle
    cx0 = p.get("cabinet_x", 0.12)
    white = M.ceramic("#f4f3ee")
    box(f.root, (cx0, yb - 0.22, zf + 0.8), (0.55, 0.44, 0.12), white, 0.03, "basin")
    box(f.root, (cx0, yb - 0.24, zf + 0.845), (0.42, 0.3, 0.04), M.ceramic("#dcdcd6"), 0.02, "bowl")
    chrome = M.metal("#d8d8d8", 0.12)
    cyl(f.root, (cx0, yb - 0.06, zf + 0.86), 0.015, 0.12, chrome)
    rod(f.root, (cx0, yb - 0.06, zf + 0.97), (cx0, yb - 0.16, zf + 0.95), 0.01, chrome)
    cyl(f.root, (cx0, yb - 0.12, zf + 0.0), 0.07, 0.74, white, r2=0.05)
    cw, ch, cd = 0.5, 0.62, 0.14
    cz0 = zf + 1.28
    cab = M.paint("#f4f2ec", 0.4)
    inside = M.paint("#d9d4c8", 0.6)
    cy = yb - cd / 2
    box(f.root, (cx0, yb - 0.004, cz0 + ch / 2), (cw, 0.008, ch), inside, 0.002, "cab_back")
    for sx in (-1, 1):
        box(f.root, (cx0 + sx * (cw / 2 - 0.008), cy, cz0 + ch / 2), (0.016, cd, ch), cab, 0.003, "cab_side")
    for z in (cz0 + 0.008, cz0 + ch - 0.008):
        box(f.root, (cx0, cy, z), (cw, cd, 0.016), cab, 0.003, "cab_end")
    glass = M.glass("#e0eeee")
    shelves = (cz0 + 0.016, cz0 + 0.22, cz0 + 0.42)
    for z in shelves[1:]:
        box(f.root, (cx0, cy, z - 0.003), (cw - 0.034, cd - 0.02, 0.006), glass, 0.001, "cab_shelf")
    # its mirrored door, hinged on the left, standing open towards the doorway
    mirror_m = M.metal("#e2e6e8", 0.02)
    hinge = (cx0 - cw / 2, yb - cd)
    a = math.radians(p.get("cabinet_open", 62))
    dw = cw
    dc = (hinge[0] + dw / 2 * math.cos(a), hinge[1] - dw / 2 * math.sin(a))
    leaf = box(f.root, (dc[0], dc[1], cz0 + ch / 2), (dw, 0.018, ch), cab, 0.003, "cab_door", rot=(0, 0, -a))
    box(leaf, (0, -0.0095, 0), (dw - 0.02, 0.002, ch - 0.02), mirror_m, 0, "cab_mirror")
    # bottles and jars, shuffled about: some on their backs, some turned, one fallen into the basin
    rnd = random.Random(p.get("seed", 5))
    cols = ("#3a6fb0", "#e7a43a", "#7fb36a", "#c8283a", "#8a5a3a", "#e86aa0", "#6a4a8a", "#2a8a8a", "#f0c030", "#f2f2f0")
    for si, z in enumerate(shelves):
        x = cx0 - cw / 2 + 0.03
        while x < cx0 + cw / 2 - 0.05:
            r = rnd.uniform(0.014, 0.026)
            hh = rnd.uniform(0.05, 0.15 if si < 2 else 0.12)
            col = rnd.choice(cols)
            mat = M.plastic(col, 0.3) if rnd.random() < 0.7 else M.glass(col)
            y = yb - rnd.uniform(0.03, cd - 0.04)
            kind = rnd.random()
            if kind < 0.4 and x + hh < cx0 + cw / 2 - 0.02:
                # knocked over, lying along the shelf at a slant
                rod(f.root, (x, y, z + r), (x + hh * 0.9, y - rnd.uniform(-0.03, 0.04), z + r), r, mat)
                x += hh + 0.02
            else:
                tilt = rnd.uniform(-0.3, 0.3) if kind < 0.65 else 0
                cyl(f.root, (x + r, y, z), r, hh, mat, rot=(0, tilt, 0))
                cyl(f.root, (x + r, y, z + hh - 0.002), r * 0.55, 0.02, M.plastic(rnd.choice(("#f2f2f0", "#222222", "#c8c8c8")), 0.3))
                x += 2 * r + rnd.uniform(0.002, 0.02)
    # what fell out: a jar on its side on the basin's rim, a bottle in the bowl, a tube
    rod(f.root, (cx0 + 0.12, yb - 0.4, zf + 0.885), (cx0 + 0.2, yb - 0.37, zf + 0.885), 0.025, M.plastic("#c8283a", 0.3))
    rod(f.root, (cx0 - 0.08, yb - 0.25, zf + 0.86), (cx0 + 0.05, yb - 0.3, zf + 0.88), 0.02, M.plastic("#3a6fb0", 0.3))
    box(f.root, (cx0 - 0.18, yb - 0.35, zf + 0.874), (0.13, 0.03, 0.012), M.plastic("#f0f0f0", 0.4), 0.006, "tube", rot=(0, 0, 0.5))
    # the bathroom's ceiling light, left on
    _bulb(f.root, "bath_light", (0.1, y1 + D * 0.45, H - 0.3), p.get("light", 45), (1.0, 0.92, 0.8), 0.1)


def window(f, p):
    """Casement window: frame, sashes, mullion, sill; the light comes from the room's sun."""
    w, h = f.w, f.h
    white = M.paint("#f1f0ec", 0.3)
    fr = 0.06
    for x in (-w / 2 + fr / 2, w / 2 - fr / 2, 0):
        box(f.root, (x, 0.02, h / 2), (fr, 0.08, h), white, 0.008)
    for z in (fr / 2, h - fr / 2, h * p.get("transom", 0.75)):
        # a hair shallower than the uprights, so the joints have no coplanar faces to fight over
        box(f.root, (0, 0.02, z), (w - 0.002, 0.076, fr), white, 0.008)
    box(f.root, (0, -0.06, -0.02), (w + 0.1, 0.2, 0.04), M.paint("#e8e6e0", 0.3), 0.01, "sill")
    plane(f.root, (0, 0.05, h / 2), w, h, M.glass(), "glass")
    if p.get("view"):
        # the courtyard seen through the panes; it casts no shadow, so the sun still comes in
        # (view_depth: right behind the glass, for a window larger than the wall's opening)
        # (view_scale: one factor for both sides, or one across and one up)
        k = p.get("view_scale", 1.3)
        kx, kz = k if isinstance(k, tuple) else (k, k)
        v = plane(f.root, (0, p.get("view_depth", 0.6), h / 2), w * kx, h * kz, p["view"], "view")
        v.visible_shadow = False
        v.visible_diffuse = False
    if p.get("handle"):
        box(f.root, (0.045, -0.04, h * 0.45), (0.02, 0.03, 0.12), M.metal("#d8d8d8", 0.2), 0.005)


def curtain(f, p):
    """A linen curtain gathered in folds hanging from a rail."""
    w, h = f.w, f.h
    cloth = M.fabric(p.get("color", "#e8dcc4"), sheen=0.3)
    n = max(4, int(w / 0.06))
    pts = []
    for i in range(n * 4 + 1):
        x = -w / 2 + w * i / (n * 4)
        pts.append((x, 0.03 * math.sin(i * math.pi / 2)))
    outline = pts + [(x, y + 0.01) for x, y in reversed(pts)]
    prism(f.root, outline, 0, h, cloth, "curtain", bevel=0)
    cyl(f.root, (-w / 2 - 0.05, 0.02, h + 0.01), 0.012, w + 0.1, M.metal("#333333"), rot=(0, math.pi / 2, 0))


def radiator(f, p):
    w, h = f.w, f.h
    white = M.paint("#f3f3ef", 0.3)
    n = max(6, int(w / 0.05))
    for i in range(n):
        box(f.root, (-w / 2 + w * (i + 0.5) / n, 0.05, h / 2 + 0.05), (w / n * 0.7, 0.08, h - 0.1), white, 0.01)
    box(f.root, (w / 2 - 0.02, 0.0, h - 0.06), (0.04, 0.06, 0.06), M.metal("#dddddd"), 0.01)
    for k, c in enumerate(p.get("socks", ())):
        # socks drying over the top: the leg hangs down the front, its foot turned towards us,
        # two white bands round the turned-down top
        x = -w * 0.3 + k * 0.13
        sock = M.fabric(c)
        box(f.root, (x, 0.05, h + 0.008), (0.09, 0.1, 0.016), sock, 0.006)
        box(f.root, (x, -0.004, h - 0.11), (0.09, 0.014, 0.24), sock, 0.006)
        box(f.root, (x, -0.03, h - 0.215), (0.09, 0.06, 0.035), sock, 0.012)
        for z in (h - 0.025, h - 0.055):
            box(f.root, (x, -0.012, z), (0.092, 0.004, 0.014), M.fabric("#f4f2ec"), 0.002)


def bed(f, p):
    w, h, dp = f.w, f.h, f.dp
    wd = _wood(p)
    box(f.root, (0, dp / 2, h * 0.2), (w, dp, h * 0.4), wd, 0.01)
    lumpy(f.root, (0, dp / 2, h * 0.5), (w * 0.98, dp * 0.98, h * 0.35), M.fabric("#f0ece4"), amount=0.02)
    lumpy(f.root, (0, dp * 0.45, h * 0.75), (w * 1.0, dp * 0.85, h * 0.3), M.fabric(p.get("duvet", "#7a8fb0"), pattern="check", col2="#dfe6ef"), amount=0.15)


def cabin_bed(f, p):
    """A mid-sleeper: four posts, rails round the mattress, guards at the ends (the wall is the
    back's), a ladder at the foot; the duvet lies on the mattress and hangs down the open side."""
    w, h, dp = f.w, f.h, f.dp
    wd = _wood(p)
    post, top = 0.06, h - 0.2          # top: the mattress's upper face
    for x in (-w / 2 + post / 2, w / 2 - post / 2):
        for y in (post / 2, dp - post / 2):
            box(f.root, (x, y, h / 2), (post, post, h), wd, 0.006, "post")
    for y in (0.02, dp - 0.02):
        box(f.root, (0, y, top - 0.24), (w, 0.035, 0.12), wd, 0.006, "rail")
    for x in (-w / 2 + 0.02, w / 2 - 0.02):
        box(f.root, (x, dp / 2, top - 0.24), (0.035, dp, 0.12), wd, 0.006, "rail")
        box(f.root, (x, dp / 2, h - 0.035), (0.035, dp, 0.07), wd, 0.006, "guard")
    lumpy(f.root, (0, dp / 2, top - 0.09), (w - 0.08, dp - 0.07, 0.17), M.fabric("#f0ece4"), amount=0.02)
    duvet = p["print"] if "print" in p else M.fabric(p.get("duvet", "#7a8fb0"), pattern="check", col2="#dfe6ef")
    lumpy(f.root, (w * 0.08, dp * 0.5, top + 0.04), (w * 0.76, dp * 0.92, 0.1), duvet, amount=0.12)
    lumpy(f.root, (w * 0.1, -0.02, top - 0.2), (w * 0.66, 0.05, 0.44), duvet, amount=0.1, seed=3, subdiv=2)
    # the ladder hooked on the front rail at the foot, its feet a little out from the bed
    lh = top + 0.08
    lean = math.atan2(0.12, lh)
    for sx in (-0.16, 0.16):
        box(f.root, (w / 2 - 0.3 + sx, -0.07, lh / 2), (0.04, 0.045, lh), wd, 0.006, "ladder", rot=(-lean, 0, 0))
    for k in range(1, 5):
        z = lh * k / 5 - 0.05
        box(f.root, (w / 2 - 0.3, -0.07 - 0.12 * (0.5 - z / lh), z), (0.32, 0.035, 0.035), wd, 0.006, "rung")


def wardrobe(f, p):
    p = dict(p)
    p.setdefault("cols", 2)
    p.setdefault("legs", 0.05)
    cabinet(f, p)


def shelf(f, p):
    """A wall shelf board on two brackets; or a fridge's glass shelf with a trim along its front
    (`glass`), or the bin of a fridge door with a clear front (`bin`) `lip` high."""
    w, dp = f.w, f.dp
    if p.get("glass") or p.get("bin"):
        box(f.root, (0, dp / 2, f.h - 0.004), (w, dp, 0.008), M.glass("#e4eeee"), 0.001)
        box(f.root, (0, 0.008, f.h - 0.006), (w, 0.016, 0.022), M.plastic("#d8dcdc", 0.4), 0.003)
        if p.get("bin"):
            lip = p.get("lip", 0.06)
            box(f.root, (0, 0.004, f.h + lip / 2), (w, 0.008, lip), M.glass("#dde8ea"), 0.002)
        return
    box(f.root, (0, dp / 2, f.h - 0.015), (w, dp, 0.03), _wood(p), 0.004)
    for sx in (-1, 1):
        box(f.root, (sx * w * 0.35, dp * 0.9, f.h - 0.07), (0.02, 0.04, 0.1), M.metal("#222222"), 0.003)


def _sticker(body, bg="#ffffff", cutout=False):
    return M.svg_texture(M.svg_doc(200, 200, body, bg), 200, 200, 0.35, cutout=cutout)


def _stickers(where=True):
    """Stickers round a mirror's glass: (x, z as fractions of the glass, size, material);
    `where` "hung": round a glass with clothes hung over its middle, along its top, down its
    right side and low down below the clothes."""
    from .papers import quorril_svg
    star = lambda col, cut=False: _sticker(f'<path d="M100,18 L122,76 L184,78 L135,116 L153,176 L100,140 L47,176 L65,116 L16,78 L78,76z" fill="{col}" stroke="#ffffff" stroke-width="8"/>', "#ffffff00", cut)
    ticket = M.svg_texture(M.svg_doc(300, 140, '<rect x="6" y="6" width="288" height="128" fill="#f6efc8" stroke="#c8b878" stroke-width="3"/>'
                                     '<rect x="6" y="6" width="70" height="128" fill="#f0c419"/><text x="41" y="86" font-family="sans-serif" font-weight="bold" font-size="34" fill="#222" text-anchor="middle">BVG</text>'
                                     '<text x="186" y="58" font-family="monospace" font-size="24" fill="#333" text-anchor="middle">EINZELFAHRT</text>'
                                     '<text x="186" y="100" font-family="monospace" font-size="22" fill="#555" text-anchor="middle">AB  14.08.</text>', "#f6efc8"), 300, 140, 0.5)
    quorril = lambda col, bg: _sticker(quorril_svg(100, 108, 72, col), bg)
    if where == "hung":
        # the stars die-cut, the glass showing round their points
        return [(-0.2, 0.935, (0.085, 0.085), quorril("#8a7bc4", "#fbf3e4")),
                (0.04, 0.955, (0.06, 0.06), star("#f0c030", True)),
                (0.3, 0.935, (0.08, 0.08), quorril("#4ab0a0", "#eaf6f3")),
                (-0.02, 0.87, (0.05, 0.05), star("#e85a8a", True)),
                (0.22, 0.855, (0.14, 0.065), ticket),
                (0.42, 0.76, (0.05, 0.05), star("#5a8ad8", True)),
                (-0.25, 0.62, (0.07, 0.07), quorril("#f0a0b0", "#fbeef2")),
                (0.3, 0.18, (0.08, 0.08), quorril("#f0c030", "#fbf6e4")),
                (0.05, 0.2, (0.055, 0.055), star("#f0c030", True))]
    return [(-0.42, 0.93, (0.09, 0.09), _sticker(quorril_svg(100, 108, 72, "#8a7bc4"), "#fbf3e4")),
            (0.38, 0.95, (0.07, 0.07), star("#f0c030")),
            (0.43, 0.86, (0.05, 0.05), star("#e85a8a")),
            (-0.4, 0.55, (0.08, 0.08), _sticker(quorril_svg(100, 108, 72, "#4ab0a0"), "#eaf6f3")),
            (0.36, 0.08, (0.14, 0.065), ticket),
            (-0.42, 0.12, (0.06, 0.06), star("#5a8ad8"))]


def mirror(f, p):
    """A mirror in a wooden frame; `stand`: a floor mirror on two feet, `stickers` round its glass."""
    w, h = f.w, f.h
    wd = _wood({"wood": p.get("wood", WALNUT)})
    box(f.root, (0, 0.02, h / 2), (w, 0.03, h), wd, 0.01)
    box(f.root, (0, 0.0, h / 2), (w - 0.06, 0.01, h - 0.06), M.metal("#dfe4e6", 0.02), 0.002, "glass")
    if p.get("stand"):
        for sx in (-1, 1):
            box(f.root, (sx * (w / 2 - 0.04), 0.1, 0.015), (0.045, 0.32, 0.03), wd, 0.006, "foot")
    if p.get("stickers"):
        gw, gh = w - 0.06, h - 0.06
        for k, (u, v, (sw, sh), mat) in enumerate(_stickers(p["stickers"])):
            plane(f.root, (u * gw, -0.0062, 0.03 + v * gh), sw, sh, mat, f"sticker{k}")


def lamp_table(f, p):
    """Bedside lamp: ceramic base, fabric shade with a warm bulb inside (on)."""
    w, h = f.w, f.h
    cyl(f.root, (0, f.dp / 2, 0), w * 0.18, h * 0.45, M.ceramic(p.get("base", "#c9b79c")), r2=w * 0.1)
    cyl(f.root, (0, f.dp / 2, h * 0.5), w * 0.5, h * 0.5, M.fabric(p.get("shade", "#efe3c8"), sheen=0.1), r2=w * 0.32, bevel=0)
    if p.get("on", True):
        sphere(f.root, (0, f.dp / 2, h * 0.65), (w * 0.15,) * 3, M.emission("#ffd9a0", 40))
        _bulb(f.root, "lamp_light", (0, f.dp / 2, h * 0.62), p.get("watts", 25), (1.0, 0.78, 0.5), 0.05)


def lamp_pendant(f, p):
    w, h = f.w, f.h
    cyl(f.root, (0, f.dp / 2, h * 0.35), 0.004, h * 0.65, M.plastic("#111111"))
    cyl(f.root, (0, f.dp / 2, 0), w * 0.5, h * 0.35, M.metal(p.get("color", "#2f4f4a"), 0.5), r2=w * 0.12)
    if p.get("on"):
        sphere(f.root, (0, f.dp / 2, h * 0.05), (w * 0.2,) * 3, M.emission("#ffd9a0", 20))


def switch(f, p):
    w, h = f.w, f.h
    box(f.root, (0, 0.005, h / 2), (w, 0.012, h), M.plastic("#f2f1ec", 0.4), 0.004)
    n = p.get("n", 1)
    for i in range(n):
        box(f.root, (-w / 2 + w * (i + 0.5) / n, -0.004, h / 2), (w / n * 0.7, 0.01, h * 0.7), M.plastic("#fafaf7", 0.3), 0.003)


def socket(f, p):
    """A wall socket (`gangs` of them side by side, each with its two pin holes; `covers`: the
    child-proof plugs in them), or with `plugs` an adapter whose leads run to the floor."""
    w, h = f.w, f.h
    box(f.root, (0, 0.005, h / 2), (w, 0.012, h), M.plastic("#f2f1ec", 0.4), 0.004)
    g = p.get("gangs", 1)
    s = min(w / g, h)
    for i in range(g):
        x = w * ((i + 0.5) / g - 0.5)
        cyl(f.root, (x, -0.002, h / 2), s * 0.32, 0.008, M.plastic("#e6e5e0"), rot=(math.pi / 2, 0, 0))
        if g > 1:
            for dx in (-1, 1):
                cyl(f.root, (x + dx * s * 0.11, -0.0105, h / 2), s * 0.035, 0.001, M.plastic("#2a2a2a"), rot=(math.pi / 2, 0, 0), bevel=0)
        if p.get("covers"):
            box(f.root, (x, -0.013, h / 2), (s * 0.34, 0.006, s * 0.16), M.plastic("#fbfaf6", 0.3), 0.002, "cover")
    n = p.get("plugs", 0)
    if n:
        # a multi-plug adapter in it, its plugs' leads hanging down the wall to the floor
        box(f.root, (0, -0.03, h / 2), (w * 1.3, 0.05, h * 0.55), M.plastic("#f4f3ee", 0.4), 0.006)
        black = M.plastic("#1e1e1e", 0.5)
        drop = f.root.matrix_world.translation.z / f.root.matrix_world.to_scale().z
        for k in range(n):
            x = w * 1.3 * ((k + 0.5) / n - 0.5)
            box(f.root, (x, -0.065, h / 2), (w * 1.3 / n * 0.6, 0.025, h * 0.4), black, 0.003)
            cyl(f.root, (x, -0.07, -drop), 0.003, drop + h * 0.3, black, n=8)


def plant(f, p):
    """A potted plant: terracotta pot and a bushy crown of leaves."""
    w, h = f.w, f.h
    r = p.get("seed", 1)
    cyl(f.root, (0, f.dp / 2, 0), w * 0.3, h * 0.3, M.ceramic(p.get("pot", "#b5603c")), r2=w * 0.36)
    import random
    rnd = random.Random(r)
    leaf, stem = M.leaf(p.get("leaf", "#3f7a32")), M.leaf(p.get("stem", "#4f6a2a"))
    base = Vector((0, f.dp / 2, h * 0.27))
    for i in range(p.get("leaves", 14)):
        a = rnd.uniform(0, 6.28)
        rr = rnd.uniform(0, w * 0.3)
        z = h * rnd.uniform(0.36, 0.88)
        tip = Vector((rr * math.cos(a), f.dp / 2 + rr * math.sin(a) * 0.5, z))
        # every leaf grows on a stalk out of the pot's soil
        v = tip - base
        cyl(f.root, base, max(w * 0.012, 0.0015), v.length, stem, n=8,
            rot=Vector((0, 0, 1)).rotation_difference(v.normalized()).to_euler(), bevel=0)
        sphere(f.root, tip, (w * 0.28, w * 0.12, h * 0.18), leaf, rot=(rnd.uniform(-1, 1), rnd.uniform(-1, 1), a))


def rug(f, p):
    pattern = p.get("pattern", "stripe")
    cloth = M.fabric(p.get("color", "#a0523a"), weave=90, pattern=pattern, col2=p.get("col2", "#e2d3b5"))
    # a striped rug is laid lengthwise across the cloth's stripes, so that its bands run across it
    across = pattern == "stripe"
    box(f.root, (0, f.dp / 2, 0.006), (f.dp, f.w, 0.012) if across else (f.w, f.dp, 0.012), cloth, 0.004,
        rot=(0, 0, math.pi / 2 if across else 0))
    if p.get("border"):
        # a woven band along each long edge, a hand's width in
        band = M.fabric(p["border"], weave=90)
        for sx in (-1, 1):
            box(f.root, (sx * (f.w / 2 - 0.07), f.dp / 2, 0.0125), (0.045, f.dp - 0.1, 0.002), band, 0.0005, "band")


def quorril_rug(f, p):
    """A round rug woven as a quorril's face: its pointed ears at the back, round eyes, pink
    cheeks and the nose in the middle, where everybody steps."""
    r = min(f.w, f.dp) / 2
    c = (0, f.dp / 2)
    weave = lambda col: M.fabric(col, weave=90)
    cyl(f.root, (*c, 0), r, 0.012, weave(p.get("color", "#8a7bc4")), n=64, name="rug")
    for sx in (-1, 1):
        ear = [(sx * r * 0.35, r * 0.75), (sx * r * 0.95, r * 1.15), (sx * r * 0.8, r * 0.45)]
        prism(f.root, [(x, c[1] + y) for x, y in ear], 0.0, 0.011, weave(p.get("color", "#8a7bc4")), "ear", bevel=0)
        inner = [(sx * r * 0.45, r * 0.72), (sx * r * 0.85, r * 1.0), (sx * r * 0.76, r * 0.55)]
        prism(f.root, [(x, c[1] + y) for x, y in inner], 0.0, 0.0125, weave("#f0a0b0"), "ear_inner", bevel=0)
        cyl(f.root, (sx * r * 0.36, c[1] + r * 0.2, 0), r * 0.2, 0.0135, weave("#f8f4ec"), n=32, name="eye", bevel=0)
        cyl(f.root, (sx * r * 0.32, c[1] + r * 0.17, 0), r * 0.09, 0.0145, weave("#2b2340"), n=24, name="pupil", bevel=0)
        cyl(f.root, (sx * r * 0.6, c[1] - r * 0.2, 0), r * 0.13, 0.0132, weave("#f0a0b0"), n=24, name="cheek", bevel=0)
    cyl(f.root, (0, c[1] - r * 0.08, 0), r * 0.1, 0.0138, weave("#e06a8a"), n=24, name="nose", bevel=0)


def slab(f, p):
    """A horizontal top (sideboard, desk, worktop) whose upper face is the support height; it
    runs from the hotspot's bottom edge dp metres away from the camera."""
    t = p.get("t", 0.03)
    box(f.root, (0, f.dp / 2, -t / 2), (f.w * p.get("grow", 1.0), f.dp, t), p["mat"], 0.004)
    if p.get("front"):
        box(f.root, (0, 0.01, -t - p["front"] / 2), (f.w * p.get("grow", 1.0), 0.02, p["front"]), p.get("front_mat", p["mat"]), 0.004)


def panel(f, p):
    """A plain slab following the hotspot (a worktop front, a board) in a given material."""
    box(f.root, (0, f.dp / 2, f.h / 2), (f.w, f.dp, f.h), p["mat"], p.get("bevel", 0.006))


BUILDERS = {k: v for k, v in globals().items() if callable(v) and getattr(v, "__module__", None) == __name__ and not k.startswith("_")}
