"""Kitchenware and small household things: mugs, jars, bottles, appliances, the sink and hob."""

import math
import random

from . import materials as M
from .geom import box, cyl, lumpy, plane, sphere, torus


def mug(f, p):
    w, h = f.w, f.h
    r = w * 0.42
    c = M.ceramic(p.get("color", "#d9d2c3"))
    cyl(f.root, (-w * 0.08, f.dp / 2, 0), r, h * 0.95, c)
    cyl(f.root, (-w * 0.08, f.dp / 2, h * 0.8), r * 0.88, h * 0.16, M.plastic(p.get("tea", "#6b3f1d"), 0.1), bevel=0)
    torus(f.root, (-w * 0.08 + r, f.dp / 2, h * 0.5), h * 0.22, h * 0.05, c, rot=(math.pi / 2, 0, 0))


def jar(f, p):
    w, h = f.w, f.h
    r = w * 0.45
    cyl(f.root, (0, f.dp / 2, 0), r, h * 0.82, M.glass("#f4e2b0") if p.get("clear") else M.ceramic(p.get("color", "#e0b54a")))
    cyl(f.root, (0, f.dp / 2, h * 0.82), r * 1.02, h * 0.18, M.metal(p.get("lid", "#c23b2b"), 0.4))
    if p.get("label"):
        cyl(f.root, (0, f.dp / 2, h * 0.25), r * 1.01, h * 0.35, M.paint(p["label"], 0.6), bevel=0)


def bottle(f, p):
    w, h = f.w, f.h
    r = w * 0.42
    mat = M.plastic(p.get("color", "#2d5a2d"), 0.1)
    cyl(f.root, (0, f.dp / 2, 0), r, h * 0.62, mat)
    cyl(f.root, (0, f.dp / 2, h * 0.62), r, h * 0.2, mat, r2=r * 0.35)
    cyl(f.root, (0, f.dp / 2, h * 0.82), r * 0.35, h * 0.18, mat)
    if p.get("label"):
        cyl(f.root, (0, f.dp / 2, h * 0.2), r * 1.01, h * 0.25, M.paint(p["label"], 0.6), bevel=0)


def bottles(f, p):
    rnd = random.Random(p.get("seed", 3))
    n = p.get("n", 3)
    cols = p.get("colors", ["#2d5a2d", "#8a3a1a", "#e0d6a0", "#3a2a1a"])
    for i in range(n):
        x = -f.w / 2 + f.w * (i + 0.5) / n
        hh = f.h * rnd.uniform(0.75, 1.0)
        r = f.w / n * 0.4
        mat = M.plastic(cols[i % len(cols)], 0.1)
        # body, shoulder, neck and cap
        cyl(f.root, (x, f.dp / 2, 0), r, hh * 0.62, mat)
        cyl(f.root, (x, f.dp / 2, hh * 0.62), r, hh * 0.1, mat, r2=r * 0.38)
        cyl(f.root, (x, f.dp / 2, hh * 0.72), r * 0.36, hh * 0.22, mat)
        cyl(f.root, (x, f.dp / 2, hh * 0.94), r * 0.42, hh * 0.06, M.plastic(p.get("cap", "#d8d4cc"), 0.4))


def tin(f, p):
    w, h = f.w, f.h
    if p.get("round", True):
        r = min(w, f.dp) * 0.48
        cyl(f.root, (0, f.dp / 2, 0), r, h * 0.9, M.metal(p.get("color", "#2f5d8a"), 0.35))
        if p.get("open"):
            # the lid left off: the dark leaves show at the rim
            cyl(f.root, (0, f.dp / 2, h * 0.84), r * 0.95, h * 0.06, M.plastic("#2a1a10", 0.9), bevel=0)
        else:
            cyl(f.root, (0, f.dp / 2, h * 0.9), r * 1.02, h * 0.1, M.metal("#c8c8c8", 0.25))
        if p.get("band"):
            cyl(f.root, (0, f.dp / 2, h * 0.3), r * 1.01, h * 0.3, M.paint(p["band"], 0.5), bevel=0)
    else:
        box(f.root, (0, f.dp / 2, h * 0.45), (w, f.dp, h * 0.9), M.metal(p.get("color", "#b33a3a"), 0.35), 0.01)
        box(f.root, (0, f.dp / 2, h * 0.93), (w * 1.01, f.dp * 1.01, h * 0.14), M.metal(p.get("lid", "#d8c07a"), 0.3), 0.01)


