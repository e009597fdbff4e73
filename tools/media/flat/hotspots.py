"""Hotspot tool, run inside Blender: blender -b -P tools/media/flat/hotspots.py -- [SCENE ...]

For every scene it renders the object-index pass through the scene's camera (each hotspot's
objects carry the hotspot's number), then
  - for a plain hotspot, writes a simple outline (convex hull, thinned) in percent;
  - for a fixed shape, measures the fit: the share of the object's visible pixels inside the
    shape (must be ≥ 0.8) and the share of the shape the object covers (must be ≥ 0.4).
Results go to tools/media/flat/fit.json (fixed shapes) and tools/media/flat/outlines.json (plain
outlines); apply_outlines.py writes the outlines into the scene sources.
"""

import json
import os
import sys

import bpy
import numpy as np

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "assets", "src"))

from flat import scene as S  # noqa: E402
from flat.cameras import CAMERAS  # noqa: E402

W, H = 384, 512
OUT = os.path.dirname(os.path.abspath(__file__))
INSIDE_MIN, COVER_MIN = 0.8, 0.4


def mask_for(scene_id):
    S.build(scene_id)
    sc = bpy.context.scene
    S.render_settings(1, (W, H), 6)
    sc.view_layers[0].use_pass_object_index = True
    sc.cycles.filter_width = 0.01
    sc.cycles.max_bounces = 0
    sc.use_nodes = True
    nt = sc.node_tree
    for n in list(nt.nodes):
        nt.nodes.remove(n)
    rl = nt.nodes.new("CompositorNodeRLayers")
    comp = nt.nodes.new("CompositorNodeComposite")
    nt.links.new(rl.outputs["IndexOB"], comp.inputs["Image"])
    sc.render.image_settings.file_format = "OPEN_EXR"
    sc.render.image_settings.color_depth = "32"
    sc.render.image_settings.color_mode = "RGB"
    sc.view_settings.view_transform = "Standard"
    sc.view_settings.look = "None"
    sc.view_settings.exposure = 0
    path = f"/tmp/flat-mask-{scene_id}.exr"
    sc.render.filepath = path
    bpy.ops.render.render(write_still=True)
    img = bpy.data.images.load(path)
    w, h = img.size
    px = np.empty(w * h * 4, dtype=np.float32)
    img.pixels.foreach_get(px)
    idx = np.rint(px.reshape(h, w, 4)[::-1, :, 0]).astype(int)
    return idx


def poly_mask(poly, w, h):
    """Pixels whose centres lie inside the polygon (percent coordinates), even-odd rule."""
    ys, xs = np.mgrid[0:h, 0:w]
    px = (xs + 0.5) / w * 100
    py = (ys + 0.5) / h * 100
    inside = np.zeros((h, w), dtype=bool)
    n = len(poly)
    for i in range(n):
        (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % n]
        cond = (y0 > py) != (y1 > py)
        with np.errstate(divide="ignore", invalid="ignore"):
            xi = x0 + (py - y0) * (x1 - x0) / (y1 - y0)
        inside ^= cond & (px < xi)
    return inside


def hull(points):
    pts = sorted(set(points))
    if len(pts) < 3:
        return pts
    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lo, hi = [], []
    for p in pts:
        while len(lo) >= 2 and cross(lo[-2], lo[-1], p) <= 0:
            lo.pop()
        lo.append(p)
    for p in reversed(pts):
        while len(hi) >= 2 and cross(hi[-2], hi[-1], p) <= 0:
            hi.pop()
        hi.append(p)
    return lo[:-1] + hi[:-1]


def thin(poly, tol=0.25, most=12):
    """Drop hull points that bend the outline by less than `tol` percent, keep at most `most`
    (a long thin thing keeps its width: the tolerance is small)."""
    pts = list(poly)
    def dev(i):
        a, b, c = pts[i - 1], pts[i], pts[(i + 1) % len(pts)]
        ax, ay, cx, cy = a[0], a[1], c[0], c[1]
        L = max(((cx - ax) ** 2 + (cy - ay) ** 2) ** 0.5, 1e-9)
        return abs((cx - ax) * (ay - b[1]) - (ax - b[0]) * (cy - ay)) / L
    while len(pts) > 3:
        d = [dev(i) for i in range(len(pts))]
        i = int(np.argmin(d))
        if d[i] >= tol and len(pts) <= most:
            break
        pts.pop(i)
    return pts


def outline(m):
    """Hull of the mask's pixels (through the outer corners of each row's end pixels), thinned,
    in percent."""
    rows = np.nonzero(m.any(axis=1))[0]
    if len(rows) == 0:
        return None
    h, w = m.shape
    pts = []
    for y in rows:
        xs = np.nonzero(m[y])[0]
        for x in (xs[0], xs[-1] + 1):
            for yy in (y, y + 1):
                pts.append((round(x / w * 100, 1), round(yy / h * 100, 1)))
    return [[round(x, 1), round(y, 1)] for x, y in thin(hull(pts))]


EXITS = {"left": (0, 18, 7.5, 82), "right": (92.5, 18, 100, 82), "back": (30, 92.5, 70, 100)}


def point_in(poly, x, y):
    inside = False
    for i in range(len(poly)):
        (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % len(poly)]
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside


