"""Clothes and bags: jackets on hooks, jeans, backpacks, totes, hats, plaids, umbrellas."""

import math
import random

from mathutils import Matrix, Vector

from . import materials as M
from .geom import box, cyl, empty, lumpy, prism, rod, sphere, torus, wire


def jacket(f, p):
    """A coat hanging from its hook: body, two sleeves, collar; `puffer` gives quilted rolls."""
    w, h, dp = f.w, f.h, f.dp
    cloth = M.fabric(p.get("color", "#2c3e5a"), sheen=0.8 if p.get("puffer") else 0.4)
    if p.get("puffer"):
        n = 6
        for i in range(n):
            z = h * (i + 0.5) / n
            ww = w * (0.72 + 0.08 * math.sin(i))
            lumpy(f.root, (0, dp * 0.5, z), (ww, dp * 0.8, h / n * 1.1), cloth, amount=0.12, seed=i, subdiv=2)
    else:
        lumpy(f.root, (0, dp * 0.5, h * 0.5), (w * 0.7, dp * 0.6, h * 0.96), cloth, amount=0.08, seed=2)
    for sx in (-1, 1):
        lumpy(f.root, (sx * w * 0.38, dp * 0.45, h * 0.45), (w * 0.22, dp * 0.5, h * 0.8), cloth, amount=0.1, seed=sx + 7, subdiv=2)
    lumpy(f.root, (0, dp * 0.4, h * 0.97), (w * 0.4, dp * 0.5, h * 0.08), cloth, amount=0.1, seed=11, subdiv=2)
    if p.get("zip", True):
        box(f.root, (0, dp * 0.2, h * 0.5), (0.01, 0.01, h * 0.85), M.metal("#777777"), 0.002)


def jeans(f, p):
    """Jeans flung over something: two legs draped along the hotspot outline; `hanger` (metres of
    hook above them): hung by the waistband from a clothes hanger, back pockets towards us."""
    w, h, dp = f.w, f.h, f.dp
    denim = M.fabric(p.get("color", "#3d5a80"), weave=400, sheen=0.2)
    if p.get("hanger"):
        _hung_jeans(f, denim, p["hanger"])
        return
    # seat and waistband over the top, two flat legs hanging down the front, seams and a pocket
    lumpy(f.root, (0, dp * 0.5, h * 0.84), (w * 0.95, dp, h * 0.3), denim, amount=0.12, seed=3)
    for k, (x, ww, hh, tilt) in enumerate(((-w * 0.22, w * 0.46, h * 0.78, 0.06), (w * 0.24, w * 0.42, h * 0.62, -0.1))):
        lumpy(f.root, (x, dp * 0.12, h * 0.84 - hh / 2), (ww, min(dp * 0.25, 0.05), hh), denim, amount=0.1, seed=4 + k, subdiv=2).rotation_euler = (0, tilt, 0)
        box(f.root, (x, dp * 0.12 - 0.03, h * 0.84 - hh / 2), (0.006, 0.004, hh * 0.9), M.fabric("#c89a4a"), 0.0, "seam")
    box(f.root, (0, -0.01, h * 0.96), (w * 0.9, 0.02, h * 0.06), M.fabric("#34507a"), 0.004, "waistband")
    box(f.root, (w * 0.2, -0.012, h * 0.96), (0.03, 0.03, h * 0.06), M.plastic("#3a2a1a", 0.4), 0.004, "belt_loop")
    box(f.root, (-w * 0.2, -0.004, h * 0.75), (w * 0.25, 0.01, h * 0.14), M.fabric("#34507a"), 0.006, "pocket")


