"""Lena's bedroom: desk by the window with the birthday calendar, the bed with her framed
drawings above it, the nightstand with the lamp switched on."""

from . import materials as M
from .papers import quorril_svg
from .scene import S

ROOM = dict(bounds=(-1.8, -2.6, 3.5, 2.8), height=2.7, wall="#e7dff0", floor="parquet",
            walls={"E": "#dfe8ef"}, window=dict(wall="N", center=0.8, width=1.2, z0=0.9, z1=2.35),
            sun_elev=12, sun_az=30, sun_energy=4.5, window_energy=220, fill=70, sky=0.75)

# Lena's furniture: waxed pine
PINE = ("#c29a68", "#d8b88a")


def face(cx, cy, r, skin, hair, old):
    """A face pulling a face: eyes crossed, tongue out; the family's nose."""
    hair_shape = (f'<ellipse cx="{cx}" cy="{cy - r * 0.9}" rx="{r * 0.55}" ry="{r * 0.35}" fill="{hair}"/>' if old else
                  f'<path d="M{cx - r * 1.05},{cy + r * 0.2} Q{cx - r * 1.1},{cy - r * 1.3} {cx},{cy - r * 1.15} Q{cx + r * 1.1},{cy - r * 1.3} {cx + r * 1.05},{cy + r * 0.2} Z" fill="{hair}"/>'
                  f'<rect x="{cx + r * 0.85}" y="{cy - r * 0.9}" width="{r * 0.25}" height="{r * 0.2}" fill="#7b4fb0"/>')
    body = (f'{hair_shape}<ellipse cx="{cx}" cy="{cy}" rx="{r * 0.85}" ry="{r}" fill="{skin}"/>'
            + (f'<path d="M{cx - r * 0.85},{cy - r * 0.35} Q{cx},{cy - r * 1.25} {cx + r * 0.85},{cy - r * 0.35}" fill="{hair}"/>' if old else
               f'<path d="M{cx - r * 0.85},{cy - r * 0.3} Q{cx - r * 0.2},{cy - r * 1.1} {cx + r * 0.6},{cy - r * 0.5}" fill="{hair}"/>'))
    for sx in (-1, 1):
        body += (f'<circle cx="{cx + sx * r * 0.33}" cy="{cy - r * 0.12}" r="{r * 0.17}" fill="#fff" stroke="#333" stroke-width="2"/>'
                 f'<circle cx="{cx + sx * r * 0.33 - sx * r * 0.08}" cy="{cy - r * 0.1}" r="{r * 0.08}" fill="#2a2a2a"/>')
        if old:
            body += f'<circle cx="{cx + sx * r * 0.33}" cy="{cy - r * 0.12}" r="{r * 0.22}" fill="none" stroke="#8a6a3a" stroke-width="3"/>'
    body += (f'<path d="M{cx},{cy - r * 0.05} q{r * 0.16},{r * 0.3} {r * 0.02},{r * 0.36} q{-r * 0.1},{r * 0.03} {-r * 0.14},{-r * 0.04}" fill="none" stroke="#a86a50" stroke-width="3"/>'
             f'<ellipse cx="{cx}" cy="{cy + r * 0.55}" rx="{r * 0.3}" ry="{r * 0.12}" fill="#6a2a2a"/>'
             f'<ellipse cx="{cx}" cy="{cy + r * 0.7}" rx="{r * 0.16}" ry="{r * 0.2}" fill="#e0606a"/>')
    return body


# the photo on Lena's desk: a summer garden behind the two of them
PHOTO = ('<rect y="300" width="300" height="200" fill="#6a9a4a"/><circle cx="250" cy="80" r="45" fill="#5a8a3a"/>'
         + face(92, 285, 68, "#f2c8a8", "#3a2418", False) + face(212, 275, 72, "#e8c0a0", "#d8d4cc", True)
         + '<path d="M20,500 Q92,280 170,500 Z" fill="#7b4fb0"/><path d="M135,500 Q212,270 295,500 Z" fill="#3a6a8a"/>'
         + '<rect x="8" y="8" width="284" height="484" fill="none" stroke="#fff" stroke-width="16"/>')

# the duvet's cover: little quorrils printed on lilac
DUVET = M.printed(M.svg_doc(400, 400, quorril_svg(100, 110, 55, "#8a7bc4") + quorril_svg(300, 300, 55, "#f0c030"), "#dcd2f0"), 400, 400)

