"""The living room: sofa where the detective wakes, the big quorril under Marek's jeans, the TV in
the right-hand corner, two doors on the far wall (kitchen open, hall closed); and the air
monitor's close-up on the TV cabinet."""

from . import materials as M
from .scene import S

ROOM = dict(bounds=(-2.2, -1.5, 2.6, 2.72), height=2.75, wall="#e9e1d3", floor="parquet",
            window=dict(wall="W", center=0.9, width=1.3, z0=0.8, z1=2.45), sun_elev=12, sun_az=-25,
            sun_energy=5.0, window_energy=150, fill=50, lamps=[((-1.6, 1.9, 1.5), 40)])

# the air monitor's display, in the room and in its close-up
MONITOR = M.svg_doc(800, 1100,
    '<text x="60" y="170" font-family="sans-serif" font-size="120" fill="#e8f4ff">CO₂</text>'
    '<text x="60" y="330" font-family="sans-serif" font-size="150" fill="#6fe08a">612</text>'
    '<text x="470" y="330" font-family="sans-serif" font-size="60" fill="#9ab">ppm</text>'
    # the afternoon's curve, 280 px an hour: it climbs from three, when two were breathing here,
    # and drops just after four, when one of them left
    + "".join(f'<path d="M{x},920 v24" stroke="#567" stroke-width="4"/><text x="{x}" y="1000" font-family="sans-serif" font-size="44" fill="#9ab" text-anchor="middle">{t}</text>' for x, t in ((200, "15:00"), (480, "16:00")))
    + '<path d="M60,900 L200,890 L260,700 L420,600 L490,615 L530,880 L740,900" stroke="#6fe08a" stroke-width="14" fill="none"/>', "#0e1418")

# the room and the monitor's close-up are one model: the close-up shows the bench's monitor and toy
ONE_MODEL = ("living", "cu_monitor")
SAME = {"cu_monitor": {"air": "display", "bench_quorril": "quorril2"}}

SCENES = {
    "living": [
        S("door_hall", "door", ("wall",), 0.06, color="#efece5", fit=False),
        S("door_kitchen", "door", ("wall",), 0.06, color="#efece5", ajar=-35, beyond="#f3d7a8"),
        S("switch", "switch", ("wall",), 0.02, n=2),
        S(None, "framed", ("wall",), 0.03, rect=(42, 22, 55, 36), svg=M.svg_doc(500, 760, '<rect x="40" y="60" width="420" height="640" fill="#c8553d"/><circle cx="250" cy="330" r="150" fill="#f0c030"/>', "#f4efe4"), frame="#222"),
        # a low bench under the television, the air monitor and a second quorril on it
        S("cabinet", "cabinet", ("z", 0), 0.38, rect=(79.5, 65, 112, 74), wood=("#4a2e1c", "#6e4a30"), cols=3, legs=0.085, fit=False),
        S("tv", "tv_quad", ("d", 2.0), 0.05, quad=[(0.797, 0.33), (1.36, 0.216), (1.36, 0.546), (0.797, 0.524)], dl=2.05, dr=1.2, fit=False),
        S("air", "screen", ("top", "cabinet"), 0.06, rect=(92.7, 58, 97.3, 64.5), svg=MONITOR, px=800, py=1100, emit=1.5),
        S("bench_quorril", "quorril", ("top", "cabinet"), 0.1, rect=(86, 58.5, 91.5, 64.5), color="#8a7bc4", fit=False),
        S(None, "rug", ("z", 0.0), 2.0, rect=(20, 66, 90, 100), color="#7a5a48", col2="#d8c8a8"),
        S("sofa", "sofa", ("z", 0.42), 0.9, color="#5d6b78"),
        # the cushion and the little quorril lie on the seat, 36 cm up
        S("cushion", "generic", ("z", 0.36), 0.13, shape="soft", color="#b8654a"),
        S("quorril", "quorril", ("z", 0), 0.4, seam=True, yaw=-30, inset=1.0),
        S("jeans", "jeans", ("z", 0.25), 0.45, over="quorril", fit=False),
        S("small_quorril", "quorril", ("z", 0.36), 0.12, rect=(23, 71.5, 32, 82), color="#4ab0a0"),
    ],
    # the monitor and the toy on the bench, seen from close by
    "cu_monitor": [],
}
