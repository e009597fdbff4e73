"""The kitchen, photographed from five standpoints (sink, stove, fridge, pantry, dining table) and
two close-ups (the magnets on the cooker hood, the window). A long kitchen-diner: the working end
in the east, the table at the window on the west wall, the larder's door beside it."""

import math
import random

from . import food as F, materials as M
from .papers import quorril_svg
from .scene import S

ROOM = dict(bounds=(-3.5, -1.8, 2.0, 1.8), height=2.7, wall="#efe9dc", floor=("tiles", "#cfc6b6", "#8c8478", 0.3, 0.3),
            walls={"N": "#e4ece6"}, window=dict(wall="W", center=0.0, width=1.4, z0=0.9, z1=2.4),
            sun_elev=13, sun_az=15, sun_energy=5.0, window_energy=280, fill=75)

# the five standpoints and the two close-ups are one model: each one's things stand in the
# others' pictures too (the dining table's view down the room looks past the stove's standpoint
# at the window); the magnets' hood is the stove's, their cards stand on that hood's front, and
# the window's close-up is the middle of the dining view's window, whose sill holds its things
ONE_MODEL = ("kitchen_sink", "kitchen_stove", "kitchen_fridge", "kitchen_pantry", "kitchen_dining", "cu_magnets", "kitchen_window")
SAME = {"cu_magnets": {"magnets": "m_hood"}, "kitchen_window": {"window": "courtyard"}}

FRONT = "#e8e4da"
TOP = ("#6e4a30", "#9a6a44")
CARD = lambda body, bg="#ffffff": M.svg_doc(400, 300, body, bg)
POSTCARD = lambda body: M.svg_doc(300, 400, body, "#ffffff")
# the dining table's oilcloth: red and yellow flowers with their leaves on cream, a repeat
OILCLOTH = M.svg_texture(M.svg_doc(1200, 500, "".join(
    f'<g transform="translate({50 + 100 * (k % 12) + 50 * ((k // 12) % 2)},{50 + 100 * (k // 12)})">'
    f'<ellipse cx="-22" cy="14" rx="16" ry="7" fill="#5a8a3a" transform="rotate(-30)"/><ellipse cx="22" cy="14" rx="16" ry="7" fill="#5a8a3a" transform="rotate(30)"/>'
    + "".join(f'<circle cx="{14 * math.cos(a * 1.2566):.1f}" cy="{14 * math.sin(a * 1.2566):.1f}" r="11" fill="{("#c8382a", "#e8b030")[k % 2]}"/>' for a in range(5))
    + '<circle r="7" fill="#f4e8c0"/></g>' for k in range(60)), "#f4eedc"), 1200, 500, 0.35)


