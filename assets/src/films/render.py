"""Entry point: blender -b -P assets/src/films/render.py -- FILM OUTDIR [options]

Renders the frames of one film as OUTDIR/a_NNNN.png (leaving room's model) and b_NNNN.png
(arriving room's model) and writes OUTDIR/plan.json with each frame's dissolve weight; the build
script blends and encodes them. Options: --samples N, --scale F (of the stills' 1536 × 2048),
--step K (every K-th frame only, for drafts), --threads N.
"""

import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

import bpy  # noqa: E402
from mathutils import Vector  # noqa: E402

from flat import scene as S  # noqa: E402
from flat.cameras import CAMERAS, YAW  # noqa: E402
from films import moves as MV  # noqa: E402
from films.table import FILMS  # noqa: E402


def args():
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    ap = argparse.ArgumentParser()
    ap.add_argument("film")
    ap.add_argument("out")
    ap.add_argument("--samples", type=int, default=24)
    ap.add_argument("--scale", type=float, default=0.375)
    ap.add_argument("--step", type=int, default=1)
    ap.add_argument("--threads", type=int, default=8)
    return ap.parse_args(argv)


# ─── where things are ────────────────────────────────────────────────────────────────────────────

def hotspot_centre(hid):
    """Middle of the hotspot's objects; of an open door, the middle of what is seen through it."""
    obs = [ob for ob in bpy.data.objects if ob.get("hotspot") == hid and ob.type == "MESH"]
    beyond = [ob for ob in obs if ob.name.startswith("beyond")]
    lo, hi = Vector((1e9, 1e9, 1e9)), Vector((-1e9, -1e9, -1e9))
    for ob in beyond or obs:
        for c in ob.bound_box:
            w = ob.matrix_world @ Vector(c)
            lo, hi = Vector(map(min, lo, w)), Vector(map(max, hi, w))
    if lo.x > hi.x:
        raise KeyError(f"no object of hotspot {hid}")
    return (lo + hi) / 2


def pose(scene_id):
    return MV.pose_of(CAMERAS[scene_id], YAW)


def room_bounds(scene_id):
    import importlib
    return importlib.import_module("flat." + CAMERAS[scene_id]["room"]).ROOM["bounds"]


def inside(scene_id, x, y, margin=0.2):
    x0, y0, x1, y1 = room_bounds(scene_id)
    return min(max(x, x0 + margin), x1 - margin), min(max(y, y0 + margin), y1 - margin)


# ─── plans ───────────────────────────────────────────────────────────────────────────────────────

def entry(f, b):
    """Where the walker stands when the arriving room comes in: `back` metres behind the camera,
    turned `enter` degrees away from its view."""
    fx, fy = MV.forward(b["yaw"])
    x, y = inside(f["to"], b["x"] - fx * f.get("back", 0.5), b["y"] - fy * f.get("back", 0.5), 0.12)
    s = dict(b, x=x, y=y, z=max(b["z"], MV.EYE if f["to"] == "living" else b["z"]), yaw=b["yaw"] + f.get("enter", 0.0))
    return s, math.hypot(b["x"] - x, b["y"] - y) + abs(f.get("enter", 0.0)) / 90 * MV.TURN_UNIT + abs(s["z"] - b["z"])


def plan(f, door=None):
    a = pose(f["frm"])
    n = f["frames"]
    if f["kind"] == "turn":
        return MV.same_room(a, pose(f["to"]), n, f.get("turn"), f.get("look", 0.0))
    b = pose(f["to"])
    b_start, b_len = entry(f, b)
    if f["kind"] == "door":
        dx, dy = door.x - a["x"], door.y - a["y"]
        dist = math.hypot(dx, dy)
        walk = max(0.3, dist - 1.05)
        a_end = dict(a, x=a["x"] + dx / dist * walk, y=a["y"] + dy / dist * walk, z=MV.EYE,
                     yaw=a["yaw"] + MV.angle_delta(a["yaw"], MV.heading(dx, dy)), lens=24.0, shift=0.0)
        a_len = walk + abs(a_end["yaw"] - a["yaw"]) / 90 * MV.TURN_UNIT + abs(MV.EYE - a["z"]) * 0.5
    else:
        # turn `out` degrees (left positive) while taking `step` metres along the view
        out, step = f.get("out", 180.0 if f.get("turn") == "left" else -180.0), f.get("step", -0.25)
        fx, fy = MV.forward(a["yaw"])
        x, y = inside(f["frm"], a["x"] + fx * step, a["y"] + fy * step)
        a_end = dict(a, x=x, y=y, yaw=a["yaw"] + out, lens=24.0, shift=0.0, turn="left" if out > 0 else "right")
        a_len = abs(out) / 90 * MV.TURN_UNIT + abs(step)
    return MV.through(a, b, n, a_end, b_start, a_len, b_len)