def appliance(f, p):
    """Toaster, coffee machine, kettle body: a rounded housing with a few details."""
    w, h, dp = f.w, f.h, f.dp
    kind = p.get("kind", "toaster")
    shell = M.plastic(p.get("color", "#d8d6d0"), 0.25) if not p.get("steel") else M.metal("#c4c4c4", 0.25)
    if kind == "kettle":
        r = min(w, dp) * 0.42
        cyl(f.root, (-w * 0.1, dp / 2, 0), r, h * 0.8, shell, r2=r * 0.75, bevel=0.01)
        cyl(f.root, (-w * 0.1, dp / 2, h * 0.8), r * 0.5, h * 0.06, M.plastic("#222222"))
        torus(f.root, (-w * 0.1 + r * 0.85, dp / 2, h * 0.5), h * 0.25, h * 0.05, M.plastic("#222222"), rot=(math.pi / 2, 0, 0), scale=(0.7, 1, 1))
        cyl(f.root, (-w * 0.1, dp / 2, -0.0), r * 1.05, 0.02, M.plastic("#1a1a1a"))
        return
    if kind == "toaster":
        box(f.root, (0, dp / 2, h * 0.45), (w, dp, h * 0.9), shell, 0.03)
        for dx in (-0.25, 0.25):
            box(f.root, (w * dx, dp / 2, h * 0.9), (w * 0.35, dp * 0.25, 0.02), M.plastic("#111111"), 0.003)
        box(f.root, (w * 0.38, -0.005, h * 0.55), (0.02, 0.03, 0.05), M.plastic("#222222"), 0.005)
        return
    # coffee machines: housing, drip area, top
    box(f.root, (0, dp * 0.55, h / 2), (w, dp * 0.9, h), shell, 0.015)
    box(f.root, (0, dp * 0.12, h * 0.04), (w * 0.8, dp * 0.3, h * 0.08), M.plastic("#222222"), 0.005)
    if kind == "filter":
        cyl(f.root, (0, dp * 0.2, h * 0.08), w * 0.36, h * 0.35, M.glass("#3a2414"), r2=w * 0.3)
        box(f.root, (0, dp * 0.2, h * 0.85), (w * 0.95, dp * 0.45, h * 0.3), shell, 0.01)
    else:
        box(f.root, (0, -0.005, h * 0.7), (w * 0.5, 0.01, h * 0.12), M.plastic("#333333", 0.2), 0.004)
        cyl(f.root, (0, dp * 0.25, h * 0.12), w * 0.18, h * 0.2, M.ceramic("#ffffff"))


def kettle(f, p):
    appliance(f, dict(p, kind="kettle", steel=True))


def toaster(f, p):
    appliance(f, dict(p, kind="toaster"))


def sink(f, p):
    """Steel basin set into the worktop, with the mixer tap behind it."""
    # the frame's foot lies 2 cm under the worktop: the rim rests on the top, the basin sinks in
    w, dp = f.w, f.dp
    steel = M.metal("#c9c9c9", 0.2)
    box(f.root, (0, 0.04 + dp * 0.45, 0.025), (w, dp * 0.9, 0.01), steel, 0.004)
    box(f.root, (0, 0.04 + dp * 0.42, 0.018), (w * 0.8, dp * 0.62, 0.008), M.metal("#7e7e7e", 0.35), 0.003)
    cyl(f.root, (0, 0.04 + dp * 0.84, 0.02), 0.025, 0.3, steel)
    cyl(f.root, (0, 0.04 + dp * 0.84, 0.3), 0.018, 0.2, steel, rot=(math.pi / 2 + 0.3, 0, 0))