def middle(shape):
    """Centre of the shape's box, in percent."""
    x0, y0, x1, y1 = S.bbox(shape)
    return (x0 + x1) / 2, (y0 + y1) / 2


def reachable(shape, blocked):
    """Whether a click on the middle of the shape's box lands in it and on nothing earlier."""
    h, w = blocked.shape
    cx, cy = middle(shape)
    px, py = min(int(cx / 100 * w), w - 1), min(int(cy / 100 * h), h - 1)
    return point_in(shape, (px + 0.5) / w * 100, (py + 0.5) / h * 100) and not blocked[py, px]


def plain_outline(free, blocked, later):
    """Outline of the free part of a plain object whose middle (the centre of its box) a click
    reaches: the hull when its middle is free; else the hull of the largest part of it on one
    side of a straight cut across or along the picture whose middle is free and which takes
    (almost) nothing of the `later` hotspots' things (the table's top above the chair standing in
    front of it, the window's panes above the things on its sill); else a small box round the
    free pixel nearest the object's middle; None when nothing of it is free."""
    h, w = free.shape
    shape = outline(free)
    if shape is None or reachable(shape, blocked):
        return shape
    best, most = None, 0
    for axis, n in ((0, h), (1, w)):
        for c in range(n // 40, n, n // 40):
            for part in (slice(0, c), slice(c, None)):
                cut = (part, slice(None)) if axis == 0 else (slice(None), part)
                sub = np.zeros_like(free)
                sub[cut] = free[cut]
                count = int(sub.sum())
                if count <= most:
                    continue
                s = outline(sub)
                if not reachable(s, blocked):
                    continue
                area = poly_mask(s, w, h)
                if (area & later).sum() <= 0.002 * area.sum():
                    best, most = s, count
    if best:
        return best
    cx, cy = middle(shape)
    fy, fx = np.nonzero(free)
    k = int(np.argmin((fx - cx / 100 * w) ** 2 + (fy - cy / 100 * h) ** 2))
    x, y = (fx[k] + 0.5) / w * 100, (fy[k] + 0.5) / h * 100
    r = 100 / w
    return [[round(x - r, 2), round(y - r, 2)], [round(x + r, 2), round(y - r, 2)], [round(x + r, 2), round(y + r, 2)], [round(x - r, 2), round(y + r, 2)]]


def analyse(scene_id, fits, outlines):
    idx = mask_for(scene_id)
    h, w = idx.shape
    earlier = np.zeros_like(idx, dtype=bool)
    # what a click reaches before a plain hotspot: the exit arrows and every earlier shape
    blocked = np.zeros_like(idx, dtype=bool)
    for d in S.LAYOUT[scene_id].get("exits", []):
        x0, y0, x1, y1 = EXITS[d]
        blocked |= poly_mask([[x0, y0], [x1, y0], [x1, y1], [x0, y1]], w, h)
    for i, hs in enumerate(S.LAYOUT[scene_id]["hotspots"], start=1):
        m = idx == i
        hidden_by = earlier.copy()
        earlier |= m
        if hs["plain"]:
            later = (idx > i) & (idx <= len(S.LAYOUT[scene_id]["hotspots"]))
            shape = plain_outline(m & ~blocked, blocked, later)
            outlines.setdefault(scene_id, {})[hs["id"]] = shape
            blocked |= poly_mask(shape or hs["shape"], w, h)
            continue
        blocked |= poly_mask(hs["shape"], w, h)
        shape = poly_mask(hs["shape"], w, h)
        n_obj, n_shape = int(m.sum()), int(shape.sum())
        both = int((m & shape).sum())
        inside = both / n_obj if n_obj else 0.0
        # where an earlier hotspot's object lies over this one (the jeans on the quorril), the
        # earlier one is hit anyway, so its pixels count as this object's cover
        cover = int(((m | hidden_by) & shape).sum()) / n_shape if n_shape else 0.0
        fits.setdefault(scene_id, {})[hs["id"]] = {
            "inside": round(inside, 3), "cover": round(cover, 3),
            "ok": inside >= INSIDE_MIN and cover >= COVER_MIN}


def main():
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    # the calendar close-up is a crop of the desk picture; its marks are placed on the calendar
    # sheet itself (papers.calendar_svg), so it has no camera of its own to project through
    scenes = [s for s in argv or S.LAYOUT if not CAMERAS[s].get("region")]
    fit_path, out_path = os.path.join(OUT, "fit.json"), os.path.join(OUT, "outlines.json")
    fits = json.load(open(fit_path)) if os.path.exists(fit_path) else {}
    outlines = json.load(open(out_path)) if os.path.exists(out_path) else {}
    for s in scenes:
        fits.pop(s, None)
        outlines.pop(s, None)
        analyse(s, fits, outlines)
    order = list(S.LAYOUT)
    json.dump({k: fits[k] for k in order if k in fits}, open(fit_path, "w"), indent=1)
    json.dump({k: outlines[k] for k in order if k in outlines}, open(out_path, "w"), indent=1)
    for s in scenes:
        worst = min(fits.get(s, {}).items(), key=lambda kv: min(kv[1]["inside"] / INSIDE_MIN, kv[1]["cover"] / COVER_MIN), default=None)
        print("FIT", s, worst)


main()