# over the road: the old houses' tiled roofs and chimneys, the church spire in the low sun
ROOFS = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9fc0e0"/>'
         '<stop offset="0.6" stop-color="#f2d2b0"/><stop offset="1" stop-color="#f6c08a"/></linearGradient>'
         '<pattern id="tiles" width="24" height="16" patternUnits="userSpaceOnUse"><rect width="24" height="16" fill="#b5553a"/>'
         '<path d="M0,15 h24 M12,0 v8 M0,8 h24 M2,8 v8 M22,8 v8" stroke="#8a3a28" stroke-width="2"/></pattern></defs>'
         '<rect width="800" height="700" fill="url(#sky)"/>'
         '<ellipse cx="150" cy="200" rx="120" ry="26" fill="#fbe6cf" opacity="0.7"/><ellipse cx="620" cy="130" rx="90" ry="18" fill="#fbe6cf" opacity="0.6"/>'
         # the church: its tower, the clock, the copper spire with its cross
         '<rect x="470" y="250" width="90" height="300" fill="#c9a27a"/><rect x="470" y="250" width="30" height="300" fill="#a8825e"/>'
         '<circle cx="515" cy="300" r="24" fill="#f4eedc" stroke="#5a4630" stroke-width="4"/><path d="M515,300 v-16 M515,300 h11" stroke="#333" stroke-width="3"/>'
         '<rect x="500" y="345" width="30" height="50" rx="15" fill="#4a3a2e"/>'
         '<path d="M462,252 L515,40 L568,252 z" fill="#5f9a86"/><path d="M462,252 L515,40 L500,252 z" fill="#467a68"/>'
         '<path d="M515,40 v-34 M503,18 h24" stroke="#c8a040" stroke-width="5"/>'
         # the old houses' gables and hips in rows, the nearest lowest
         '<path d="M-20,470 L90,360 L200,470 z" fill="url(#tiles)"/><path d="M170,470 L240,380 L420,380 L480,470 z" fill="url(#tiles)"/>'
         '<path d="M560,470 L640,370 L720,370 L820,470 z" fill="url(#tiles)"/>'
         '<rect x="-20" y="470" width="840" height="230" fill="#e0cfb2"/>'
         '<path d="M-20,560 L60,470 L330,470 L400,560 z" fill="url(#tiles)"/><path d="M360,560 L470,440 L580,560 z" fill="url(#tiles)"/>'
         '<path d="M560,560 L620,480 L820,480 L820,560 z" fill="url(#tiles)"/>'
         '<rect x="-20" y="560" width="840" height="140" fill="#d9c4a2"/>'
         + "".join(f'<rect x="{x}" y="{y}" width="{cw}" height="{ch}" fill="#9a5a42"/><rect x="{x - 4}" y="{y - 6}" width="{cw + 8}" height="8" fill="#6a3e2e"/>'
                   for x, y, cw, ch in ((110, 350, 24, 50), (290, 350, 22, 44), (380, 352, 22, 40), (680, 340, 26, 46), (120, 440, 26, 46), (260, 445, 22, 40), (690, 452, 24, 40)))
         + "".join(f'<rect x="{x}" y="{y}" width="34" height="44" fill="#5a6a7a" stroke="#f2ece0" stroke-width="4"/>'
                   for x, y in ((40, 600), (140, 600), (240, 600), (440, 600), (540, 600), (660, 600), (90, 505), (610, 505), (700, 505)))
         + '<path d="M0,470 H800 M0,560 H800" stroke="#8a6a4a" stroke-width="5"/>')