def hob(f, p):
    """Glass-ceramic hob set into the worktop, and behind it the cooker's steel backguard with
    its four knobs, standing as tall as the frame."""
    w, h, dp = f.w, f.h, f.dp
    top = 0.012
    box(f.root, (0, dp * 0.45, top / 2), (w, dp * 0.9, top), M.plastic("#0c0c0e", 0.05), 0.004)
    for dx, dy, r in ((-0.25, 0.25, 0.09), (0.25, 0.25, 0.07), (-0.25, 0.65, 0.07), (0.25, 0.65, 0.09)):
        torus(f.root, (w * dx, dp * dy, top), r, 0.002, M.paint("#6a6a6a", 0.5))
    guard = dp * 0.9 + 0.01
    box(f.root, (0, guard + 0.01, h / 2), (w, 0.02, h), M.metal("#b4b4b2", 0.35), 0.004, "backguard")
    box(f.root, (0, guard - 0.001, h * 0.16), (w, 0.004, h * 0.06), M.plastic("#1a1a1c", 0.2), 0.001)
    for k in range(4):
        cyl(f.root, (-w * 0.36 + k * w * 0.24, guard - 0.004, h * 0.5), min(0.022, h * 0.1), 0.02, M.plastic("#1c1c1e", 0.3), rot=(math.pi / 2, 0, 0))


def microwave(f, p):
    """Microwave oven: white body, smoked glass door on the left, the dial panel on the right."""
    w, h, dp = f.w, f.h, f.dp
    box(f.root, (0, dp / 2, h / 2), (w, dp, h), M.plastic(p.get("color", "#e9e7e1"), 0.35), 0.012)
    box(f.root, (-w * 0.14, -0.004, h * 0.5), (w * 0.62, 0.01, h * 0.72), M.plastic("#1b1d20", 0.08), 0.008, "glass")
    for k in range(2):
        cyl(f.root, (w * 0.34, -0.006, h * (0.66 - 0.3 * k)), 0.018, 0.012, M.plastic("#b9b6ae", 0.3), rot=(math.pi / 2, 0, 0))


def oven(f, p):
    w, h, dp = f.w, f.h, f.dp
    box(f.root, (0, dp / 2, h / 2), (w, dp, h), M.metal("#bdbdbd", 0.3), 0.006)
    box(f.root, (0, -0.012, h * 0.42), (w * 0.85, 0.01, h * 0.55), M.plastic("#111114", 0.05), 0.01, "glass")
    cyl(f.root, (-w * 0.35, -0.04, h * 0.78), 0.012, w * 0.7, M.metal("#dcdcdc", 0.15), rot=(0, math.pi / 2, 0))
    box(f.root, (0, -0.01, h * 0.93), (w, 0.01, h * 0.12), M.plastic("#222222", 0.3), 0.004)
    for k in range(4):
        cyl(f.root, (-w * 0.4 + k * w * 0.1, -0.02, h * 0.93), 0.015, 0.02, M.metal("#888888"), rot=(math.pi / 2, 0, 0))


def oven_clock(f, p):
    # blinking 00:00 since the power cut
    box(f.root, (0, 0, f.h / 2), (f.w, 0.012, f.h), M.plastic("#0b0b0b", 0.1), 0.003)
    plane(f.root, (0, -0.007, f.h / 2), f.w * 0.5, f.h * 0.6, M.svg_texture(M.svg_doc(200, 60, '<text x="100" y="48" font-family="monospace" font-size="48" fill="#3fd0ff" text-anchor="middle">00:00</text>', "#000000"), 200, 60, 0.3, 4))


def pot(f, p):
    w, h = f.w, f.h
    r = min(w * 0.4, f.dp * 0.5)
    steel = M.metal(p.get("color", "#b7b7b7"), 0.25)
    cyl(f.root, (0, f.dp / 2, 0), r, h * 0.7, steel)
    cyl(f.root, (0, f.dp / 2, h * 0.7), r * 1.03, h * 0.06, steel)
    sphere(f.root, (0, f.dp / 2, h * 0.8), (0.04, 0.04, 0.03), M.plastic("#111111"))
    for sx in (-1, 1):
        box(f.root, (sx * r * 1.08, f.dp / 2, h * 0.6), (0.05, 0.02, 0.02), M.plastic("#111111"), 0.006)


