"""Camera moves of the films, in plain Python (no Blender), so the paths can be checked alone.

A film walks a virtual path whose length mixes metres and turns (a quarter turn counts as
`TURN_UNIT` metres). The leaving room's model is shown while the walker is on the first part and
the arriving room's model on the second; the two are dissolved where the parts meet. Poses are
dicts: x, y, z (metres), yaw (degrees, 0 looks along +y, 90 along −x), lens (mm), shift, roll and
pitch (degrees). The first pose of a film is exactly the leaving camera, the last exactly the
arriving one: bob, roll and extra look-around are all multiplied by envelopes that vanish there.
"""

import math

TURN_UNIT = 0.55      # metres of walking that a quarter turn is worth in time
STEP = 0.62           # stride; one bob cycle per stride
BOB = 0.014           # metres of vertical bob at full walking pace
EYE = 1.52            # standing eye height while walking between rooms


# ─── small maths ─────────────────────────────────────────────────────────────────────────────────

def smooth(t):
    """Smootherstep: zero speed and zero acceleration at both ends."""
    t = min(1.0, max(0.0, t))
    return t * t * t * (t * (6 * t - 15) + 10)


def lerp(a, b, t):
    return a + (b - a) * t


def angle_delta(a, b, turn=None):
    """Signed degrees from a to b; `turn` "left" (+) or "right" (−) forces the way round."""
    d = (b - a) % 360.0
    if turn == "left":
        return d if d > 1e-9 else 360.0
    if turn == "right":
        return d - 360.0 if d > 1e-9 else -360.0
    return d - 360.0 if d > 180.0 else d


def forward(yaw):
    r = math.radians(yaw)
    return (-math.sin(r), math.cos(r))


def heading(dx, dy):
    return math.degrees(math.atan2(-dx, dy))


def pose_of(cam, yaw_table):
    x, y, z = cam["pos"]
    return dict(x=x, y=y, z=z, yaw=yaw_table[cam["dir"]], lens=float(cam["lens"]),
                shift=float(cam.get("shift", 0.0)), roll=0.0, pitch=float(cam.get("pitch", 0.0)))


def mix(p, q, t):
    return {k: lerp(p[k], q[k], t) for k in p}


# ─── the walker ──────────────────────────────────────────────────────────────────────────────────

def bob(p, s, metres, amount=1.0):
    """Adds the stride's bob and sway; `s` is the film's progress 0..1, `metres` walked in all."""
    env = math.sin(math.pi * s) ** 2
    strides = max(1.0, round(metres / STEP))
    ph = 2 * math.pi * strides * s
    q = dict(p)
    q["z"] += BOB * amount * env * (0.5 - 0.5 * math.cos(2 * ph)) * -1.0
    q["roll"] += 0.35 * amount * env * math.sin(ph)
    q["yaw"] += 0.25 * amount * env * math.sin(ph + 0.6)
    return q


class Plan:
    """Frames of a film: per frame the pose in the leaving room (or None) and in the arriving room
    (or None), and the dissolve weight of the arriving room."""

    def __init__(self, frames):
        self.frames = frames

    def __len__(self):
        return len(self.frames)


def same_room(a, b, n, turn=None, look=0.0, dissolve=10):
    """One continuous move inside a room: both models share the room's coordinates."""
    dyaw = angle_delta(a["yaw"], b["yaw"], turn)
    metres = math.hypot(b["x"] - a["x"], b["y"] - a["y"])
    frames = []
    lo, hi = (n - 1) / 2 - dissolve / 2, (n - 1) / 2 + dissolve / 2
    for i in range(n):
        s = i / (n - 1)
        e = smooth(s)
        p = mix(a, b, e)
        p["yaw"] = a["yaw"] + dyaw * e + look * math.sin(math.pi * e) ** 2
        p = bob(p, s, metres, min(1.0, metres / 0.8) + 0.25)
        if i == 0:
            p = dict(a)
        if i == n - 1:
            p = dict(b)
        w = 0.0 if i <= lo else 1.0 if i >= hi else smooth((i - lo) / (hi - lo))
        frames.append((p if w < 1 else None, p if w > 0 else None, w))
    return Plan(frames)


def through(a, b, n, a_end, b_start, a_len, b_len, dissolve=12):
    """Two rooms: the walker goes from `a` to `a_end` in the leaving room, and from `b_start` to `b`
    in the arriving one; the virtual path is a_len + b_len long and the dissolve sits where the
    parts meet. Each part is extended a little past its end so the dissolve has both pictures."""
    total = a_len + b_len
    frames = []
    cut = None
    for i in range(n):
        d = smooth(i / (n - 1)) * total
        if cut is None and d >= a_len:
            cut = i
    lo, hi = cut - dissolve / 2, cut + dissolve / 2
    for i in range(n):
        s = i / (n - 1)
        d = smooth(s) * total
        pa = pb = None
        w = 0.0 if i <= lo else 1.0 if i >= hi else smooth((i - lo) / (hi - lo))
        if w < 1:
            # linear in the eased distance, so the walker keeps going through the dissolve; past
            # its end the leaving part only turns on and drifts half as fast (walls are near)
            ta = d / a_len
            pa = mix(a, a_end, ta if ta <= 1 else 1.0 + (ta - 1.0) * 0.5)
            pa["yaw"] = a["yaw"] + angle_delta(a["yaw"], a_end["yaw"], a_end.get("turn")) * ta
            # one stands up before walking off: the eye reaches its height early in the walk
            pa["z"] = lerp(a["z"], a_end["z"], smooth(min(1.0, ta * 1.8)))
            pa = bob(_clean(pa), s, total)
        if w > 0:
            tb = (d - a_len) / b_len
            pb = mix(b_start, b, max(tb, 0.0))
            pb["yaw"] = b_start["yaw"] + angle_delta(b_start["yaw"], b["yaw"]) * tb
            pb = bob(_clean(pb), s, total)
        if i == 0:
            pa = _clean(a)
        if i == n - 1:
            pb = _clean(b)
        frames.append((pa, pb, w))
    return Plan(frames)


def _clean(p):
    return {k: v for k, v in p.items() if k != "turn"}


def still(pose_at, n):
    """A film in one room whose pose is a function of progress 0..1."""
    return Plan([(pose_at(i / (n - 1)), None, 0.0) for i in range(n)])