def _hung_jeans(f, denim, hook):
    w, h, dp = f.w, f.h, f.dp
    dark = M.fabric("#34507a")
    lumpy(f.root, (0, dp * 0.5, h * 0.87), (w * 0.96, dp * 0.8, h * 0.24), denim, amount=0.06, seed=5)
    for k, sx in enumerate((-1, 1)):
        leg = lumpy(f.root, (sx * w * 0.235, dp * 0.5, h * 0.4), (w * 0.47, dp * 0.6, h * 0.8), denim, amount=0.07, seed=6 + k, subdiv=2)
        leg.rotation_euler = (0, sx * 0.015, 0)
        box(f.root, (sx * w * 0.235, dp * 0.18, h * 0.4), (0.005, 0.004, h * 0.74), M.fabric("#c89a4a"), 0.0, "seam")
        box(f.root, (sx * w * 0.22, dp * 0.08, h * 0.8), (w * 0.3, 0.01, h * 0.1), dark, 0.006, "pocket")
    box(f.root, (0, dp * 0.12, h * 0.975), (w, 0.02, h * 0.05), dark, 0.004, "waistband")
    for sx in (-0.3, 0, 0.3):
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


def backpack(f, p):
    w, h, dp = f.w, f.h, f.dp
    c = M.fabric(p.get("color", "#c8553d"), weave=300)
    lumpy(f.root, (0, dp * 0.5, h * 0.45), (w * 0.9, dp, h * 0.88), c, amount=0.08, seed=1)
    lumpy(f.root, (0, dp * 0.05, h * 0.3), (w * 0.7, dp * 0.35, h * 0.4), c, amount=0.1, seed=2, subdiv=2)
    torus(f.root, (0, dp * 0.5, h * 0.92), w * 0.12, 0.01, M.fabric("#222222"), rot=(math.pi / 2, 0, math.pi / 2))
    if p.get("lock", False):
        box(f.root, (w * 0.15, -0.02, h * 0.58), (0.05, 0.02, 0.035), M.metal("#b89a3a", 0.3), 0.004)
        for k in range(3):
            cyl(f.root, (w * 0.15 - 0.015 + k * 0.015, -0.032, h * 0.58), 0.006, 0.01, M.metal("#444444"), rot=(math.pi / 2, 0, 0))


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
    # the swimsuit spilt out onto the floor beside it, lying flat: the body with its high-cut
    # leg openings, thin straps looping from the shoulders, white piping round the neckline
    suit = M.fabric(p.get("swimsuit", "#e0457a"), weave=500, sheen=0.9)
    half = [(0.0, 0.15), (0.05, 0.19), (0.074, 0.16), (0.07, 0.12), (0.062, 0.08), (0.074, 0.045), (0.06, 0.02),
            (0.036, -0.004), (0.018, -0.02)]
    outline = half + [(-x, y) for x, y in reversed(half)][:-1]
    a, c0 = -1.25, (w * 0.02, -dp * 0.28)
    lay = lambda pts: [(c0[0] + x * math.cos(a) - y * math.sin(a), c0[1] + x * math.sin(a) + y * math.cos(a)) for x, y in pts]
    prism(f.root, lay(outline), 0.0, 0.008, suit, "swimsuit", bevel=0.003)
    for sx in (-1, 1):
        wire(f.root, [(x, y, 0.009) for x, y in lay([(sx * 0.05, 0.19), (sx * 0.046, 0.25), (sx * 0.02, 0.27), (-sx * 0.01, 0.21)])], 0.003, suit, "strap")
    wire(f.root, [(x, y, 0.009) for x, y in lay([(0.05, 0.19), (0.0, 0.15), (-0.05, 0.19)])], 0.0025, M.fabric("#f6f2ea", weave=500), "piping")


def bag(f, p):
    """Tote or shopping bag hanging by its handles."""
    w, h, dp = f.w, f.h, f.dp
    c = M.fabric(p.get("color", "#e3d7bd"), pattern=p.get("pattern"), col2=p.get("col2"))
    lumpy(f.root, (0, dp * 0.5, h * 0.4), (w, dp * 0.6, h * 0.78), c, amount=0.08, seed=p.get("seed", 1))
    torus(f.root, (0, dp * 0.5, h * 0.8), w * 0.3, 0.012, c, rot=(math.pi / 2, 0, 0), scale=(1, 1.3, 1))
    if p.get("papers"):
        box(f.root, (w * 0.1, dp * 0.5, h * 0.78), (w * 0.6, 0.01, h * 0.12), M.paint("#f6f3ea", 0.7), 0.002)


