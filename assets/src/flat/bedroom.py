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

SCENES = {
    "bedroom": [
        # the casement fills the wall's opening, the courtyard's chestnut behind it; the poster
        # hangs beside it below the ceiling
        S("window", "window", ("wall",), 0.1, rect=(53.7, 32.6, 76, 52.8), fit=False, handle=True, view_depth=0.08, view_scale=1.05,
          view=M.svg_texture(M.svg_doc(800, 700, '<rect width="800" height="700" fill="#b4cde6"/><rect y="300" width="800" height="400" fill="#d9c9ae"/>'
                                       + "".join(f'<rect x="{30 + 150 * k}" y="{350 + 150 * j}" width="70" height="100" fill="#6a7a8a"/>' for k in range(6) for j in range(3))
                                       + '<ellipse cx="560" cy="290" rx="300" ry="230" fill="#5f8a3a"/><ellipse cx="420" cy="360" rx="170" ry="130" fill="#6f9a45"/>'), 800, 700, 0.8, 1.5)),
        S("poster", "poster", ("wall",), 0.01, rect=(81, 29, 93, 42.5)),
        # a tall floor mirror with stickers round its glass, the jeans on a hanger hooked over its
        # top; the bag lies on the floor in front of its foot
        S("mirror", "mirror", ("d", 1.5), 0.03, rect=(-6, 12, 21.5, 92.2), stand=True, stickers=True, fit=False),
        S("jeans_mirror", "jeans", ("d", 1.43), 0.06, color="#4a6a9a", hanger=0.43),
        S("desk", "cabinet", ("z", 0), 0.6, cols=1, rows=4, wood=PINE, front="#f0ede6", legs=0),
        S("chair", "chair", ("z", 0), 0.45, wood="#ededea", seat="#7b4fb0"),
        S("backpack", "backpack", ("z", 0), 0.2, color="#3a8a7a"),
        S("bed", "cabin_bed", ("z", 0), 0.95, wood=PINE, duvet="#8a7bc4"),
        S("floor_bag", "bag", ("z", 0), 0.16, rect=(3, 84, 17, 98), color="#d8b04a"),
        S(None, "rug", ("z", 0), 1.2, rect=(20, 80, 80, 100), color="#e8c8d8", col2="#f4ecf0"),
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
          print=M.printed(M.svg_doc(400, 400, quorril_svg(100, 110, 55, "#8a7bc4") + quorril_svg(300, 300, 55, "#f0c030"), "#dcd2f0"), 400, 400)),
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
        S("plush", "plush", ("z", 0.55), 0.15, rect=(9, 37, 24, 61.5), color="#f0a0b0"),
        S("glasses_ns", "glasses", ("top", "manga"), 0.08, heart=True, missing=1, color="#d8287a"),
        S("nivea", "tin", ("z", 0.55), 0.08, color="#1a3a8a", band="#ffffff"),
        S("clutter", "cables", ("z", 0.55), 0.15, rect=(47, 59, 66, 65), n=3, color="#e8e2d6"),
        S("magazines", "books_stack", ("z", 0.42), 0.3, n=7, seed=4),
    ],
}
