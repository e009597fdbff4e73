#!/usr/bin/env python3
"""Writes the plain hotspots' outlines from outlines.json into content/quorril/scenes_*.cpp.

Only plainSpot(...) calls are touched: their shape argument (rectShape or polyShape) becomes a
polyShape of the measured outline. Each scene's plain spots are looked up inside the scene's own
source file; ids that occur twice in one file are matched by the order of the scenes."""

import json
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
FILES = {"living": "living", "cu_monitor": "living"}
for s in ("kitchen_sink", "kitchen_stove", "cu_magnets", "kitchen_dining", "kitchen_window", "kitchen_fridge", "kitchen_pantry"):
    FILES[s] = "kitchen"
for s in ("hall_coats", "hall_corridor", "cu_map", "hall_turntable", "hall_sideboard"):
    FILES[s] = "hall"
for s in ("bedroom", "bedroom_desk", "cu_calendar", "bedroom_bed", "cu_drawings", "bedroom_nightstand"):
    FILES[s] = "bedroom"

SHAPE = re.compile(r'(rectShape\([^)]*\)|polyShape\(\{(?:[^{}]|\{[^{}]*\})*\}\))')


def fmt(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def poly_text(pts):
    return "polyShape({" + ", ".join("{%s, %s}" % (fmt(x), fmt(y)) for x, y in pts) + "})"


def apply(outlines):
    changed = 0
    for scene, spots in outlines.items():
        path = os.path.join(ROOT, "content", "quorril", f"scenes_{FILES[scene]}.cpp")
        src = open(path).read()
        # search from the scene's own room(...) or its hotspot function onwards
        anchor = src.find(f'"{scene}"')
        for hid, pts in spots.items():
            if not pts or len(pts) < 3:
                continue
            m = re.compile(r'plainSpot\(\s*"%s"' % re.escape(hid)).search(src, max(anchor, 0))
            if not m:
                m = re.compile(r'plainSpot\(\s*"%s"' % re.escape(hid)).search(src)
            if not m:
                print("not found:", scene, hid, file=sys.stderr)
                continue
            sm = SHAPE.search(src, m.end())
            src = src[:sm.start()] + poly_text(pts) + src[sm.end():]
            changed += 1
        open(path, "w").write(src)
    return changed


if __name__ == "__main__":
    data = json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "outlines.json")))
    print(apply(data), "outlines written")