def wake_plan(n):
    a = pose("living")
    lying = dict(a, z=a["z"] - 0.2, x=a["x"] - 0.12, roll=-16.0, pitch=-7.0, yaw=a["yaw"] + 9.0)

    def at(s):
        e = MV.smooth((s - 0.12) / 0.7)
        p = MV.mix(lying, a, e)
        p["z"] += 0.01 * math.sin(s * 9.0) * (1 - e)
        return a if s >= 0.82 else p
    return MV.still(at, n)


def ending_plan(n):
    # the closing shot draws back from the sideboard's top and rises a little
    a = pose("hall_sideboard")
    far = dict(a, y=a["y"] - 0.29, z=a["z"] + 0.055, shift=a["shift"] + 0.03)
    return MV.still(lambda s: MV.mix(a, far, MV.smooth(s)), n)


# ─── rendering ───────────────────────────────────────────────────────────────────────────────────

def set_pose(cam, p, frame):
    cam.location = (p["x"], p["y"], p["z"])
    cam.rotation_euler = (math.radians(90 + p["pitch"]), math.radians(p["roll"]), math.radians(p["yaw"]))
    cam.data.lens = p["lens"]
    cam.data.shift_y = p["shift"]
    for ob, path in ((cam, "location"), (cam, "rotation_euler"), (cam.data, "lens"), (cam.data, "shift_y")):
        ob.keyframe_insert(path, frame=frame)


def shoot(cam, poses, wanted, out, tag, a):
    sc = bpy.context.scene
    res = (round(1536 * a.scale), round(2048 * a.scale))
    S.render_settings(a.samples, res, a.threads)
    sc.cycles.adaptive_min_samples = min(16, a.samples)
    # fireflies from the low sun would survive any post filter: clamp the bounced light harder
    sc.cycles.sample_clamp_indirect = 1.5
    # and the sun's glints on the glossy hob and taps, which sparkle from frame to frame
    sc.cycles.sample_clamp_direct = 3.0
    sc.render.use_motion_blur = True
    sc.render.motion_blur_shutter = 0.45
    # frame numbers start at 1 so the first frame has a neighbour for the blur on neither side;
    # the heading is keyed unwrapped (269.99° then −90° is a hundredth of a degree, not a spin
    # the motion blur would smear over the whole room)
    prev = None
    for i, p in sorted(poses.items()):
        if prev is not None and abs(p["yaw"] - prev) > 180:
            p = dict(p, yaw=prev + (p["yaw"] - prev + 180) % 360 - 180)
        set_pose(cam, p, i + 1)
        prev = p["yaw"]
    for ob in (cam, cam.data):
        if ob.animation_data and ob.animation_data.action:
            for fc in ob.animation_data.action.fcurves:
                for k in fc.keyframe_points:
                    k.interpolation = "LINEAR"
    for i in sorted(wanted):
        sc.frame_set(i + 1)
        sc.render.filepath = os.path.join(out, f"{tag}_{i:04d}.png")
        bpy.ops.render.render(write_still=True)


def main():
    a = args()
    f = FILMS[a.film]
    os.makedirs(a.out, exist_ok=True)
    cam, _ = S.build(f["frm"], f.get("hide", ()))
    if f["kind"] == "wake":
        pl = wake_plan(f["frames"])
    elif f["kind"] == "ending":
        pl = ending_plan(f["frames"])
    else:
        pl = plan(f, hotspot_centre(f["door"]) if f["kind"] == "door" else None)
    n = len(pl)
    keep = {i for i in range(n) if i % a.step == 0 or i == n - 1}
    # a drafted dissolve still needs both pictures on each side of it
    pa = {i: fr[0] for i, fr in enumerate(pl.frames) if fr[0] is not None}
    pb = {i: fr[1] for i, fr in enumerate(pl.frames) if fr[1] is not None}
    json.dump(dict(film=a.film, frames=n, keep=sorted(keep),
                   weights=[fr[2] for fr in pl.frames]), open(os.path.join(a.out, "plan.json"), "w"))
    shoot(cam, pa, keep & set(pa), a.out, "a", a)
    if pb:
        cam, _ = S.build(f["to"])
        shoot(cam, pb, keep & set(pb), a.out, "b", a)


main()
