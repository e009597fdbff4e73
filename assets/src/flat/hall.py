"""The hallway: coats by the front door, the long corridor with Lena's door, the record player,
the sideboard with the sewing box and the jewellery, the framed map of Mitte."""

from . import materials as M
from .scene import S

ROOM = dict(bounds=(-1.2, -1.0, 1.2, 3.2), height=2.75, wall="#ece4d2", floor="parquet",
            window=dict(wall="E", center=1.6, width=0.9, z0=1.0, z1=2.3, casement=M.svg_texture(M.svg_doc(800, 1000, '<rect width="800" height="1000" fill="#b8d2e8"/><rect y="330" width="800" height="670" fill="#d4c2a8"/>' + "".join(f'<rect x="{50 + 150 * k}" y="{390 + 170 * j}" width="70" height="100" fill="#6a7a8a"/>' for k in range(5) for j in range(4)) + '<rect y="330" width="800" height="14" fill="#8a7a68"/><ellipse cx="160" cy="330" rx="190" ry="140" fill="#5f8a3a"/>'), 800, 1000, 0.8, 1.5)),
            sun_elev=11, sun_az=-10,
            sun_energy=4.0, window_energy=90, fill=70, lamps=[((0.0, 2.0, 2.5), 60)])

# the coats, the corridor and three close-ups are one model: the cabinet the record player's
# close-up shows is the chest of drawers it stands on in the corridor, the map's close-up is the
# corridor's map, and the sideboard's close-up looks down onto the corridor's sideboard
ONE_MODEL = ("hall_coats", "hall_corridor", "hall_turntable", "cu_map", "hall_sideboard")
SAME = {"hall_corridor": {"cabinet": "drawers", "turntable": "turntable"}, "cu_map": {"map": "mapdetail"}}

# the corridor's sideboard is this high (its hotspot's outline sets it): the close-up's things
# stand on it
TOP = 0.414