def bowl(f, p):
    w, h = f.w, f.h
    cyl(f.root, (0, f.dp / 2, 0), w * 0.3, h, M.ceramic(p.get("color", "#f0ede4")), r2=w * 0.49, bevel=0.004)
    if p.get("fill"):
        rnd = random.Random(5)
        for i in range(p.get("n", 4)):
            sphere(f.root, (rnd.uniform(-w * 0.25, w * 0.25), f.dp / 2 + rnd.uniform(-0.02, 0.02), h * 0.9),
                   (w * 0.22,) * 3, M.plastic(p["fill"][i % len(p["fill"])], 0.4))


def fruit(f, p):
    """A shallow bowl heaped with apples, two bananas lying across the top."""
    w, h, dp = f.w, f.h, f.dp
    rnd = random.Random(p.get("seed", 2))
    bh = h * 0.3
    cyl(f.root, (0, dp / 2, 0), w * 0.3, bh, M.ceramic(p.get("color", "#e8e2d6")), r2=w * 0.48, bevel=0.004)
    apple = [M.plastic(c, 0.35) for c in p.get("apples", ("#b8302a", "#c8482a", "#8aa83a"))]
    s = w * 0.3
    for i, (x, y, z) in enumerate(((-0.22, 0.0, 0.55), (0.2, 0.05, 0.55), (0.0, -0.1, 0.6), (-0.05, 0.12, 0.95))):
        sphere(f.root, (w * x, dp / 2 + w * y, bh * z + s * 0.3), (s, s, s * 0.92), apple[i % len(apple)], "apple")
    # the bananas: a curved row of short segments, yellow going freckled
    skin = M.plastic("#e6c23a", 0.45)
    for y0, lift in ((-0.08, 0.0), (0.06, 0.04)):
        for j in range(7):
            t = j / 6 - 0.5
            x = w * 0.62 * t
            z = bh + s * 0.95 + w * 0.18 * (0.25 - t * t) + h * lift
            sphere(f.root, (x, dp / 2 + w * y0, z), (w * 0.14, w * 0.1, w * 0.09), skin, "banana", rot=(0, -2.2 * t, 0))
        for j in range(5):
            sphere(f.root, (w * rnd.uniform(-0.25, 0.25), dp / 2 + w * y0 - w * 0.05, bh + s * 0.95 + w * 0.05 + h * lift),
                   (w * 0.02,) * 3, M.plastic("#5a3a1a", 0.5), "freckle")


def spices(f, p):
    """Little glass spice jars in a row, each showing its colour through the glass, a white label
    and a screw lid (`fills`: one colour a jar)."""
    fills = p.get("fills", ("#6a7a4a", "#5a4030", "#7a8a3a"))
    w, h, dp = f.w, f.h, f.dp
    pitch = w / len(fills)
    r = min(pitch * 0.4, dp * 0.45)
    for i, col in enumerate(fills):
        x = -w / 2 + pitch * (i + 0.5)
        cyl(f.root, (x, dp / 2, 0), r, h * 0.8, M.plastic(col, 0.9), name="spice")
        cyl(f.root, (x, dp / 2, 0), r * 1.04, h * 0.8, M.glass(), name="jar")
        cyl(f.root, (x, dp / 2, h * 0.25), r * 1.06, h * 0.3, M.paint("#f4f0e6", 0.6), bevel=0, name="label")
        cyl(f.root, (x, dp / 2, h * 0.8), r * 1.05, h * 0.2, M.metal(p.get("lid", "#b8b8b8"), 0.3), name="lid")