def bags(f, p):
    n = p.get("n", 2)
    cols = p.get("colors", ["#d9cba8", "#3b7a4a", "#e8e2d6"])
    for i in range(n):
        x = -f.w / 2 + f.w * (i + 0.5) / n
        lumpy(f.root, (x, f.dp * (0.3 + 0.3 * i), f.h * 0.42), (f.w / n * 1.05, f.dp * 0.4, f.h * 0.8), M.fabric(cols[i % len(cols)]), amount=0.1, seed=i + 20)


def crossbody(f, p):
    w, h, dp = f.w, f.h, f.dp
    leather = M.plastic(p.get("color", "#6b3a24"), 0.5)
    box(f.root, (0, dp * 0.5, h * 0.18), (w, min(dp, 0.06), h * 0.34), leather, 0.015)
    box(f.root, (0, dp * 0.3, h * 0.65), (0.012, 0.006, h * 0.7), leather, 0.002)


def hat_shelf(f, p):
    """A hat shelf with caps, a beanie and a folded scarf."""
    w, h, dp = f.w, f.h, f.dp
    box(f.root, (0, dp / 2, h * 0.1), (w, dp, 0.03), M.wood("#8a5f3a", "#b58a5c"), 0.005)
    cols = ["#b23a2a", "#2c3e5a", "#d9b44a", "#6d7b5a", "#e8e2d6"]
    rnd = random.Random(8)
    n = max(3, int(w / 0.2))
    for i in range(n):
        x = -w / 2 + w * (i + 0.5) / n
        c = M.fabric(cols[i % len(cols)])
        if i % 2:
            sphere(f.root, (x, dp / 2, h * 0.1 + 0.06), (w / n * 0.8, dp * 0.6, 0.14), c)
        else:
            lumpy(f.root, (x, dp / 2, h * 0.1 + 0.05), (w / n * 0.85, dp * 0.7, 0.09), c, amount=0.15, seed=i)
    for sx in (-1, 1):
        box(f.root, (sx * w * 0.4, dp * 0.9, h * 0.0), (0.02, 0.04, 0.12), M.metal("#222222"), 0.003)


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


def umbrella(f, p):
    w, h = f.w, f.h
    c = M.fabric(p.get("color", "#1d2a44"), sheen=0.3)
    cyl(f.root, (0, f.dp / 2, h * 0.05), w * 0.35, h * 0.85, c, r2=w * 0.08, bevel=0)
    cyl(f.root, (0, f.dp / 2, 0), 0.006, h * 0.06, M.metal("#999999"))
    torus(f.root, (w * 0.18, f.dp / 2, h * 0.93), w * 0.18, 0.012, M.wood("#4a2e1c", "#6e4a30"), rot=(math.pi / 2, 0, 0))


def towel_roll(f, p):
    """Folded tea towels in a stack."""
    n = p.get("n", 3)
    cols = p.get("colors", ["#f0ece0", "#b8322a", "#3a5f8a"])
    for i in range(n):
        z = f.h * (i + 0.5) / n
        lumpy(f.root, (0, f.dp / 2, z), (f.w * (0.95 - 0.04 * i), f.dp, f.h / n * 0.9), M.fabric(cols[i % len(cols)], pattern="check" if i == 1 else "stripe", col2="#f4f0e6"), amount=0.08, seed=i + 30, subdiv=2)


BUILDERS = {k: v for k, v in globals().items() if callable(v) and getattr(v, "__module__", None) == __name__ and not k.startswith("_")}
