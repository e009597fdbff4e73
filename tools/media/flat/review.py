#!/usr/bin/env python3
"""Review sheets: every scene picture with its hotspots' outlines (fixed shapes red, plain
outlines cyan), their names and the exit regions, four scenes to a PNG under build/review/.

review.py [--pictures DIR] — DIR defaults to assets/media/scenes; uses ImageMagick."""

import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
EXITS = {"left": (0, 0.18, 0.075, 0.82), "right": (0.925, 0.18, 1, 0.82), "back": (0.3, 0.925, 0.7, 1)}
W, H = 768, 1024


def draw(scene, layout, outlines, pictures, out):
    src = os.path.join(pictures, scene + ".webp")
    args = ["convert", src if os.path.exists(src) else f"xc:gray50[{W}x{H}]", "-resize", f"{W}x{H}!", "-strokewidth", "2", "-fill", "none"]
    for d in layout.get("exits", []):
        x0, y0, x1, y1 = EXITS[d]
        args += ["-stroke", "#ffd000", "-draw", f"rectangle {x0 * W:.0f},{y0 * H:.0f} {x1 * W:.0f},{y1 * H:.0f}"]
    labels = []
    for hs in layout["hotspots"]:
        pts = outlines.get(hs["id"]) if hs["plain"] else hs["shape"]
        if not pts:
            continue
        col = "#00e5ff" if hs["plain"] else "#ff3040"
        poly = " ".join(f"{x * W / 100:.0f},{y * H / 100:.0f}" for x, y in pts)
        args += ["-stroke", col, "-draw", f"polygon {poly}"]
        cx = sum(x for x, _ in pts) / len(pts) * W / 100
        cy = sum(y for _, y in pts) / len(pts) * H / 100
        labels.append((cx, cy, hs["id"], col))
    args += ["-stroke", "none", "-pointsize", "16"]
    for cx, cy, name, col in labels:
        args += ["-fill", "#000000", "-draw", f"text {cx - 29:.0f},{cy + 1:.0f} '{name}'", "-fill", col, "-draw", f"text {cx - 30:.0f},{cy:.0f} '{name}'"]
    args += ["-fill", "white", "-pointsize", "26", "-undercolor", "#000000a0", "-draw", f"text 10,30 '{scene}'", out]
    subprocess.run(args, check=True)


def main():
    pictures = sys.argv[sys.argv.index("--pictures") + 1] if "--pictures" in sys.argv else os.path.join(ROOT, "assets", "media", "scenes")
    layout = json.load(open(os.path.join(ROOT, "assets", "src", "flat", "layout.json")))
    op = os.path.join(HERE, "outlines.json")
    outlines = json.load(open(op)) if os.path.exists(op) else {}
    dest = os.path.join(ROOT, "build", "review")
    os.makedirs(dest, exist_ok=True)
    scenes = list(layout)
    with tempfile.TemporaryDirectory() as tmp:
        tiles = []
        for s in scenes:
            t = os.path.join(tmp, s + ".png")
            draw(s, layout[s], outlines.get(s, {}), pictures, t)
            tiles.append(t)
        for k in range(0, len(tiles), 4):
            out = os.path.join(dest, f"sheet{k // 4 + 1}.png")
            subprocess.run(["convert", *tiles[k:k + 4], "+append", out], check=True)
            print(out)


main()