def courtyard():
    """The courtyard behind the kitchen window, painted 4 m out on a 4.1 × 4.4 m backdrop (4 mm
    a pixel, its top 4.34 m up): the back house opposite in the late-afternoon shade, a chestnut's
    crown in front of it, and at the foot the courtyard four floors down with its bins, bikes and
    the car."""
    rnd = random.Random(21)
    out = ['<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#a9c4de"/><stop offset="1" stop-color="#f0dcb8"/></linearGradient>'
           '<linearGradient id="pane" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9fb4c6"/><stop offset="1" stop-color="#3c4a58"/></linearGradient></defs>',
           '<rect width="1000" height="310" fill="url(#sky)"/>',
           # the back house: plaster, the gutter under the roof's edge, a chimney, a drainpipe
           '<rect y="300" width="1000" height="600" fill="#d9c4a2"/>',
           '<rect y="288" width="1000" height="16" fill="#7a6a5a"/><rect y="304" width="1000" height="10" fill="#bfa888"/>',
           '<rect x="690" y="206" width="46" height="84" fill="#9a6a52"/><rect x="684" y="200" width="58" height="10" fill="#7a5242"/>',
           '<rect x="566" y="300" width="12" height="600" fill="#a8a49c"/>']
    for row, v in enumerate((350, 620)):
        out.append(f'<rect y="{v + 172}" width="1000" height="8" fill="#c8b290"/>')
        for col, u in enumerate((95, 345, 800)):
            x, y = u - 54, v
            out.append(f'<rect x="{x - 8}" y="{y - 14}" width="124" height="12" fill="#ccb692"/>'
                       f'<rect x="{x}" y="{y}" width="108" height="160" fill="#f2eee4"/>'
                       f'<rect x="{x + 7}" y="{y + 7}" width="44" height="146" fill="url(#pane)"/>'
                       f'<rect x="{x + 57}" y="{y + 7}" width="44" height="146" fill="url(#pane)"/>'
                       f'<rect x="{x - 6}" y="{y + 160}" width="120" height="9" fill="#b8b0a4"/>')
            if rnd.random() < 0.45:
                # net curtains, or a blind half down
                out.append(f'<rect x="{x + 7}" y="{y + 7}" width="94" height="{rnd.randint(40, 140)}" fill="#ece6da" opacity="0.85"/>')
            if (row, col) == (0, 1):
                # a window box of geraniums
                out.append(f'<rect x="{x - 4}" y="{y + 142}" width="116" height="22" fill="#8a5a3a"/>'
                           + "".join(f'<circle cx="{x + 6 + 12 * i}" cy="{y + 138 - 6 * (i % 2)}" r="9" fill="{"#c8283a" if i % 3 else "#4a7a3a"}"/>' for i in range(9)))
    # a little balcony between the lower windows, the washing drying on it
    out.append('<rect x="600" y="760" width="150" height="10" fill="#6a6a66"/>'
               + "".join(f'<rect x="{602 + 12 * i}" y="690" width="3" height="72" fill="#4a4a48"/>' for i in range(13))
               + '<rect x="600" y="686" width="150" height="6" fill="#4a4a48"/>'
               + '<rect x="618" y="628" width="4" height="60" fill="#e8e8e4"/><rect x="710" y="628" width="4" height="60" fill="#e8e8e4"/>'
               + "".join(f'<rect x="{626 + 18 * i}" y="634" width="12" height="{30 + 10 * (i % 2)}" fill="{c}"/>' for i, c in enumerate(("#f4f2ec", "#7b4fb0", "#3a6a9a", "#f4f2ec", "#c8a040"))))
    # the chestnut's crown, its leaves turning at the edges
    for i in range(70):
        cx, cy = min(max(rnd.gauss(250, 130), 0), 480), min(max(rnd.gauss(720, 120), 500), 900)
        r = rnd.uniform(45, 95)
        col = rnd.choice(["#4f7a32", "#5f8a3a", "#3f6a2a", "#6f9a42", "#4a7030", "#587f36"] + (["#b89a3a"] if cy < 600 or cx > 420 else []))
        out.append(f'<ellipse cx="{cx:.0f}" cy="{cy:.0f}" rx="{r:.0f}" ry="{r * 0.8:.0f}" fill="{col}"/>')
    # the courtyard four floors down: cobbles, the trunk, bins, the bike racks, the Škoda's roof
    # with the conkers on it
    out.append('<rect y="900" width="1000" height="171" fill="#8a8680"/>'
               + "".join(f'<rect x="{(i * 37) % 1000}" y="{910 + 12 * (i % 14)}" width="26" height="8" fill="#7a7670"/>' for i in range(160))
               + '<rect x="228" y="900" width="44" height="50" fill="#5a4632"/>'
               + "".join(f'<rect x="{560 + 62 * i}" y="914" width="54" height="66" rx="4" fill="{c}"/><rect x="{556 + 62 * i}" y="910" width="62" height="10" rx="3" fill="#2a2a2a"/>' for i, c in enumerate(("#2f5a3a", "#2f5a3a", "#3a5f8a", "#e8c020")))
               + "".join(f'<circle cx="{40 + 34 * i}" cy="{960 + 4 * (i % 2)}" r="24" fill="none" stroke="#2a2a2a" stroke-width="4"/>' for i in range(5))
               + '<rect x="690" y="990" width="260" height="100" rx="40" fill="#3a5a48"/><rect x="725" y="1002" width="190" height="70" rx="18" fill="#22303a"/><rect x="742" y="1014" width="156" height="46" rx="10" fill="#3a5a48"/>'
               + "".join(f'<circle cx="{760 + 26 * i}" cy="{1026 + 8 * (i % 3)}" r="6" fill="#7a4a22"/>' for i in range(5)))
    return "".join(out)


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
        S("blue_plate", "plate", ("top", "shelf"), 0.05),
        S("rooster", "rooster", ("top", "shelf"), 0.14),
        S("tea_tin", "tin", ("top", "shelf"), 0.1, color="#2e6b4a", band="#e8c34a", open=True),
        # the spices in the gaps: marjoram, caraway and dill left of the plate, three paprikas
        # between the rooster and the tea
        S(None, "spices", ("top", "shelf"), 0.06, rect=(47.6, 35.6, 53.8, 38.5), fills=("#7a8a5a", "#5a4030", "#8a9a4a")),
        S(None, "spices", ("top", "shelf"), 0.06, rect=(77.1, 35.6, 81.3, 38.5), fills=("#c8402a", "#a8301e", "#d8602a"), lid="#c8283a"),
        S("filters", "generic", ("top", "shelf"), 0.08, color="#e8dcc0"),
        S("mug", "mug", ("top", "counter"), 0.09, color="#d9d2c3"),
        S("toaster", "toaster", ("top", "ledge"), 0.2, steel=True),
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
        S("bowl", "nuts", ("top", "counter"), 0.2),
        # a double socket on the tiles, its child-proof covers in
        S("sockets", "socket", ("wall", 0.02), 0.02, rect=(73.6, 34.0, 78.4, 36.5), gangs=2, covers=True),
    ],
    "cu_magnets": [
        S("m_schwartz", "card", ("wall", 0.452), 0.003, magnet="#2f6fb5", svg=CARD('<rect width="400" height="300" fill="#eef6fb"/><text x="200" y="80" font-family="sans-serif" font-size="36" fill="#2f6fb5" text-anchor="middle">Dr. Schwartz</text><text x="200" y="130" font-family="sans-serif" font-size="24" fill="#333" text-anchor="middle">Zahnarztpraxis</text><text x="200" y="210" font-family="cursive" font-size="34" fill="#333" text-anchor="middle">Lena · Di 15:30</text>')),
        # pinned at its top corner, clear of the plan's title
        S("m_samariter", "card", ("wall", 0.452), 0.003, magnet="#c8283a", mx=0.36, svg=CARD('<rect width="400" height="300" fill="#fff"/><text x="200" y="50" font-family="sans-serif" font-size="28" fill="#c8283a" text-anchor="middle">ASB Dienstplan</text>' + "".join(f'<rect x="{30 + 50 * (k % 7)}" y="{80 + 60 * (k // 7)}" width="40" height="44" fill="none" stroke="#999"/>' for k in range(21)) + '<circle cx="350" cy="222" r="30" fill="none" stroke="#c8283a" stroke-width="5"/>')),
        S("m_hackescher", "card", ("wall", 0.452), 0.003, magnet="#f0c030", tilt=0.05, svg=M.svg_doc(400, 560, '<rect width="400" height="560" fill="#3a5f8a"/><path d="M40,420 L40,250 Q200,120 360,250 L360,420 Z" fill="#c8663a"/><rect x="40" y="420" width="320" height="20" fill="#222"/><text x="200" y="510" font-family="serif" font-size="42" fill="#fff" text-anchor="middle">Hackescher Markt</text>'), px=400, py=560),
        # three holiday postcards from the Baltic, overlapping, each under its own magnet
        S("m_cards", "card", ("wall", 0.452), 0.003, rect=(5.5, 48, 27.5, 70), key="pc_jastarnia", magnet="#e8e4da", mx=-0.36, tilt=-0.05, px=300, py=400, svg=POSTCARD(
            '<rect width="300" height="400" fill="#f3d9a0"/><rect y="250" width="300" height="150" fill="#3f7fb0"/><rect y="330" width="300" height="70" fill="#e8d6a8"/>'
            '<path d="M130,250 L138,90 L162,90 L170,250 Z" fill="#f4f0e6"/><path d="M134,170 L166,170 L168,210 L132,210 Z" fill="#c8283a"/><path d="M136,130 L164,130 L163,150 L137,150 Z" fill="#c8283a"/>'
            '<rect x="132" y="72" width="36" height="20" fill="#2a2a2a"/><path d="M128,72 L150,52 L172,72 Z" fill="#c8283a"/>'
            '<text x="150" y="42" font-family="cursive" font-size="34" fill="#1f4f80" text-anchor="middle">Jastarnia</text>')),
        S("m_cards", "card", ("wall", 0.456), 0.003, rect=(11, 64, 33, 86), key="pc_gull", magnet="#f0c030", tilt=0.07, px=300, py=400, svg=POSTCARD(
            '<rect width="300" height="400" fill="#cfe6f4"/><rect y="300" width="300" height="100" fill="#e8d6a8"/>'
            '<ellipse cx="150" cy="200" rx="70" ry="42" fill="#f4f4f0"/><circle cx="212" cy="168" r="26" fill="#f4f4f0"/><circle cx="220" cy="162" r="4" fill="#222"/>'
            '<path d="M60,190 Q110,140 170,180 Q120,200 60,190 Z" fill="#9aa4ac"/><path d="M80,226 L40,250 L92,236 Z" fill="#9aa4ac"/>'
            '<path d="M234,170 L262,178 L234,180 Z" fill="#f0b020"/><rect x="252" y="160" width="9" height="42" fill="#f2d36a" transform="rotate(25 256 180)"/>'
            '<path d="M140,240 L136,290 M165,240 L170,290" stroke="#e0a030" stroke-width="5"/>'
            '<text x="150" y="372" font-family="sans-serif" font-size="30" font-weight="bold" fill="#c8283a" text-anchor="middle">MOJE FRYTKI!</text>')),
        S("m_cards", "card", ("wall", 0.454), 0.003, rect=(22.5, 50, 44.5, 72), key="pc_hel", magnet="#3f8a2f", mx=0.3, tilt=-0.03, px=300, py=400, svg=POSTCARD(
            '<rect width="300" height="400" fill="#9ecbea"/><rect y="240" width="300" height="160" fill="#3d7ab0"/><rect y="330" width="300" height="70" fill="#e8d6a8"/>'
            '<path d="M170,120 q18,-18 36,0 q18,-18 36,0" stroke="#fff" stroke-width="6" fill="none"/>'
            '<text x="30" y="84" font-family="cursive" font-size="64" fill="#fff" stroke="#2a5a8a" stroke-width="2">Hel</text>')),
    ],
    "kitchen_dining": [
        # the window's frame reaches up into the ceiling; its close-up sees the middle of it (the
        # handle, the things on the sill); the courtyard is painted four metres out, so that it
        # lies behind the panes as a view does, not on them as a picture
        S("window", "window", ("wall",), 0.1, fit=False, view_depth=4.0, view_scale=(2.96, 1.63),
          view=M.svg_texture(M.svg_doc(1000, 1071, courtyard()), 1000, 1071, 0.8, 1.5)),
        S("curtain_l", "curtain", ("wall", 0.08), 0.05, rect=(24, 8, 34.6, 59), color="#e3d5b8"),
        S("curtain_r", "curtain", ("wall", 0.08), 0.05, color="#e3d5b8"),
        # the larder's narrow door, left of the window, stands ajar onto its dark shelves
        S("larder", "door", ("wall",), 0.06, rect=(7, 37, 22.5, 76.5), color="#dcd6c8", ajar=-38, beyond="#2e261e", beyond_at=0.05, fit=False),
        S("picture", "framed", ("wall",), 0.03, gilt=True, frame="#b8923a", svg=M.svg_doc(600, 500, '<rect width="600" height="500" fill="#c8d8e0"/><path d="M0,330 C150,300 300,360 600,320 L600,500 L0,500z" fill="#5a7a8a"/><path d="M60,330 L60,200 L120,160 L180,200 L180,330z M300,320 L300,120 L330,60 L360,120 L360,320z" fill="#a89a7a"/>'), px=600, py=500),
        S("table", "table", ("z", 0), 0.9, rect=(16, 60, 86, 80), oilcloth=OILCLOTH),
        # Lena's homework at the larder's end of the table, Marek's letters at the door's end
        S(None, "homework", ("top", "table"), 0.3, rect=(27, 60.6, 41, 62.4)),
        S(None, "letters", ("top", "table"), 0.25, rect=(63, 60.8, 74, 62.4)),
        # Lena's chair, its cushion cover doodled with quorrils; Marek's, his cardigan on it
        S("chair_left", "chair", ("z", 0), 0.45, wood="#3c3c3c", seat="#f0e8d8", cushion=M.svg_texture(M.svg_doc(400, 400, "".join(quorril_svg(60 + 95 * (k % 4), 60 + 95 * (k // 4), 30, ("#8a7bc4", "#4ab0a0", "#e07a5a")[k % 3]) for k in range(16)), "#f4ecdc"), 400, 400)),
        S("chair_right", "chair", ("z", 0), 0.45, wood="#3c3c3c", seat="#a84a3a", cardigan="#5a5e52"),
        S("chair_grey", "chair", ("z", 0), 0.45, wood="#8a8a8a", seat="#9a9a9a"),
        # the paper shade hangs from the middle of the ceiling, 2.2 m out from the window wall
        S("lamp", "lamp_pendant", ("wall", 2.2), 0.3, color="#2f4f4a", on=True),
    ],
    "kitchen_window": [
        # the middle of the dining view's window from a step away: the handle on the casement's
        # frame, the sill's things (its top is 0.937 m up) in front of the courtyard
        S("handle", "window_handle", ("wall", 0.12), 0.04),
        S("orchid", "orchid", ("z", 0.937), 0.13, rect=(9, 40, 25, 80.5)),
        S("succulents", "succulents", ("z", 0.937), 0.08, rect=(27, 68, 45, 80.5), names=("Bruno", "Klaus", "Pani Kaktus")),
        S("frog", "frog", ("z", 0.937), 0.06, rect=(47, 72.5, 55, 80.5)),
        S("can", "watering_can", ("z", 0.937), 0.12, rect=(57, 57, 73, 80.5)),
        S("spray", "mister", ("z", 0.937), 0.06, rect=(75, 55, 81, 80.5)),
        S("hairtie", "hair_tie", ("z", 0.937), 0.05, rect=(82, 77, 90, 80.5)),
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
        # the bottom bin's front is low, so the vodka lying in it shows over it
        S(None, "shelf", ("wall", 0.78), 0.11, rect=(72, 73, 100, 74.5), key="bin3", bin=True, lip=0.025),
        S("dessert", "puddings", ("top", "f1"), 0.1),
        S("jar", "pickles", ("top", "f1"), 0.1),
        S(None, "generic", ("top", "f1"), 0.12, rect=(53, 29, 62, 33.5), color="#f2e6a0", rough=0.4),
        S("eggs", "egg_box", ("top", "f2"), 0.11),
        S("lemon", "half_lemon", ("top", "f3"), 0.08, yaw=55),
        S("smietana", "smietana", ("top", "f3"), 0.1, band="#2e77b8"),
        S("milk", "milk", ("top", "f3"), 0.075, rect=(49.5, 40, 61, 54.5)),
        S("crisper", "vegetables", ("z", 1.2), 0.4),
        S(None, "jar", ("top", "bin1"), 0.07, rect=(74, 22, 80, 30), color="#7a2a1a", lid="#d8c8a0", label="#f4f0e6"),
        S(None, "jar", ("top", "bin1"), 0.07, rect=(82, 23, 88, 30), color="#e8b030", lid="#c8283a", label="#f4f0e6"),
        S(None, "generic", ("top", "bin2"), 0.08, rect=(74, 39, 90, 46), color="#f4f0e0", rough=0.4),
        S("door_bottles", "door_drinks", ("top", "bin3"), 0.11, rect=(72.5, 46, 99.5, 73.9), fit=False),
    ],
    "kitchen_pantry": [
        S(None, "panel", ("wall",), 0.05, rect=(2, 0, 98, 100), mat=M.wood("#d8c4a0", "#e8d8b8")),
        S(None, "shelf", ("wall",), 0.35, rect=(5, 36, 95, 38), key="s1", wood=("#d8c4a0", "#e8d8b8")),
        S(None, "shelf", ("wall",), 0.35, rect=(5, 56, 95, 58), key="s2", wood=("#d8c4a0", "#e8d8b8")),
        S(None, "shelf", ("wall",), 0.35, rect=(5, 78, 74, 80), key="s3", wood=("#d8c4a0", "#e8d8b8")),
        # the top shelf, above the eye: the beekeeper's honey stacked at the back (its foot hides
        # behind the shelf's edge), Lena's chocolate jar in front of it, the syrup, the party
        # things and the wine rack
        S("honey", "honey", ("top", "s1"), 0.1, rect=(7.5, 17.5, 42, 37.2), cols=6, rows=3),
        S("choc", "spread_jar", ("top", "s1"), 0.14, rect=(21.8, 25.8, 31.2, 36.2), name="LENA"),
        S("syrup", "syrup", ("top", "s1"), 0.08, rect=(46, 25.5, 51.5, 36.2), text="malina"),
        S("toothpicks", "napkins", ("top", "s1"), 0.05, rect=(55, 28.5, 63.5, 37.2)),
        S("toothpicks", "cocktail_sticks", ("top", "s1"), 0.05, rect=(64.3, 30, 68, 36.2)),
        S("wine", "wine_rack", ("top", "s1"), 0.16, rect=(72, 23, 92, 36.8), bottles=(0, 1)),
        # the middle shelf: the biscuits of both countries, baking things, tins, the leaflets
        S("biscuits", "prince_polo", ("top", "s2"), 0.1, rect=(12, 52.5, 20.5, 56)),
        S("biscuits", "packet", ("top", "s2"), 0.06, rect=(21.5, 50, 31, 56), title="Leibniz", sub="Butterkeks", ink="#f0d890", art=F.BISCUIT),
        S(None, "tin", ("top", "s2"), 0.09, rect=(34, 51, 38.5, 56), color="#c8382a", band="#f4e8c8"),
        S(None, "tin", ("top", "s2"), 0.09, rect=(39, 51, 43.5, 56), color="#c8382a", band="#f4e8c8"),
        S(None, "packet", ("top", "s2"), 0.09, rect=(46, 48, 53, 56), color="#f0ead8", ink="#2a4a8a", title="MĄKA", sub="pszenna · typ 450"),
        S(None, "preserves", ("top", "s2"), 0.1, rect=(81, 48.5, 93, 56)),
        S(None, "packet", ("top", "s2"), 0.1, rect=(5.8, 50.5, 11, 56), color="#f4f4f0", ink="#1a5aa8", title="Zucker", sub="1 kg"),
        S("magazine", "leaflets", ("top", "s2"), 0.22, rect=(60.5, 42.5, 78, 54.5)),
        # the bottom shelf: the bulk packs, the onions
        S("rolls", "roll_pack", ("top", "s3"), 0.24, rect=(12.5, 60, 30, 78), cols=3, deep=2, layers=2, text="12 ROLLEN"),
        S("rolls2", "roll_pack", ("top", "s3"), 0.24, rect=(33, 60.5, 46, 78), cols=2, deep=2, layers=4, band="#8a3ab8", text="16×"),
        S("basket", "onion_basket", ("top", "s3"), 0.3, rect=(50.5, 66, 69.5, 78)),
        S("pumpkin", "pumpkin", ("z", 0), 0.2, rect=(57.5, 92.5, 69, 99.5)),
        # on the step stool that reaches the top shelf
        S("towels", "tea_towels", ("z", 0), 0.3, n=10, t=0.016, stool=True),
        S("bags", "bag_of_bags", ("z", 0), 0.25, rect=(76.5, 74, 90, 99.5)),
    ],
}
