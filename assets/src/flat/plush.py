"""Plush toys: the round, owl-eared quorril in three sizes, a fox, a rabbit, a generic plush."""

import math

from . import materials as M
from .geom import box, cyl, sphere, torus


def quorril(f, p):
    """Round body, two owl ear tufts, big eyes with a shine, a small beak, stubby feet.
    `seam` adds the re-sewn purple stitches down the belly (`cut`: the seam cut open, a dark slit
    with stuffing at its lips), `restitched` a ring of stitches in the same purple thread round
    its right eye, sewn back on."""
    w, h, dp = f.w, f.h, f.dp
    body = M.fur(p.get("color", "#8a7bc4"))
    belly = M.fur(p.get("belly", "#efe2c8"))
    s = min(w, h * 1.05)
    bd = max(dp, s * 0.8)
    # the face and feet sit on the body's front however deep it is
    y = dp * 0.5 - bd * 0.5 + s * 0.4
    sphere(f.root, (0, dp * 0.5, h * 0.44), (s, bd, h * 0.88), body, seg=32)
    sphere(f.root, (0, y - s * 0.32, h * 0.4), (s * 0.6, s * 0.2, h * 0.55), belly)
    for sx in (-1, 1):
        sphere(f.root, (sx * s * 0.28, dp * 0.5, h * 0.9), (s * 0.18, s * 0.12, h * 0.24), body, rot=(0, sx * 0.4, 0))
        sphere(f.root, (sx * s * 0.17, y - s * 0.36, h * 0.62), (s * 0.2, s * 0.08, s * 0.2), M.ceramic("#f7f4ea"))
        sphere(f.root, (sx * s * 0.17, y - s * 0.4, h * 0.62), (s * 0.11, s * 0.05, s * 0.11), M.ceramic("#141414"))
        sphere(f.root, (sx * s * 0.15, y - s * 0.43, h * 0.645), (s * 0.03, 0.005, s * 0.03), M.emission("#ffffff", 2))
        sphere(f.root, (sx * s * 0.2, y - s * 0.3, h * 0.04), (s * 0.22, s * 0.2, h * 0.08), M.fur("#e3a24a"))
    sphere(f.root, (0, y - s * 0.42, h * 0.52), (s * 0.08, s * 0.08, s * 0.06), M.plastic("#e3a24a", 0.4))
    if p.get("restitched"):
        for k in range(10):
            a = 2 * math.pi * k / 10
            box(f.root, (-s * 0.17 + math.sin(a) * s * 0.11, y - s * 0.37, h * 0.62 + math.cos(a) * s * 0.11),
                (0.003, 0.003, s * 0.035), M.fabric("#7b2fbf"), 0.0, "stitch", rot=(0, a, 0))
    if p.get("seam") and p.get("cut"):
        sphere(f.root, (0, y - s * 0.415, h * 0.29), (s * 0.075, 0.03, h * 0.25), M.fabric("#20182a"), "slit")
        # a tuft of stuffing bulging from the lower end, cut threads at the sides
        for dx, dz, d in ((0.01, 0.21, 0.07), (-0.02, 0.25, 0.05)):
            sphere(f.root, (s * dx, y - s * 0.43, h * dz), (s * d, 0.035, s * d * 0.85), M.fur("#f3efe6"), "stuffing")
        for k in range(4):
            sx = -1 if k % 2 else 1
            box(f.root, (sx * s * 0.045, y - s * 0.425, h * (0.27 + 0.05 * k)), (s * 0.03, 0.003, 0.003),
                M.fabric("#7b2fbf"), 0.0, "stitch", rot=(0, sx * 0.5, 0))
    elif p.get("seam"):
        for k in range(9):
            box(f.root, (0, y - s * 0.42, h * (0.18 + 0.028 * k)), (s * 0.05, 0.004, 0.004), M.fabric("#7b2fbf"), 0.0, "stitch")


def fox(f, p):
    w, h, dp = f.w, f.h, f.dp
    fur = M.fur("#d9692a")
    sphere(f.root, (0, dp * 0.5, h * 0.3), (w * 0.8, dp * 0.8, h * 0.6), fur)
    sphere(f.root, (0, dp * 0.45, h * 0.72), (w * 0.55, dp * 0.55, h * 0.42), fur)
    sphere(f.root, (0, dp * 0.2, h * 0.65), (w * 0.3, dp * 0.3, h * 0.2), M.fur("#f3ede0"))
    for sx in (-1, 1):
        cyl(f.root, (sx * w * 0.18, dp * 0.45, h * 0.85), w * 0.1, h * 0.16, fur, r2=0.002)
        sphere(f.root, (sx * w * 0.1, dp * 0.22, h * 0.76), (w * 0.07,) * 3, M.ceramic("#111111"))
    sphere(f.root, (w * 0.45, dp * 0.6, h * 0.2), (w * 0.35, dp * 0.3, h * 0.25), fur, rot=(0, 0.6, 0))


def rabbit(f, p):
    w, h, dp = f.w, f.h, f.dp
    c = M.ceramic(p.get("color", "#f4f1ea"))
    sphere(f.root, (0, dp * 0.5, h * 0.3), (w * 0.85, dp * 0.8, h * 0.55), c)
    sphere(f.root, (0, dp * 0.45, h * 0.62), (w * 0.5, dp * 0.5, h * 0.3), c)
    for sx in (-1, 1):
        sphere(f.root, (sx * w * 0.12, dp * 0.5, h * 0.85), (w * 0.12, w * 0.08, h * 0.32), c, rot=(0, sx * 0.2, 0))
        sphere(f.root, (sx * w * 0.1, dp * 0.22, h * 0.65), (w * 0.05,) * 3, M.ceramic("#3a1f1f"))


def plush(f, p):
    quorril(f, dict(p, color=p.get("color", "#6fb0a0")))


BUILDERS = {"quorril": quorril, "fox": fox, "rabbit": rabbit, "plush": plush}