SCENES = {
    "hall_coats": [
        S(None, "panel", ("wall",), 0.04, rect=(8, 31, 92, 35), key="rail", mat=M.wood("#6e4a30", "#9a6a44")),
        S("hats", "three_hats", ("wall",), 0.3),
        # the puffer with every pocket turned out; Marek's jacket fallen open on its hook
        S("puffer", "puffer_coat", ("wall", 0.05), 0.25, color="#1f2f4a", turned_out=True),
        S("blue_jacket", "hung_jacket", ("wall", 0.05), 0.2, rect=(35.5, 34.4, 47.5, 57), color="#4a78b0", open=True),
        S("crossbody", "crossbody_bag", ("wall", 0.03), 0.08),
        S("bags", "shopping_bags", ("wall", 0.03), 0.15),
        S("tote", "canvas_tote", ("wall", 0.03), 0.15, color="#c8b48c"),
        # Lena's backpack, its zips chained shut with the padlock
        S("backpack", "locked_backpack", ("wall", 0.03), 0.25, color="#7b4fb0"),
        # the folding umbrella leans against the wall at the bench's end
        S("umbrella", "folding_umbrella", ("z", 0.0), 0.06, rect=(86.5, 75, 91, 86), color="#2a6a8a"),
        # the bench's gaps: Zofia's work boots, Lena's trainers, Marek's loafers
        S("bench", "shoe_bench", ("z", 0), 0.38),
        S("plaid", "plaid", ("top", "bench"), 0.3),
    ],
    "hall_corridor": [
        S("door_bedroom", "door", ("wall", -0.0), 0.06, rect=(18.5, 11, 39.5, 58), color="#f0ede6",
          sign=M.svg_texture(M.svg_doc(300, 220, '<text x="150" y="140" font-family="cursive" font-size="110" fill="#7b2fbf" text-anchor="middle">Lena</text>', "#f6e7a8"), 300, 220)),
        # the bathroom's door beside Lena's standing open, the switches between them
        S("bathroom", "bathroom_door", ("wall",), 0.05, rect=(44.5, 11.5, 61.5, 57.6), color="#e4e0d6", fit=False),
        S("mirror", "mirror", ("x", -1.2), 0.03),
        # under the mirror, Lena's football socks drying on it
        S("radiator", "radiator", ("x", -1.2), 0.1, rect=(2, 49, 13, 62), socks=("#c8283a", "#c8283a")),
        # the switches at a hand's height, above the socket whose leads hang down the wall
        S("switch", "switch", ("wall",), 0.02, rect=(40.4, 29, 43, 34.1), n=2),
        # the map keeps its paper's shape (inside its hotspot, clear of the corner)
        S("map", "city_map", ("wall",), 0.03, rect=(72.5, 12.5, 85.8, 25.7), fit=False),
        # the chest of drawers in front of the sideboard and the record player on it are the
        # close-up's (one model)
        S("sideboard", "cabinet", ("z", 0), 0.45, rect=(62, 50, 93, 68), cols=3, wood=("#4a2e1c", "#6e4a30"), legs=0.12),
        S("vase", "lavender_vase", ("top", "sideboard"), 0.12),
        # a runner down the corridor past the chest, Lena's trainers kicked off at her door
        S(None, "rug", ("z", 0), 1.35, rect=(-22, 60, 20, 100), color="#5e3430", pattern=None, border="#cdbb98"),
        S(None, "trainers", ("z", 0), 0.26, rect=(19, 59.6, 30, 62.3)),
    ],
    # the corridor's map, seen from a step in front of it
    "cu_map": [],
    "hall_turntable": [
        S("cabinet", "record_chest", ("z", 0), 0.32, inner=0.392),
        # between the two doors, above the glass: one socket, four plugs, their leads running
        # down behind the cabinet
        S("socket", "socket", ("wall",), 0.02, rect=(31, 33, 35.5, 37.5), plugs=4, fit=False),
        S("turntable", "turntable", ("top", "cabinet"), 0.38, rect=(47, 30, 81, 52)),
        S("glass", "glass_cup", ("top", "cabinet"), 0.07),
        S("switch_console", "console", ("front", "cabinet", -0.12), 0.12, rect=(34, 56, 49, 62.0)),
        S("record", "records", ("top", "cabinet"), 0.3, rect=(83, 31, 100, 52.5)),
        S("robot", "robot", ("front", "cabinet", -0.03), 0.2),
        # the stick vacuum in its dock on the wall right of the bathroom's door, its head in the
        # gap behind the sideboard
        S("dyson", "docked_stick_vacuum", ("wall",), 0.16, rect=(71.3, 12.2, 85.5, 74.3), fit=False),
    ],
    # the things on the corridor's sideboard, sized for a camera half a metre above its top
    "hall_sideboard": [
        S("frame", "photo_frame", ("z", TOP), 0.077),
        S("tree", "bracelet_tree", ("z", TOP), 0.092),
        S("lid", "box_lid", ("z", TOP), 0.077),
        S("rabbit", "rabbit", ("z", TOP), 0.077),
        S("bowl", "key_bowl", ("z", TOP), 0.154),
        S("box", "sewing_box", ("z", TOP), 0.269, h=0.046, notions=True),
        S("glasses", "glasses", ("z", TOP), 0.092, inset=1.03, fold=0.4, oval_lens=True),
        S("bb", "tube", ("z", TOP), 0.039, color="#efe0d0"),
        S("hoops", "hoops", ("z", TOP), 0.039, inset=1.0, spread=0.12, wire=0.3),
        S("earring_real", "earring", ("z", TOP), 0.031),
        # the saucer of costume jewellery the garnet hides among (it stays when the garnet is taken)
        S(None, "costume_dish", ("z", TOP), 0.085, rect=(31, 71, 45, 85), at=(-0.001, 0.039), r=(0.028, 0.036), gap=(-0.0012, 0.0315), key="costume_dish"),
        S("punch", "punch", ("z", TOP), 0.077),
        S("thread", "thread_reels", ("z", TOP), 0.046),
        S("scissors", "scissors", ("z", TOP), 0.231, scale=0.316, stout=1.9, side=-0.009),
        S("zigzag", "scissors", ("z", TOP), 0.046, color="#c8283a", scale=0.308),
        S("cables", "cables", ("z", TOP), 0.092),
    ],
}
