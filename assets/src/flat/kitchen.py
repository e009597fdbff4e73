"""The kitchen, photographed from five standpoints (sink, stove, fridge, pantry, dining table) and
two close-ups (the magnets on the cooker hood, the window). A long kitchen-diner: the working end
in the east, the table at the window on the west wall, the larder's door beside it."""

from . import materials as M
from .papers import quorril_svg
from .scene import S

ROOM = dict(bounds=(-3.5, -1.8, 2.0, 1.8), height=2.7, wall="#efe9dc", floor=("tiles", "#cfc6b6", "#8c8478", 0.3, 0.3),
            walls={"N": "#e4ece6"}, window=dict(wall="W", center=0.0, width=1.4, z0=0.9, z1=2.4),
            sun_elev=13, sun_az=15, sun_energy=5.0, window_energy=280, fill=75)

# the five standpoints and the magnets' close-up are one model: each one's things stand in the
# others' pictures too (the dining table's view down the room looks past the stove's standpoint
# at the window); the close-up's hood is the stove's, its cards stand on that hood's front
ONE_MODEL = ("kitchen_sink", "kitchen_stove", "kitchen_fridge", "kitchen_pantry", "kitchen_dining", "cu_magnets")
SAME = {"cu_magnets": {"magnets": "m_hood"}}

FRONT = "#e8e4da"
TOP = ("#6e4a30", "#9a6a44")
CARD = lambda body, bg="#ffffff": M.svg_doc(400, 300, body, bg)