def nuts(f, p):
    """A shallow bowl of walnuts, the nutcracker lying across them."""
    w, h, dp = f.w, f.h, f.dp
    bh = h * 0.45
    cyl(f.root, (0, dp / 2, 0), w * 0.32, bh, M.ceramic(p.get("color", "#e0a040")), r2=w * 0.48, bevel=0.004)
    rnd = random.Random(9)
    shell = [M.plastic(c, 0.8) for c in ("#9a6a3a", "#8a5a2e", "#a87a48")]
    for i in range(9):
        s = w * rnd.uniform(0.17, 0.21)
        lumpy(f.root, (rnd.uniform(-w * 0.28, w * 0.28), dp / 2 + rnd.uniform(-w * 0.15, w * 0.15), bh * 0.85 + s * 0.4 + (s * 0.5 if i > 5 else 0)),
              (s, s * 0.9, s * 0.85), shell[i % 3], "walnut", amount=0.2, seed=i, subdiv=2)
    steel = M.metal("#b8b8bc", 0.3)
    for k in (-1, 1):
        box(f.root, (0, dp / 2 + k * 0.006, bh + w * 0.22), (w * 0.8, 0.008, 0.006), steel, 0.002, "cracker", rot=(0, 0.15, k * 0.08))


def fridge(f, p):
    """A fridge-freezer standing open on the floor, as wide and deep as its frame and `height`
    tall: a white shell round a pale liner, the fridge above a floor at height `floor` with a lamp
    under its roof, two closed freezer drawers below. Its shelves, its door and what stands in
    them are things of their own."""
    w, dp = f.w, f.dp
    z0 = -f.root.matrix_world.translation.z      # the room's floor, in the frame's terms
    top, floor = z0 + p.get("height", 2.0), z0 + p["floor"]
    t = 0.045
    shell, liner = M.plastic("#f1f1ee", 0.3), M.plastic("#f4f7f7", 0.5)
    for sx in (-1, 1):
        box(f.root, (sx * (w - t) / 2, dp / 2, (z0 + top) / 2), (t, dp, top - z0), shell, 0.008)
        # the liner's ribs the shelves rest on
        for k in range(6):
            box(f.root, (sx * (w / 2 - t - 0.006), dp / 2, floor + 0.12 + k * 0.11), (0.012, dp * 0.9, 0.008), liner, 0.003)
    box(f.root, (0, dp / 2, top - t / 2), (w - 2 * t, dp, t), shell, 0.008)
    box(f.root, (0, dp - 0.02, (floor + top) / 2), (w - 2 * t, 0.04, top - floor), liner, 0)
    box(f.root, (0, dp / 2, floor - 0.03), (w - 2 * t, dp, 0.06), liner, 0.004)
    # the freezer: two drawer fronts over a plinth
    fz = floor - 0.06
    plinth = 0.08
    hd = (fz - z0 - plinth) / 2
    for k in range(2):
        zc = z0 + plinth + hd * (k + 0.5)
        box(f.root, (0, 0.01, zc), (w - 0.006, 0.05, hd - 0.008), shell, 0.01)
        box(f.root, (0, -0.02, zc + hd * 0.36), (w * 0.6, 0.02, 0.02), M.metal("#c8c8c8", 0.25), 0.005)
    box(f.root, (0, 0.05, z0 + plinth / 2), (w - 0.04, 0.02, plinth), M.plastic("#3a3a3a", 0.5), 0.003)
    box(f.root, (0, 0.01, fz + 0.03), (w - 2 * t, 0.05, 0.06), shell, 0.006)
    # the lamp under the roof, lit while the door stands open
    box(f.root, (0, dp * 0.35, top - t - 0.012), (0.16, 0.05, 0.02), M.emission("#f2f6ff", 6), 0.004)
    import bpy
    lamp = bpy.data.lights.new("fridge_lamp", "AREA")
    lamp.size, lamp.energy, lamp.color = 0.2, p.get("lamp", 4), (0.95, 0.97, 1.0)
    ob = bpy.data.objects.new("fridge_lamp", lamp)
    bpy.context.scene.collection.objects.link(ob)
    ob.parent = f.root
    ob.location = (0, dp * 0.45, top - t - 0.03)


def utensils(f, p):
    w, h = f.w, f.h
    cyl(f.root, (0, f.dp / 2, 0), w * 0.38, h * 0.5, M.ceramic(p.get("color", "#3c6e7a")))
    rnd = random.Random(4)
    for i in range(6):
        a = rnd.uniform(-0.25, 0.25)
        box(f.root, (rnd.uniform(-w * 0.2, w * 0.2), f.dp / 2, h * 0.7), (0.02, 0.01, h * 0.7),
            M.wood("#8a5f3a", "#b58a5c") if i % 2 else M.metal("#aaaaaa"), 0.003, rot=(0, a, 0))


