"""Papers and pictures: Lena's drawings, posters, the birthday calendar, the map, magnets and
postcards, framed prints, screens, letters and homework. The pictures on them are SVG drawn
here."""

import math

from . import materials as M
from .geom import box, cyl, plane, sphere

INK = "#5b2a86"


def _svg(w, h, body, bg="#fbf8f0"):
    return M.svg_doc(w, h, body, bg)


# ─── drawn pictures ──────────────────────────────────────────────────────────────────────────────

def quorril_svg(cx, cy, r, col="#8a7bc4", extra=""):
    return (f'<g><ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 1.05}" fill="{col}" stroke="#2b2340" stroke-width="{r * 0.06}"/>'
            f'<path d="M{cx - r * 0.7},{cy - r * 0.7} l{-r * 0.15},{-r * 0.5} l{r * 0.45},{r * 0.25}z" fill="{col}" stroke="#2b2340" stroke-width="{r * 0.05}"/>'
            f'<path d="M{cx + r * 0.7},{cy - r * 0.7} l{r * 0.15},{-r * 0.5} l{-r * 0.45},{r * 0.25}z" fill="{col}" stroke="#2b2340" stroke-width="{r * 0.05}"/>'
            f'<ellipse cx="{cx}" cy="{cy + r * 0.25}" rx="{r * 0.55}" ry="{r * 0.6}" fill="#efe2c8"/>'
            f'<circle cx="{cx - r * 0.32}" cy="{cy - r * 0.25}" r="{r * 0.22}" fill="#fff" stroke="#2b2340" stroke-width="{r * 0.04}"/>'
            f'<circle cx="{cx + r * 0.32}" cy="{cy - r * 0.25}" r="{r * 0.22}" fill="#fff" stroke="#2b2340" stroke-width="{r * 0.04}"/>'
            f'<circle cx="{cx - r * 0.3}" cy="{cy - r * 0.22}" r="{r * 0.11}" fill="#1a1a1a"/>'
            f'<circle cx="{cx + r * 0.34}" cy="{cy - r * 0.22}" r="{r * 0.11}" fill="#1a1a1a"/>'
            f'<path d="M{cx - r * 0.1},{cy} l{r * 0.1},{r * 0.15} l{r * 0.1},{-r * 0.15}z" fill="#e3a24a"/>{extra}</g>')


DRAWINGS = {
    "boat": ('<path d="M40,520 q60,-30 120,0 t120,0 t120,0 t120,0" stroke="{ink}" stroke-width="7" fill="none"/>'
             '<path d="M40,560 q60,-30 120,0 t120,0 t120,0 t120,0" stroke="{ink}" stroke-width="5" fill="none"/>'
             '<path d="M120,470 L380,470 L340,520 L160,520 z" fill="none" stroke="{ink}" stroke-width="8"/>'
             '<path d="M250,460 L250,130 L400,440 z" fill="none" stroke="{ink}" stroke-width="7"/>'
             '<path d="M240,160 L110,440 L240,440 z" fill="none" stroke="{ink}" stroke-width="6"/>'
             '<path d="M250,130 l40,15 l-40,15" fill="{ink}"/>', "7"),
    "flowers_pic": ('<path d="M250,620 L230,330 M250,620 L300,300 M250,620 L170,360 M250,620 L350,380" stroke="#3f6f3a" stroke-width="7" fill="none"/>'
                    '<g fill="#d94a6a"><circle cx="230" cy="300" r="40"/><circle cx="300" cy="270" r="34"/></g>'
                    '<g fill="#f0c030"><circle cx="170" cy="340" r="32"/><circle cx="350" cy="360" r="30"/></g>'
                    '<g fill="#4a6ad9"><circle cx="270" cy="210" r="24"/><circle cx="140" cy="250" r="22"/><circle cx="380" cy="270" r="22"/></g>'
                    '<path d="M180,620 L320,620 L300,700 L200,700 z" fill="#c9a87a" stroke="#5a3a20" stroke-width="5"/>', "5"),
    "watch": ('<circle cx="250" cy="380" r="170" fill="none" stroke="#333" stroke-width="10"/>'
              '<circle cx="250" cy="380" r="150" fill="none" stroke="#777" stroke-width="3"/>'
              '<rect x="225" y="170" width="50" height="40" fill="none" stroke="#333" stroke-width="8"/>'
              '<circle cx="250" cy="150" r="22" fill="none" stroke="#333" stroke-width="8"/>'
              '<path d="M250,380 L250,270 M250,380 L320,410" stroke="#222" stroke-width="8"/>'
              '<path d="M130,300 l20,10 M340,470 l25,-30 M160,460 l30,20" stroke="#999" stroke-width="3"/>', "2"),
    "ring": ('<ellipse cx="250" cy="430" rx="150" ry="120" fill="none" stroke="#b58a2a" stroke-width="28"/>'
             '<ellipse cx="250" cy="430" rx="150" ry="120" fill="none" stroke="#6e4f12" stroke-width="4"/>'
             '<path d="M200,300 L250,220 L300,300 L250,350 z" fill="#7a0f22" stroke="#3a0610" stroke-width="6"/>'
             '<path d="M235,260 L255,235 L265,270 z" fill="#e86a80"/>', "9"),
}