SCENES = {
    "kitchen_sink": [
        S(None, "panel", ("wall",), 0.02, rect=(0, 40, 100, 67), mat=M.tiles("#f2f0ea", "#b8b2a8", 0.1, 0.15)),
        S("under_sink", "cabinet", ("z", 0), 0.6, front=FRONT, wood=TOP, cols=2, legs=0, face=True, fit=False),
        S(None, "cabinet", ("z", 0), 0.6, rect=(0, 71.5, 36, 93), front=FRONT, wood=TOP, cols=1, rows=3, legs=0, face=True),
        S(None, "cabinet", ("z", 0), 0.6, rect=(68, 71.5, 100, 93), front=FRONT, wood=TOP, cols=1, rows=3, legs=0, face=True),
        S(None, "panel", ("front", "under_sink"), 0.9, rect=(0, 67, 100, 71.5), key="counter", face=True, mat=M.wood(*TOP)),
        # a tiled step along the back of the worktop, over the pipes: the machines stand on it
        S(None, "panel", ("wall",), 0.12, rect=(0, 57.8, 100, 61), key="ledge", mat=M.tiles("#f2f0ea", "#b8b2a8", 0.1, 0.15)),
        S("sink", "sink", ("top", "counter", -0.02), 0.5),
        S("shelf", "shelf", ("wall",), 0.25, wood=TOP),
        S("blue_plate", "plate", ("top", "shelf"), 0.05, color="#2f5fa8"),
        S("rooster", "rooster", ("top", "shelf"), 0.14),
        S("tea_tin", "tin", ("top", "shelf"), 0.1, color="#2e6b4a", band="#e8c34a"),
        S("filters", "generic", ("top", "shelf"), 0.08, color="#e8dcc0"),
        S("mug", "mug", ("top", "counter"), 0.09, color="#d9d2c3"),
        S("toaster", "toaster", ("top", "ledge"), 0.2, color="#c23b2b"),
        S("lunchbox", "generic", ("top", "ledge"), 0.15, color="#5fb08a", rough=0.3),
        S("tin_box", "tin", ("top", "ledge"), 0.14, round=False, color="#b33a3a"),
        S("utensils", "utensils", ("top", "ledge"), 0.12),
        S("fruit", "fruit", ("top", "ledge"), 0.25),
        S("pod_machine", "appliance", ("top", "ledge"), 0.3, kind="pod", color="#2a2a2a"),
        S("filter_machine", "appliance", ("top", "ledge"), 0.3, kind="filter", color="#ededea"),
        S("jug", "jug", ("top", "ledge"), 0.1),
    ],
    "kitchen_stove": [
        S(None, "panel", ("wall",), 0.02, rect=(0, 30, 100, 62), mat=M.tiles("#f2f0ea", "#b8b2a8", 0.1, 0.15)),
        # the hood hangs under the ceiling, the family's cards on its front (its close-up's)
        S("magnets", "magnets_board", ("wall",), 0.45, rect=(17.5, 17.83, 82.5, 25.69), fit=False),
        S(None, "panel", ("wall",), 0.3, rect=(38, 25.5, 62, 40), mat=M.metal("#c2c2c2", 0.25)),
        S("oven", "oven", ("z", 0), 0.6),
        S("drawers", "cabinet", ("z", 0), 0.6, front=FRONT, wood=TOP, cols=1, rows=3, legs=0, face=True),
        S(None, "cabinet", ("z", 0), 0.6, rect=(0, 62, 30.5, 89), front=FRONT, wood=TOP, cols=1, rows=2, legs=0, face=True),
        S(None, "panel", ("front", "oven"), 0.7, rect=(0, 61.8, 100, 64.5), key="counter", face=True, mat=M.wood(*TOP)),
        S("oven_clock", "oven_clock", ("front", "counter"), 0.02),
        S("hob", "hob", ("top", "counter"), 0.5),
        # the kettle lives on top of the microwave, against the wall
        S(None, "microwave", ("top", "counter"), 0.34, rect=(14.5, 55.2, 32.5, 61.5), key="microwave"),
        S("kettle", "kettle", ("top", "microwave"), 0.2),
        S("pot", "pot", ("top", "counter"), 0.25),
        S("knife", "knife_block", ("top", "counter"), 0.12),
        S("bottles", "bottles", ("top", "counter"), 0.1, n=3),
        S("bowl", "bowl", ("top", "counter"), 0.2, color="#e0a040", fill=["#e8c62a", "#7ea83a"]),
        S("sockets", "socket", ("wall",), 0.02),
    ],
    "cu_magnets": [
        S("m_schwartz", "card", ("wall", 0.452), 0.003, magnet="#2f6fb5", svg=CARD('<rect width="400" height="300" fill="#eef6fb"/><text x="200" y="80" font-family="sans-serif" font-size="36" fill="#2f6fb5" text-anchor="middle">Dr. Schwartz</text><text x="200" y="130" font-family="sans-serif" font-size="24" fill="#333" text-anchor="middle">Zahnarztpraxis</text><text x="200" y="210" font-family="cursive" font-size="34" fill="#333" text-anchor="middle">Lena · Di 15:30</text>')),
        S("m_samariter", "card", ("wall", 0.452), 0.003, magnet="#c8283a", svg=CARD('<rect width="400" height="300" fill="#fff"/><text x="200" y="50" font-family="sans-serif" font-size="28" fill="#c8283a" text-anchor="middle">ASB Dienstplan</text>' + "".join(f'<rect x="{30 + 50 * (k % 7)}" y="{80 + 60 * (k // 7)}" width="40" height="44" fill="none" stroke="#999"/>' for k in range(21)) + '<circle cx="350" cy="222" r="30" fill="none" stroke="#c8283a" stroke-width="5"/>')),
        S("m_hackescher", "card", ("wall", 0.452), 0.003, magnet="#f0c030", tilt=0.05, svg=M.svg_doc(400, 560, '<rect width="400" height="560" fill="#3a5f8a"/><path d="M40,420 L40,250 Q200,120 360,250 L360,420 Z" fill="#c8663a"/><rect x="40" y="420" width="320" height="20" fill="#222"/><text x="200" y="510" font-family="serif" font-size="42" fill="#fff" text-anchor="middle">Hackescher Markt</text>'), px=400, py=560),
        S("m_cards", "card", ("wall", 0.452), 0.003, magnet="#3f8a2f", tilt=-0.04, svg=CARD('<rect width="400" height="300" fill="#9ecbea"/><rect y="180" width="400" height="120" fill="#3d7ab0"/><rect y="250" width="400" height="50" fill="#e8d6a8"/><path d="M260,90 q20,-20 40,0 q20,-20 40,0" stroke="#fff" stroke-width="6" fill="none"/><text x="30" y="60" font-family="cursive" font-size="44" fill="#fff">Hel</text>')),
    ],
    "kitchen_dining": [
        S("window", "window", ("wall",), 0.1, handle=True, fit=False, view_depth=0.08, view_scale=1.05, view=M.svg_texture(M.svg_doc(1000, 1200, '<rect width="1000" height="1200" fill="#bcd4ea"/><rect y="420" width="1000" height="780" fill="#d8c8b0"/>' + "".join(f'<rect x="{40 + 160 * i}" y="{480 + 190 * j}" width="80" height="110" fill="#6a7a8a"/>' for i in range(6) for j in range(4)) + '<ellipse cx="760" cy="420" rx="260" ry="220" fill="#6a8a3a"/>'), 1000, 1200, 0.8, 1.5)),
        S("curtain_l", "curtain", ("wall", 0.08), 0.05, rect=(24, 8, 34.6, 59), color="#e3d5b8"),
        S("curtain_r", "curtain", ("wall", 0.08), 0.05, color="#e3d5b8"),
        # the larder's narrow door, left of the window, stands ajar onto its dark shelves
        S("larder", "door", ("wall",), 0.06, rect=(7, 37, 22.5, 76.5), color="#dcd6c8", ajar=-38, beyond="#2e261e", beyond_at=0.05, fit=False),
        S("picture", "framed", ("wall",), 0.03, gilt=True, frame="#b8923a", svg=M.svg_doc(600, 500, '<rect width="600" height="500" fill="#c8d8e0"/><path d="M0,330 C150,300 300,360 600,320 L600,500 L0,500z" fill="#5a7a8a"/><path d="M60,330 L60,200 L120,160 L180,200 L180,330z M300,320 L300,120 L330,60 L360,120 L360,320z" fill="#a89a7a"/>'), px=600, py=500),
        S("table", "table", ("z", 0), 0.9, rect=(16, 60, 86, 80), cloth="#3a6a8a"),
        S("chair_left", "chair", ("z", 0), 0.45, wood="#3c3c3c", seat="#a84a3a"),
        S("chair_right", "chair", ("z", 0), 0.45, wood="#3c3c3c", seat="#a84a3a"),
        S("chair_grey", "chair", ("z", 0), 0.45, wood="#8a8a8a", seat="#9a9a9a"),
        # the paper shade hangs from the middle of the ceiling, 2.2 m out from the window wall
        S("lamp", "lamp_pendant", ("wall", 2.2), 0.3, color="#2f4f4a", on=True),
        S(None, "plant", ("top", "table"), 0.2, rect=(44, 52, 54, 61), seed=7, leaves=10, pot="#e8e2d6"),
    ],
    "kitchen_window": [
        # the window wall seen close: the casement with the courtyard behind it, the wall round
        # it (closing the opening the room leaves for the sun) and the deep old sill below
        S("courtyard", "window", ("wall",), 0.1, rect=(8, 5, 92, 67.5), fit=False, transom=0.74, view_scale=2.2, view=M.svg_texture(M.svg_doc(1000, 800, '<rect width="1000" height="800" fill="#b8d2e8"/><rect x="0" y="240" width="1000" height="560" fill="#d8c8b0"/>' + "".join(f'<rect x="{40 + 120 * k}" y="{290 + 150 * j}" width="60" height="90" fill="#6a7a8a"/>' for k in range(8) for j in range(3)) + '<ellipse cx="820" cy="230" rx="170" ry="150" fill="#6a8a3a"/>'), 1000, 800, 0.8, 1.5)),
        S(None, "panel", ("wall", -0.03), 0.03, rect=(0, 0, 8.6, 87), mat=M.paint(ROOM["wall"])),
        S(None, "panel", ("wall", -0.03), 0.03, rect=(91.4, 0, 100, 87), mat=M.paint(ROOM["wall"])),
        S(None, "panel", ("wall", -0.03), 0.03, rect=(8.6, 0, 91.4, 5.6), mat=M.paint(ROOM["wall"])),
        S(None, "panel", ("wall", -0.03), 0.03, rect=(8.6, 67, 91.4, 87), mat=M.paint(ROOM["wall"])),
        S("handle", "generic", ("wall", 0.13), 0.04, color="#eeeeee", rough=0.2),
        S(None, "panel", ("wall",), 0.36, rect=(0, 77, 100, 82), key="sill", face=True, mat=M.paint("#f3f1ea", 0.3)),
        S("orchid", "plant", ("top", "sill"), 0.15, pot="#f0ede4", leaf="#3f6a2a", leaves=8),
        S("succulents", "plant", ("top", "sill"), 0.15, pot="#b5603c", leaf="#6a9a6a", leaves=10),
        S("frog", "generic", ("top", "sill"), 0.06, shape="ball", color="#4a9a3a"),
        S("can", "kettle", ("top", "sill"), 0.15),
        S("spray", "bottle", ("top", "sill"), 0.06, color="#e8f2f2"),
        S("hairtie", "generic", ("top", "sill"), 0.04, shape="ball", color="#c8283a"),
    ],
    "kitchen_fridge": [
        # the fridge-freezer stands open: glass shelves on the liner's ribs, the crisper on the
        # fridge's floor, the door swung right round with its bins facing us
        S(None, "fridge", ("wall",), 0.6, rect=(10, 0, 70, 100), key="fridge", floor=1.2),
        S(None, "shelf", ("wall", 0.04), 0.5, rect=(16, 33.5, 64, 35), key="f1", glass=True),
        S(None, "shelf", ("wall", 0.04), 0.5, rect=(16, 46, 48.5, 47.5), key="f2", glass=True),
        S(None, "shelf", ("wall", 0.04), 0.5, rect=(16, 53.5, 64, 55), key="f3", glass=True),
        S(None, "panel", ("wall", 0.67), 0.06, rect=(70.8, 9, 104, 78), key="door", mat=M.plastic("#f4f7f7", 0.5)),
        S(None, "shelf", ("wall", 0.78), 0.11, rect=(72, 30, 100, 31.5), key="bin1", bin=True),
        S(None, "shelf", ("wall", 0.78), 0.11, rect=(72, 46, 100, 47.5), key="bin2", bin=True),
        S(None, "shelf", ("wall", 0.78), 0.11, rect=(72, 73, 100, 74.5), key="bin3", bin=True),
        S("dessert", "cup", ("top", "f1"), 0.12, color="#f4d0d8", band="#c8283a"),
        S("jar", "jar", ("top", "f1"), 0.1, color="#c8283a", lid="#e8e2d6", label="#f4f0e6"),
        S(None, "generic", ("top", "f1"), 0.12, rect=(53, 29, 62, 33.5), color="#f2e6a0", rough=0.4),
        S("eggs", "eggs", ("top", "f2"), 0.1),
        S("lemon", "lemon", ("top", "f3"), 0.08),
        S("smietana", "cup", ("top", "f3"), 0.1, band="#2e77b8"),
        S("milk", "carton", ("top", "f3"), 0.07),
        S("crisper", "crisper", ("z", 1.2), 0.4),
        S(None, "jar", ("top", "bin1"), 0.07, rect=(74, 22, 80, 30), color="#7a2a1a", lid="#d8c8a0", label="#f4f0e6"),
        S(None, "jar", ("top", "bin1"), 0.07, rect=(82, 23, 88, 30), color="#e8b030", lid="#c8283a", label="#f4f0e6"),
        S(None, "generic", ("top", "bin2"), 0.08, rect=(74, 39, 90, 46), color="#f4f0e0", rough=0.4),
        S("door_bottles", "bottles", ("top", "bin3"), 0.08, rect=(73, 46, 96, 73), n=4, colors=["#e8f2f4", "#3a6a2a", "#f4e2b0", "#c8283a"], fit=False),
    ],
    "kitchen_pantry": [
        S(None, "panel", ("wall",), 0.05, rect=(2, 0, 98, 100), mat=M.wood("#d8c4a0", "#e8d8b8")),
        S(None, "shelf", ("wall",), 0.35, rect=(5, 36, 95, 38), key="s1", wood=("#d8c4a0", "#e8d8b8")),
        S(None, "shelf", ("wall",), 0.35, rect=(5, 56, 95, 58), key="s2", wood=("#d8c4a0", "#e8d8b8")),
        S(None, "shelf", ("wall",), 0.35, rect=(5, 78, 74, 80), key="s3", wood=("#d8c4a0", "#e8d8b8")),
        S("honey", "bottles", ("top", "s1"), 0.12, n=2, colors=["#e0a020", "#d89018"], rect=(7.5, 25.5, 21, 36), key="honey_front"),
        S("honey", "bottles", ("top", "s1"), 0.12, n=1, colors=["#e8b030"], rect=(32, 25.5, 42, 36)),
        # a second row of jars stands on the first
        S("honey", "bottles", ("top", "honey_front"), 0.12, n=4, colors=["#e0a020", "#d89018", "#e8b030"], rect=(7.5, 17.5, 42, 25.5)),
        S("choc", "jar", ("top", "s1"), 0.12, color="#5a3418", lid="#e8e2d6", label="#f0c030"),
        S("wine", "bottle", ("top", "s1"), 0.08, color="#4a1020", label="#e8e2d6"),
        S("toothpicks", "tin", ("top", "s1"), 0.05, color="#e8dcc0"),
        S("syrup", "bottle", ("top", "s1"), 0.07, color="#8a3a1a", label="#f0c030"),
        S("magazine", "books_stack", ("top", "s2"), 0.25, n=4),
        S("biscuits", "tin", ("top", "s2"), 0.18, round=False, color="#2f5d8a", lid="#c8283a"),
        S("rolls", "towel_roll", ("top", "s3"), 0.12, colors=["#f4f4f0"]),
        S("rolls2", "towel_roll", ("top", "s3"), 0.12, colors=["#f4f4f0"]),
        S("basket", "bowl", ("top", "s3"), 0.3, color="#b08850", fill=["#c8a060", "#e0c080"]),
        S("pumpkin", "generic", ("z", 0), 0.3, shape="ball", color="#e07a20"),
        S("towels", "towel_roll", ("z", 0), 0.35, n=4, colors=["#f0ece0", "#b8322a", "#3a5f8a", "#f0ece0"]),
        S("bags", "bags", ("z", 0), 0.2, n=2),
    ],
}