SCENES = {
    "bedroom": [
        # the casement fills the wall's opening, the roofs of Oma Irena's street behind it; the
        # poster hangs beside it below the ceiling
        S("window", "window", ("wall",), 0.1, rect=(53.7, 32.6, 76, 52.8), fit=False, handle=True, view_depth=0.08, view_scale=1.05,
          view=M.svg_texture(M.svg_doc(800, 700, ROOFS), 800, 700, 0.8, 1.5)),
        S("poster", "poster", ("wall",), 0.01, rect=(81, 29, 93, 42.5)),
        # a tall floor mirror with stickers round its glass, the jeans on a hanger hooked over its
        # top
        S("mirror", "mirror", ("d", 1.5), 0.03, rect=(-6, 12, 21.5, 92.2), stand=True, stickers="hung", fit=False),
        S("jeans_mirror", "jeans", ("d", 1.43), 0.06, color="#4a6a9a", hanger=0.43),
        # Lena's desk against the wall: a pine top on four legs, a shelf low down and a board at
        # the back; its close-up is taken from a chair's height in front of it
        S("desk", "table", ("z", 0), 0.6, rect=(24.39, 54.9, 47.47, 68.13), fit=False, wood=PINE, shelf=0.3, back=True),
        S("desk", "books_row", ("z", 0.75), 0.18, rect=(27.88, 51.55, 31.83, 55.19), key="desk_books", fit=False),
        S("desk", "pencils", ("z", 0.75), 0.08, rect=(31.69, 52.57, 33.33, 55.4), key="desk_pencils", fit=False),
        S("desk", "laptop", ("z", 0.75), 0.22, rect=(33.49, 51.94, 40.26, 55.56), key="desk_laptop", fit=False),
        S("desk", "flowers", ("z", 0.75), 0.1, rect=(40.46, 51.93, 42.49, 55.33), key="desk_flowers", fit=False),
        # the leads hang down behind it to the power strip on the floor; the spare ones lie
        # coiled on the shelf
        S("desk", "cable_drop", ("z", 0), 0.6, rect=(26.04, 55.32, 45.82, 68.13), key="desk_cables", fit=False, n=6),
        S("desk", "cables", ("z", 0.31), 0.25, rect=(28.51, 60.67, 34.77, 62.36), key="desk_coil", fit=False, n=3, color="#222222", coil=True, tall=0.16, loops=3),
        # the wall over it as the close-up shows it: the calendar, the pendant on its ribbon, the
        # checklist, three sketches and the photo; higher up more drawings pinned to the wall
        S("desk", "calendar", ("wall",), 0.005, rect=(28.85, 43.15, 34.13, 49.83), key="desk_calendar", fit=False),
        S("desk", "pendant", ("wall",), 0.005, rect=(26.72, 44.28, 28.24, 47.22), key="desk_pendant", fit=False),
        S("desk", "checklist", ("wall",), 0.003, rect=(34.72, 44.32, 37.54, 48.54), key="desk_checklist", fit=False),
        S("desk", "sketches", ("wall",), 0.005, rect=(38.0, 43.85, 44.56, 48.54), key="desk_sketches", fit=False),
        S("desk", "framed", ("wall",), 0.03, rect=(43.63, 49.47, 45.96, 53.0), key="desk_photo", fit=False, frame="#f0c030",
          svg=M.svg_doc(300, 500, PHOTO, "#9ab8c8"), px=300, py=500),
        S("desk", "pinboard", ("wall",), 0.015, rect=(25.93, 35.0, 36.67, 41.67), key="desk_pinboard", fit=False),
        S("desk", "pinned", ("wall", 0.0135), 0.003, rect=(26.67, 35.56, 30.37, 38.89), key="pin_a", fit=False, kind="quorril", tilt=0.05),
        S("desk", "pinned", ("wall", 0.0135), 0.003, rect=(31.11, 35.56, 34.44, 38.61), key="pin_b", fit=False, kind="cat", tilt=-0.06, pin="#26c"),
        S("desk", "pinned", ("wall", 0.0135), 0.003, rect=(31.85, 39.03, 35.56, 41.25), key="pin_c", fit=False, kind="sneaker", tilt=0.03, pin="#f0c030"),
        S("desk", "pinned", ("wall", 0.0135), 0.003, rect=(27.04, 39.31, 30.56, 41.25), key="pin_d", fit=False, kind="house", tilt=-0.04, pin="#2a4"),
        S("desk", "pinned", ("wall",), 0.003, rect=(37.78, 39.44, 40.37, 41.94), key="pin_e", fit=False, kind="quorril", tilt=0.06, pin="#c8553d", paper="#fdf3d8"),
        # the swivel chair pulled out at the desk's end, half turned to it, the hoodie over its back
        S("chair", "swivel_chair", ("z", 0), 0.56, rect=(45.88, 52.18, 61.17, 74.25), fit=False, yaw=30, hoodie="#7b4fb0"),
        S("backpack", "slumped_backpack", ("z", 0), 0.22, rect=(22.19, 62.67, 31.03, 71.44), fit=False, color="#3a8a7a"),
        S("bed", "cabin_bed", ("z", 0), 0.95, wood=PINE, print=DUVET),
        # the gym bag lies open in front, the overdue library book beside it
        S("floor_bag", "holdall", ("z", 0), 0.28, rect=(24.97, 77.62, 49.49, 92.15), fit=False, color="#2f5f9a"),
        S("floor_bag", "library_book", ("z", 0), 0.17, rect=(52.47, 85.43, 64.32, 90.74), key="library_book", fit=False, color="#2f5f4a", yaw=-8),
        # the round quorril-face rug in front of the bed, its ears towards it
        S(None, "quorril_rug", ("z", 0), 0.8, rect=(56.73, 74.6, 92.65, 87.04)),
    ],
    "bedroom_desk": [
        S("calendar", "calendar", ("wall",), 0.005, fit=False),
        S("pendant", "pendant", ("wall",), 0.005, rect=(13.9, 7.8, 20.4, 20.4)),
        S("checklist", "checklist", ("wall",), 0.003),
        S("wall_art", "sketches", ("wall",), 0.005),
        # the photo: Lena and Oma Irena cheek to cheek, pulling the same face (eyes crossed, tongues
        # out) with the same nose
        S("frame_desk", "framed", ("wall",), 0.03, frame="#f0c030", svg=M.svg_doc(300, 500, PHOTO, "#9ab8c8"), px=300, py=500),
        S(None, "slab", ("z", 0.75), 1.3, rect=(0, 60, 100, 72.5), key="desk", mat=M.wood(*PINE), grow=1.5,
          # a thin top: we sit close at its edge, and a thicker one hides the shelf underneath
          t=0.02),
        S(None, "slab", ("z", 0.3), 1.1, rect=(0, 60, 100, 100), mat=M.wood(*PINE), grow=1.5, t=0.02),
        S("books", "books_row", ("z", 0.75), 0.22),
        S("pencils", "pencils", ("z", 0.75), 0.08),
        S("book2", "books_stack", ("z", 0.75), 0.22, n=3),
        S("laptop", "laptop", ("z", 0.75), 0.24),
        S("flowers", "flowers", ("z", 0.75), 0.1),
        S("pig", "piggy", ("z", 0.75), 0.1),
        S("phone", "phone", ("z", 0.75), 0.07, inset=0.8),
        S("headphones", "headphones", ("z", 0.75), 0.15),
        S("folder", "folder", ("z", 0.75), 0.25, color="#c8283a"),
        S("power_strip", "power_strip", ("z", 0.3), 0.05, inset=1.0, tall=0.2, color="#3a3a3a"),
        S("cables", "cables", ("z", 0.3), 0.25, n=4, color="#222222", coil=True, inset=1.1, tall=0.16, loops=4),
    ],
    "bedroom_bed": [
        # the wardrobe stands in the far corner, the laundry basket in front of it
        S("wardrobe", "wardrobe", ("wall",), 0.5, rect=(76, 34, 99, 75.4), front="#f0ede6", wood=PINE, legs=0, fit=False),
        S("drawings", "drawings", ("wall",), 0.02),
        # a mid-sleeper along the far wall, the mattress at eye height, the ladder at its foot
        # the duvet's cover printed with little quorrils on lilac
        S("duvet", "cabin_bed", ("z", 0), 0.95, rect=(4, 47, 72, 80), wood=PINE,
          print=DUVET),
        # at the head of the bed a flat pillow on the duvet, the big one stood up on it against the wall
        S(None, "generic", ("top", "duvet", -0.13), 0.45, rect=(9, 50.5, 40, 53.5), key="under_pillow", shape="soft", color="#c9b8e8"),
        S("pillow", "generic", ("top", "under_pillow", -0.01), 0.18, shape="soft", color="#f0d27a"),
        S("drawer", "cabinet", ("z", 0), 0.2, rect=(20, 72, 60, 82), cols=2, front="#d8c4a0"),
        S("basket", "bowl", ("z", 0), 0.3, color="#b08850", fill=["#8a7bc4", "#f0c030"]),
        # the round quorril-face rug in front of the wardrobe, its ears towards it
        S("rug", "quorril_rug", ("z", 0), 1.2, rect=(12, 82.5, 76, 94)),
    ],
    "cu_drawings": [
        S(None, "panel", ("wall",), 0.01, rect=(0, 0, 100, 100), mat=M.paint("#dfe8ef")),
        S("boat", "drawing_one", ("wall",), 0.02, kind="boat"),
        S("flowers_pic", "drawing_one", ("wall",), 0.02, kind="flowers_pic"),
        S("watch", "drawing_one", ("wall",), 0.02, kind="watch"),
        S("ring", "drawing_one", ("wall",), 0.02, kind="ring"),
    ],
    "bedroom_nightstand": [
        # the nightstand, a pace wide, its front 35 cm ahead: the camera looks over its top (7 cm
        # below the eye) and, under the top's front edge, into its open shelf
        S(None, "cabinet", ("z", 0), 0.75, rect=(-60, 67, 160, 242), key="stand", cols=1, open=(0,), inner=0.42, wood=PINE, legs=0.08, face=True),
        S("lamp", "lamp_table", ("z", 0.55), 0.25, watts=30),
        # the porcelain fox at the lamp's foot looks along the top at the manga on the left
        S("fox", "porcelain_fox", ("z", 0.55), 0.08),
        S("manga", "books_stack", ("z", 0.55), 0.18, n=4),
        S("plush", "plush", ("z", 0.55), 0.1, rect=(9, 37, 24, 61.5), color="#f0a0b0", restitched=True),
        S("glasses_ns", "glasses", ("top", "manga"), 0.08, heart=True, missing=1, color="#d8287a"),
        S("nivea", "tin", ("z", 0.55), 0.08, color="#1a3a8a", band="#ffffff"),
        S("clutter", "cables", ("z", 0.55), 0.15, rect=(47, 59, 66, 65), n=3, color="#e8e2d6"),
        S("magazines", "books_stack", ("z", 0.42), 0.3, n=7, seed=4),
    ],
}