def drawing_svg(kind):
    body, num = DRAWINGS[kind]
    return _svg(500, 760, body.format(ink=INK) +
                f'<text x="455" y="735" font-family="cursive" font-size="54" fill="#333" text-anchor="end">{num}</text>'
                '<rect x="6" y="6" width="488" height="748" fill="none" stroke="#e2ddd0" stroke-width="4"/>', "#f7f3e8")


def framed(f, p):
    """A picture in a frame with a mat; `svg` is the picture, `frame` its colour."""
    w, h = f.w, f.h
    fc = p.get("frame", "#2a2a2a")
    fm = M.metal(fc, 0.3) if p.get("gilt") else M.paint(fc, 0.5)
    t = min(w, h) * p.get("t", 0.07)
    box(f.root, (0, 0.012, h / 2), (w, 0.02, h), fm, 0.004)
    mat = M.svg_texture(p["svg"], p.get("px", 500), p.get("py", 760), 0.7)
    plane(f.root, (0, -0.001, h / 2), w - 2 * t, h - 2 * t, mat, "picture")


def drawings(f, p):
    """Lena's four framed drawings in a 2×2 grid, portrait frames."""
    kinds = ["boat", "flowers_pic", "watch", "ring"]
    gh = f.h
    fh = gh * 0.47
    fw = min(fh * 0.85, f.w * 0.47)
    for i, k in enumerate(kinds):
        cx = (i % 2 - 0.5) * (fw * 1.12)
        cz = gh - (i // 2) * gh * 0.53 - fh / 2
        box(f.root, (cx, 0.01, cz), (fw, 0.02, fh), M.wood("#d8c4a0", "#e8d8b8"), 0.003)
        plane(f.root, (cx, -0.001, cz), fw * 0.86, fh * 0.9, M.svg_texture(drawing_svg(k), 500, 760, 0.7), k)


def drawing_one(f, p):
    """One of Lena's drawings filling its hotspot (the close-up of the framed drawings)."""
    w, h = f.w, f.h
    box(f.root, (0, 0.01, h / 2), (w, 0.02, h), M.wood("#d8c4a0", "#e8d8b8"), 0.004)
    plane(f.root, (0, -0.001, h / 2), w * 0.86, h * 0.9, M.svg_texture(drawing_svg(p["kind"]), 500, 760, 0.7), p["kind"])


def poster(f, p):
    svg = _svg(600, 900, quorril_svg(300, 420, 190, "#8a7bc4") +
               '<text x="300" y="720" font-family="sans-serif" font-weight="bold" font-size="70" fill="#2b2340" text-anchor="middle">Be round.</text>'
               '<text x="300" y="810" font-family="sans-serif" font-weight="bold" font-size="70" fill="#c8553d" text-anchor="middle">Be brave.</text>', "#f3d9a0")
    plane(f.root, (0, -0.001, f.h / 2), f.w, f.h, M.svg_texture(svg, 600, 900, 0.6), "poster")


def sketches(f, p):
    """Pinned-up sketches: pigeons, hands, a radiator."""
    items = ['<ellipse cx="150" cy="180" rx="90" ry="60" fill="none" stroke="#444" stroke-width="5"/><circle cx="225" cy="130" r="30" fill="none" stroke="#444" stroke-width="5"/>',
             '<path d="M80,300 q40,-200 80,-40 q20,-180 60,-10 q30,-150 60,20 q40,-100 50,60 q-20,150 -150,150 z" fill="none" stroke="#444" stroke-width="5"/>',
             '<g stroke="#444" stroke-width="5" fill="none">' + "".join(f'<rect x="{40 + 36 * k}" y="80" width="26" height="240" rx="10"/>' for k in range(6)) + '</g>']
    n = len(items)
    for i, body in enumerate(items):
        cx = -f.w / 2 + f.w * (i + 0.5) / n
        ang = (i - 1) * 0.05
        plane(f.root, (cx, -0.001 - 0.001 * i, f.h * 0.5), f.w / n * 0.92, f.h * 0.9,
              M.svg_texture(_svg(300, 400, body, "#f4f1e8"), 300, 400, 0.7), "sketch", rot=(math.pi / 2, ang, 0))
        sphere(f.root, (cx, -0.004, f.h * 0.92), (0.012,) * 3, M.plastic(["#d23", "#26c", "#2a4"][i]))


PINUPS = {
    "quorril": lambda: quorril_svg(150, 210, 95, "none"),
    "cat": lambda: ('<g stroke="#444" stroke-width="5" fill="none"><ellipse cx="150" cy="270" rx="85" ry="70"/><circle cx="150" cy="160" r="55"/>'
                    '<path d="M105,125 l-10,-50 l40,30 M195,125 l10,-50 l-40,30 M235,280 q60,-10 40,-90"/>'
                    '<circle cx="130" cy="155" r="6"/><circle cx="170" cy="155" r="6"/><path d="M140,180 q10,10 20,0"/></g>'),
    "house": lambda: ('<g stroke="#444" stroke-width="5" fill="none"><path d="M60,330 v-140 l90,-80 l90,80 v140 z"/><rect x="125" y="250" width="50" height="80"/>'
                      '<rect x="80" y="200" width="35" height="35"/><rect x="185" y="200" width="35" height="35"/><path d="M190,140 v-45 h25 v68"/></g>'
                      '<circle cx="245" cy="70" r="30" fill="#f0c030"/>'),
    "sneaker": lambda: ('<g stroke="#444" stroke-width="5" fill="none"><path d="M40,300 q0,-60 40,-90 l60,-40 q30,40 90,50 q40,10 40,60 v20 z"/>'
                        '<path d="M40,300 h230 M110,200 l25,25 M130,185 l25,25 M150,172 l25,25"/></g>'
                        '<path d="M70,270 q80,-10 160,0" stroke="#7b2fbf" stroke-width="8" fill="none"/>'),
}


def pinboard(f, p):
    """A cork board in a thin pine frame, for drawings pinned to it."""
    w, h = f.w, f.h
    box(f.root, (0, 0.008, h / 2), (w, 0.014, h), M.wood("#c29a68", "#d8b88a"), 0.003, "frame")
    box(f.root, (0, 0.0, h / 2), (w - 0.03, 0.004, h - 0.03), M.paint(p.get("color", "#b98b5e"), 0.95), 0.001, "cork")


def pinned(f, p):
    """One sheet pinned to the wall, a little askew: `kind` the drawing on it (PINUPS), `pin`
    the pin's colour, `tilt` in radians."""
    svg = _svg(300, 400, PINUPS[p.get("kind", "quorril")](), p.get("paper", "#f6f3ea"))
    plane(f.root, (0, -0.001, f.h / 2), f.w, f.h, M.svg_texture(svg, 300, 400, 0.7), "sheet", rot=(math.pi / 2, p.get("tilt", 0), 0))
    sphere(f.root, (0, -0.004, f.h * 0.92), (min(0.012, f.w * 0.1),) * 3, M.plastic(p.get("pin", "#d23")))


def checklist(f, p):
    lines = "".join(f'<rect x="40" y="{70 + 55 * k}" width="28" height="28" fill="none" stroke="#333" stroke-width="4"/>'
                    f'<path d="M80,{92 + 55 * k} h{180 + (k * 37) % 90}" stroke="#3a4a9a" stroke-width="5"/>' +
                    (f'<path d="M42,{80 + 55 * k} l12,14 l20,-26" stroke="#c8283a" stroke-width="6" fill="none"/>' if k < 3 else "")
                    for k in range(7))
    plane(f.root, (0, -0.001, f.h / 2), f.w, f.h, M.svg_texture(_svg(300, 460, lines, "#fdfcf5"), 300, 460, 0.7), "paper")


def calendar_svg():
    """Lena's perpetual birthday calendar, July page. Day 5 sits at (0.178, 0.836) of the sheet,
    where the birthday mark is drawn over the photo; the month's name, centred at (0.5, 0.62),
    is drawn over it too, in the player's language."""
    W, H = 900, 1140
    art = quorril_svg(470, 330, 200, "#8a7bc4",
                      '<path d="M330,520 q140,60 280,0" stroke="#e3a24a" stroke-width="18" fill="none"/>'
                      '<circle cx="720" cy="150" r="70" fill="#f0c030"/>'
                      '<path d="M60,600 q200,-60 400,0 t400,0" stroke="#4a8ad9" stroke-width="14" fill="none"/>')
    body = f'<rect x="30" y="20" width="{W - 60}" height="600" fill="#dff0fb"/>' + art
    col_w, row_h = 0.118 * W, 0.045 * H
    u0, v1 = 0.178 * W - col_w, 0.836 * H
    for d in range(1, 32):
        idx = d + 3
        c, r = idx % 7, idx // 7
        x, y = u0 + c * col_w, v1 + (r - 1) * row_h
        body += f'<text x="{x:.0f}" y="{y + 14:.0f}" font-family="serif" font-size="40" fill="#333" text-anchor="middle">{d}</text>'
        body += f'<line x1="{x - 45:.0f}" y1="{y + 24:.0f}" x2="{x + 45:.0f}" y2="{y + 24:.0f}" stroke="#bbb" stroke-width="2"/>'
    body += (f'<text x="{0.178 * W:.0f}" y="{v1 + 36:.0f}" font-family="sans-serif" font-size="13" fill="#555" text-anchor="middle">*1938</text>'
             '<circle cx="450" cy="10" r="8" fill="#555"/>')
    return _svg(W, H, body, "#fdfbf4")


def calendar(f, p):
    plane(f.root, (0, -0.002, f.h / 2), f.w, f.h, M.svg_texture(calendar_svg(), 900, 1140, 0.65), "calendar")
    box(f.root, (0, 0.002, f.h - 0.006), (f.w, 0.006, 0.012), M.metal("#444444"), 0.002, "spiral")


def pendant(f, p):
    w, h = f.w, f.h
    box(f.root, (0, -0.002, h * 0.6), (0.006, 0.003, h * 0.75), M.fabric("#c8283a"), 0.0, "ribbon")
    cyl(f.root, (0, -0.005, h * 0.15), w * 0.35, 0.006, M.metal("#a8a8a8", 0.35), rot=(math.pi / 2, 0, 0))
    sphere(f.root, (0, -0.003, h * 0.98), (0.01,) * 3, M.plastic("#ddd"))


def map_svg():
    body = '<rect width="1000" height="1300" fill="#f1ecd9"/>'
    for k in range(18):
        body += f'<path d="M{-50 + k * 70},0 L{100 + k * 60},1300" stroke="#ffffff" stroke-width="{10 + (k % 3) * 6}"/>'
        body += f'<path d="M0,{k * 80} L1000,{60 + k * 75}" stroke="#ffffff" stroke-width="{8 + (k % 4) * 5}"/>'
    body += '<path d="M0,520 C200,480 380,600 560,560 S900,420 1000,470" stroke="#8fc0e0" stroke-width="50" fill="none"/>'
    body += '<rect x="620" y="700" width="140" height="110" fill="#bcd9a0"/><rect x="120" y="860" width="200" height="120" fill="#bcd9a0"/>'
    body += '<path d="M300,900 L380,820 L470,830 L520,760" stroke="#7b2fbf" stroke-width="12" fill="none" stroke-linecap="round"/>'
    body += '<path d="M520,745 c-20,-30 -55,-5 -30,25 l30,30 l30,-30 c25,-30 -10,-55 -30,-25z" fill="#d61c46"/>'
    # Lena's word beside the heart, at (560, 740), is drawn over the photo in the player's language
    body += '<text x="500" y="110" font-family="serif" font-size="90" fill="#333" text-anchor="middle">Berlin-Mitte</text>'
    return _svg(1000, 1300, body, "#f1ecd9")


def city_map(f, p):
    framed(f, {"svg": map_svg(), "px": 1000, "py": 1300, "frame": "#1a1a1a", "t": 0.04})


def magnets_board(f, p):
    """The steel cooker hood, its front the family's noticeboard: a tall front over a shallower
    body, so that from below the front hides the body's underside."""
    w, h = f.w, f.h
    steel = M.metal("#c2c2c2", 0.25)
    box(f.root, (0, 0.015, h / 2), (w, 0.03, h), steel, 0.01, "hood")
    box(f.root, (0, (f.dp + 0.03) / 2, h * 0.7), (w, f.dp - 0.03, h * 0.6), steel, 0.01, "body")


def card(f, p):
    """A paper card or postcard pinned by a magnet: `svg` the card, `magnet` its colour."""
    w, h = f.w, f.h
    plane(f.root, (0, -0.001, h / 2), w, h, M.svg_texture(p["svg"], p.get("px", 400), p.get("py", 300), 0.7), "card", rot=(math.pi / 2, p.get("tilt", 0), 0))
    cyl(f.root, (p.get("mx", 0) * w, -0.004, h * 0.88), min(w, h) * 0.09, 0.012, M.plastic(p.get("magnet", "#d22"), 0.3), rot=(math.pi / 2, 0, 0))


def screen(f, p):
    """A television or monitor: bezel, and a dark glossy or lit screen (`svg`, `emit`)."""
    w, h = f.w, f.h
    box(f.root, (0, 0.02, h / 2), (w, 0.035, h), M.plastic("#111111", 0.2), 0.006, "bezel")
    if p.get("svg"):
        plane(f.root, (0, -0.0005, h / 2), w * 0.96, h * 0.94, M.svg_texture(p["svg"], p.get("px", 800), p.get("py", 600), 0.2, p.get("emit", 2.0)), "display")
    else:
        box(f.root, (0, 0.0, h / 2), (w * 0.97, 0.004, h * 0.95), M.plastic("#050607", 0.04), 0.0, "display")


def laptop(f, p):
    w, h, dp = f.w, f.h, f.dp
    alu = M.metal("#b9bcc0", 0.3)
    box(f.root, (0, dp * 0.5, 0.008), (w, dp, 0.016), alu, 0.004)
    lid = box(f.root, (0, dp * 0.95, h * 0.5), (w, 0.01, h * 0.95), alu, 0.004, rot=(-0.2, 0, 0))
    plane(f.root, (0, dp * 0.94 - 0.01, h * 0.5), w * 0.92, h * 0.85, M.plastic("#0a0a0c", 0.05), "display", rot=(math.pi / 2 - 0.2, 0, 0))
    for i, c in enumerate(["#f2c94c", "#7b2fbf", "#4ab0a0"]):
        cyl(f.root, (-w * 0.25 + i * w * 0.2, dp * 0.95 + 0.008, h * 0.6), w * 0.04, 0.002, M.plastic(c), rot=(math.pi / 2 - 0.2, 0, 0))


def phone(f, p):
    """Lena's phone on its little stand, dark: the battery is flat."""
    w, h, dp = f.w, f.h, f.dp
    box(f.root, (0, dp * 0.6, 0.01), (w * 0.7, dp * 0.6, 0.02), M.plastic("#e8e2d6", 0.4), 0.004, "stand")
    ph = box(f.root, (0, dp * 0.5, h * 0.5), (w * 0.9, 0.012, h * 0.95), M.plastic("#1b1b22", 0.15), 0.004, rot=(-0.15, 0, 0))
    box(ph, (0, -0.0065, 0), (w * 0.84, 0.001, h * 0.88), M.plastic("#050507", 0.03), 0.0, "glass")


def note(f, p):
    plane(f.root, (0, f.dp / 2, 0.001), f.w, f.dp, M.paint(p.get("color", "#f7e67a"), 0.8), "note", rot=(-math.pi / 2, 0, p.get("rot", 0)))


def folder(f, p):
    w, h, dp = f.w, f.h, f.dp
    box(f.root, (0, dp / 2, h / 2), (w, dp, h), M.plastic(p.get("color", "#2f6fb5"), 0.5), 0.003)
    box(f.root, (0, dp / 2 - 0.003, h + 0.002), (w * 0.9, dp * 0.9, 0.004), M.paint("#f6f3ea", 0.7), 0.001)


def letters(f, p):
    """Unopened letters in a loose pile: window envelopes and a brown one, each with its stamp."""
    w, dp = f.w, f.dp
    kinds = [("#f6f3ea", True), ("#c8d4e0", True), ("#d8b888", False), ("#f6f3ea", False)]
    for i, (paper, window) in enumerate(kinds[:p.get("n", 3)]):
        body = (f'<rect x="330" y="20" width="50" height="60" fill="{["#c8283a", "#2f6fb5", "#3f8a2f", "#c8a030"][i]}"/>'
                '<path d="M300,40 q12,-10 24,0 q12,10 24,0" stroke="#555" stroke-width="3" fill="none"/>'
                + ('<rect x="40" y="110" width="200" height="70" fill="#e4ecf0" stroke="#c8d0d4"/>' if window else '')
                + '<rect x="60" y="125" width="150" height="8" fill="#444"/><rect x="60" y="145" width="120" height="8" fill="#444"/>'
                '<rect x="60" y="165" width="90" height="8" fill="#444"/>')
        env = M.svg_texture(_svg(400, 220, body, paper), 400, 220, 0.8)
        plane(f.root, (w * (0.12 * i - 0.15), dp / 2 + dp * 0.08 * (i % 2), 0.001 + 0.0012 * i), w * 0.7, w * 0.7 * 0.55, env, "letter",
              rot=(0, 0, 0.25 * (-1) ** i + 0.1 * i))


def homework(f, p):
    """An exercise book open on squared paper, sums in a child's hand, a pencil across it."""
    w, dp = f.w, f.dp
    grid = "".join(f'<path d="M{x},0 v400" stroke="#a8c0dc" stroke-width="1.5"/>' for x in range(0, 560, 20))
    grid += "".join(f'<path d="M0,{y} h560" stroke="#a8c0dc" stroke-width="1.5"/>' for y in range(0, 400, 20))
    sums = "".join(f'<text x="{30 + 280 * (k // 6)}" y="{50 + 55 * (k % 6)}" font-family="cursive" font-size="30" fill="#2a3a7a">{a} × {b} = {a * b if k % 4 else ""}</text>'
                   for k, (a, b) in enumerate(zip((7, 8, 6, 9, 12, 4, 7, 6, 8, 9, 11, 3), (6, 7, 9, 8, 3, 12, 8, 7, 9, 6, 4, 13))))
    page = M.svg_texture(_svg(560, 400, grid + '<path d="M280,0 v400" stroke="#888" stroke-width="4"/>' + sums, "#fbfaf4"), 560, 400, 0.8)
    plane(f.root, (0, dp / 2, 0.004), w * 0.8, w * 0.8 * 400 / 560, page, "exercise_book", rot=(0, 0, -0.12))
    box(f.root, (0, dp / 2, 0.0015), (w * 0.82, w * 0.82 * 400 / 560, 0.003), M.paint("#3a7ab8", 0.6), 0.0005, "cover")
    cyl(f.root, (-w * 0.2, dp / 2 - w * 0.2, 0.008), 0.004, w * 0.5, M.paint("#e8c030", 0.5), n=6, rot=(0, math.pi / 2, 0.5), bevel=0)


def records(f, p):
    """LP sleeves standing in a crate, the front one with its song ringed in purple."""
    w, h, dp = f.w, f.h, f.dp
    cols = ["#2b4a7a", "#c8553d", "#e8d9a8", "#222222", "#6a8a5a"]
    for i in range(6):
        y = dp * (0.1 + i * 0.14)
        box(f.root, (0, y, h / 2), (w * 0.98, 0.006, h * 0.98), M.paint(cols[i % 5], 0.5), 0.002, "sleeve", rot=(0.08 * (i % 2), 0, 0))
    front = _svg(600, 600, '<rect width="600" height="600" fill="#2b4a7a"/><circle cx="300" cy="250" r="170" fill="#f0c030"/>'
                 '<text x="300" y="500" font-family="serif" font-size="56" fill="#fff" text-anchor="middle">Blue Jeans</text>'
                 '<ellipse cx="300" cy="482" rx="190" ry="50" fill="none" stroke="#7b2fbf" stroke-width="9"/>', "#2b4a7a")
    plane(f.root, (0, dp * 0.1 - 0.005, h / 2), w * 0.98, h * 0.98, M.svg_texture(front, 600, 600, 0.5), "cover")
    box(f.root, (0, dp * 0.5, h * 0.2), (w * 1.04, dp, h * 0.4), M.wood("#8a5f3a", "#b58a5c"), 0.006, "crate")


def photo_frame(f, p):
    """Standing photo frame: Lena and her mother on the beach at Hel."""
    svg = _svg(400, 500, '<rect width="400" height="300" fill="#9ecbea"/><rect y="300" width="400" height="200" fill="#e8d6a8"/>'
               '<path d="M0,290 q100,-15 200,0 t200,0 v25 h-400z" fill="#3d7ab0"/>'
               '<circle cx="150" cy="250" r="34" fill="#e8b48a"/><rect x="115" y="285" width="70" height="150" rx="20" fill="#c8283a"/>'
               '<circle cx="260" cy="270" r="28" fill="#f0c8a0"/><rect x="232" y="300" width="56" height="120" rx="18" fill="#f0c030"/>', "#ffffff")
    w, h = f.w, f.h
    box(f.root, (0, f.dp * 0.5, h / 2), (w, 0.015, h), M.wood("#4a2e1c", "#6e4a30"), 0.004, rot=(-0.12, 0, 0))
    plane(f.root, (0, f.dp * 0.5 - 0.009, h / 2), w * 0.82, h * 0.85, M.svg_texture(svg, 400, 500, 0.3), "photo", rot=(math.pi / 2 - 0.12, 0, 0))


BUILDERS = {"framed": framed, "drawings": drawings, "drawing_one": drawing_one, "poster": poster, "sketches": sketches,
            "checklist": checklist, "calendar": calendar, "pendant": pendant, "city_map": city_map,
            "magnets_board": magnets_board, "card": card, "screen": screen, "laptop": laptop, "phone": phone,
            "note": note, "folder": folder, "records": records, "photo_frame": photo_frame, "letters": letters,
            "homework": homework, "pinned": pinned, "pinboard": pinboard}


def tv_quad(f, p):
    """The television in the corner, turned towards the room: its screen is the quad of the TV
    overlay, unprojected with the left edge at `dl` metres and the right edge at `dr`."""
    import bpy
    from mathutils import Vector
    from .geom import screen_ray, cam_forward
    cam = bpy.context.scene.camera
    fwd = cam_forward(cam)
    pts = []
    for (sx, sy), dist in zip(p["quad"], (p["dl"], p["dr"], p["dr"], p["dl"])):
        o, d = screen_ray(cam, sx, sy)
        pts.append(o + d * (dist / d.dot(fwd)))
    inv = f.root.matrix_world.inverted()
    loc = [inv @ v for v in pts]
    me = bpy.data.meshes.new("tv_screen")
    me.from_pydata([tuple(v) for v in loc], [], [(3, 2, 1, 0)])
    me.uv_layers.new()
    ob = bpy.data.objects.new("tv_screen", me)
    from .geom import _finish
    _finish(ob, M.plastic("#07080a", 0.05), f.root)
    # bezel and body: the screen pushed back a little and grown by a border
    c = sum(loc, Vector()) / 4
    n = (loc[1] - loc[0]).cross(loc[3] - loc[0]).normalized()
    if n.dot(inv.to_3x3() @ fwd) < 0:
        n = -n
    grown = [c + (v - c) * 1.04 + n * 0.01 for v in loc]
    back = [v + n * 0.05 for v in grown]
    me2 = bpy.data.meshes.new("tv_body")
    me2.from_pydata([tuple(v) for v in grown + back], [], [(0, 1, 2, 3), (7, 6, 5, 4), (0, 4, 5, 1), (1, 5, 6, 2), (2, 6, 7, 3), (3, 7, 4, 0)])
    ob2 = bpy.data.objects.new("tv_body", me2)
    _finish(ob2, M.plastic("#161616", 0.3), f.root)


BUILDERS["tv_quad"] = tv_quad