def knife_block(f, p):
    w, h = f.w, f.h
    box(f.root, (0, f.dp / 2, h * 0.4), (w * 0.8, f.dp, h * 0.8), M.wood("#4a2e1c", "#6e4a30"), 0.01, rot=(-0.2, 0, 0))
    for i in range(4):
        box(f.root, (-w * 0.3 + i * w * 0.2, f.dp * 0.4, h * 0.88), (0.02, 0.03, h * 0.2), M.plastic("#111111"), 0.005)


def plate(f, p):
    """A plate propped upright on a shelf: a cobalt ground and rings of peacock eyes (green
    hearts in blue and white rings), as the Bolesławiec potters stamp them."""
    r = min(f.w, f.h) / 2
    a = math.pi / 2 - 0.1
    tilt = (a, 0, 0)
    cyl(f.root, (0, f.dp / 2, r), r, 0.015, M.ceramic(p.get("color", "#1f3f8a")), rot=tilt, n=48)
    # a point on the plate's face at radius rr, angle t (the face leans back a little)
    up = (0, math.cos(a), math.sin(a))
    at = lambda rr, t, lift: (rr * math.cos(t), f.dp / 2 - 0.01 + rr * math.sin(t) * up[1] - lift * math.sin(a), r + rr * math.sin(t) * up[2] + lift * math.cos(a))
    white, blue, green = M.ceramic("#f2efe8"), M.ceramic("#2a4fa0"), M.ceramic("#4a8a3a")
    for rr, n, size in ((r * 0.78, 14, r * 0.12), (r * 0.42, 8, r * 0.1)):
        for k in range(n):
            t = 2 * math.pi * k / n
            for scale, mat, lift in ((1.0, white, 0.0), (0.7, blue, 0.001), (0.35, green, 0.002)):
                cyl(f.root, at(rr, t, lift), size * scale, 0.013, mat, rot=tilt, n=16, bevel=0)
    for scale, mat, lift in ((0.18, white, 0.0), (0.1, blue, 0.001)):
        cyl(f.root, at(0, 0, lift), r * scale, 0.013, mat, rot=tilt, n=24, bevel=0)


def rooster(f, p):
    """Ceramic rooster jug: body, tail, comb."""
    w, h = f.w, f.h
    c = M.ceramic(p.get("color", "#f0e9d8"))
    sphere(f.root, (0, f.dp / 2, h * 0.35), (w * 0.5, f.dp * 0.6, h * 0.6), c)
    sphere(f.root, (w * 0.22, f.dp / 2, h * 0.72), (w * 0.22, w * 0.22, h * 0.28), c)
    sphere(f.root, (w * 0.25, f.dp / 2, h * 0.92), (w * 0.12, 0.02, h * 0.14), M.ceramic("#c62a2a"))
    sphere(f.root, (-w * 0.3, f.dp / 2, h * 0.6), (w * 0.3, 0.04, h * 0.6), M.ceramic("#2d5a8a"), rot=(0, 0.5, 0))
    cyl(f.root, (0, f.dp / 2, 0), w * 0.25, h * 0.08, M.ceramic("#2d5a8a"))


def jug(f, p):
    w, h = f.w, f.h
    r = min(w, f.dp) * 0.45
    cyl(f.root, (0, f.dp / 2, 0), r, h, M.glass("#dfeeee"), r2=r * 0.85)
    cyl(f.root, (0, f.dp / 2, 0), r * 0.9, h * 0.5, M.plastic("#e8f2f4", 0.05), r2=r * 0.85)
    box(f.root, (r, f.dp / 2, h * 0.55), (0.02, 0.02, h * 0.6), M.plastic("#dfeeee", 0.05), 0.005)


BUILDERS = {k: v for k, v in globals().items() if callable(v) and getattr(v, "__module__", None) == __name__ and not k.startswith("_")}
