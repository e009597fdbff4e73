"""Food and the things of the larder and the fridge: jars of honey and pickles, packets, rolls
in their film, a wicker basket of onions, the pumpkin; pudding pots, half a lemon in cling film,
milk cartons, the crisper's vegetables and the door's bottles."""

import math
import random

from . import materials as M
from .geom import box, cyl, lumpy, plane, prism, sphere, torus


# ─── the larder ──────────────────────────────────────────────────────────────────────────────────

def _label(f, c, w, h, body, bg="#f4ecd8", px=(400, 200), tilt=0.0, rough=0.6, name="label"):
    """A flat printed or written label `w` × `h` centred at `c`, facing us, drawn on `px`
    pixels; `tilt` leans its top towards us (for a pot that widens upwards)."""
    mat = M.svg_texture(M.svg_doc(px[0], px[1], body, bg), px[0], px[1], rough)
    return plane(f.root, c, w, h, mat, name, rot=(math.pi / 2 + tilt, 0, 0))


def _hand(text, size, x, y, fill="#2a2a3a"):
    """Handwriting on a label."""
    return f'<text x="{x}" y="{y}" font-family="cursive" font-size="{size}" fill="{fill}" text-anchor="middle">{text}</text>'


def _filled(root, c, r, h, contents, level, glass="#f2eee4", name="jar"):
    """A glass vessel `h` tall full to `level` (a share of it): what it holds shows in its own
    colour, the glass only above it."""
    cyl(root, c, r, h * level, contents, name=name + "_contents")
    cyl(root, (c[0], c[1], c[2] + h * level), r, h * (1 - level), M.glass(glass), bevel=0.001, name=name)


HONEY_LABEL = ('<rect x="8" y="8" width="184" height="144" fill="none" stroke="#a87a2a" stroke-width="4"/>'
               '<text x="100" y="62" font-family="serif" font-size="46" fill="#4a3010" text-anchor="middle">MIÓD</text>'
               '<text x="100" y="98" font-family="serif" font-size="22" fill="#4a3010" text-anchor="middle">wielokwiatowy</text>'
               '<text x="100" y="132" font-family="serif" font-size="19" fill="#6a5030" text-anchor="middle">Pasieka · Mazury</text>')


def honey(f, p):
    """The beekeeper's honey jars stacked `rows` high, `cols` across: clear glass, the honey amber
    and thick, a gold lid, the apiary's paper label."""
    cols, rows = p.get("cols", 3), p.get("rows", 2)
    w, h, dp = f.w, f.h, f.dp
    pitch, jh = w / cols, h / rows
    r = min(pitch * 0.46, dp * 0.45)
    shades = [M.plastic(c, 0.25) for c in ("#a8601a", "#b8701e", "#985014")]
    lid = M.metal("#c8a040", 0.3)
    rnd = random.Random(p.get("seed", 4))
    for j in range(rows):
        for i in range(cols):
            x, z = -w / 2 + pitch * (i + 0.5) + rnd.uniform(-0.1, 0.1) * (pitch - 2 * r), j * jh
            _filled(f.root, (x, dp / 2, z), r, jh * 0.82, rnd.choice(shades), 0.9)
            cyl(f.root, (x, dp / 2, z + jh * 0.82), r * 0.94, jh * 0.18, lid, name="lid")
            _label(f, (x, dp / 2 - r - 0.001, z + jh * 0.42), r * 1.4, r * 1.12, HONEY_LABEL, "#f6ecd0", px=(200, 160), rough=0.7)


def spread_jar(f, p):
    """A family-size jar of chocolate spread: the brown spread behind the glass, a printed label
    with hazelnuts, a white lid with a name on it in marker."""
    w, h, dp = f.w, f.h, f.dp
    r = min(w * 0.48, dp * 0.45)
    _filled(f.root, (0, dp / 2, 0), r, h * 0.8, M.plastic("#3e2212", 0.35), 0.92)
    cyl(f.root, (0, dp / 2, h * 0.8), r * 0.97, h * 0.2, M.plastic("#f4f2ec", 0.4), name="lid")
    _label(f, (0, dp / 2 - r - 0.001, h * 0.4), r * 1.5, r * 1.1,
           '<rect y="150" width="300" height="70" fill="#f4e8c8"/>'
           '<text x="150" y="70" font-family="sans-serif" font-weight="bold" font-size="44" fill="#f4e8c8" text-anchor="middle">KREM</text>'
           '<text x="150" y="118" font-family="sans-serif" font-size="28" fill="#f4e8c8" text-anchor="middle">czekoladowy</text>'
           + "".join(f'<ellipse cx="{60 + 60 * k}" cy="186" rx="22" ry="18" fill="#a8642a"/>' for k in range(4)), "#8a2a1a", px=(300, 220), rough=0.5)
    name = p.get("name")
    if name:
        # written round the lid's rim in black marker
        marker = f'<text x="150" y="72" font-family="sans-serif" font-weight="bold" font-size="70" fill="#111111" text-anchor="middle" transform="rotate(-3 150 45)">{name}</text>'
        _label(f, (0, dp / 2 - r * 0.97 - 0.001, h * 0.9), r * 1.5, h * 0.17, marker, "#f4f2ec", px=(300, 90), rough=0.4, name="name")


def preserves(f, p):
    """Home-made jam in a row of jars, each with a cloth cap tied over its lid and the fruit
    written on it (`fruits`: name and colour a jar)."""
    fruits = p.get("fruits", (("truskawka", "#a8141e"), ("śliwka", "#4a1a3a"), ("morela", "#d8801a")))
    w, h, dp = f.w, f.h, f.dp
    pitch = w / len(fruits)
    r = min(pitch * 0.44, dp * 0.45)
    for i, (name, col) in enumerate(fruits):
        x = -w / 2 + pitch * (i + 0.5)
        _filled(f.root, (x, dp / 2, 0), r, h * 0.8, M.plastic(col, 0.2), 0.88)
        cyl(f.root, (x, dp / 2, h * 0.8), r * 1.12, h * 0.16, M.fabric(("#c83a3a", "#3a6ab8", "#3a8a4a")[i % 3], pattern="check", col2="#f4f0e6"), r2=r * 0.9, name="cap")
        _label(f, (x, dp / 2 - r - 0.001, h * 0.38), r * 1.3, r * 0.8, _hand(name, 30, 80, 62), px=(160, 100))


def wine_rack(f, p):
    """A little wooden wine rack, `tiers` bottles high, the bottles lying across it with their
    necks to the right; `bottles` of the tiers, counted from the bottom, hold one."""
    w, h, dp = f.w, f.h, f.dp
    tiers = p.get("tiers", 3)
    full = p.get("bottles", (0, 1))
    wood = M.wood("#8a5a34", "#a87448")
    pitch = h / tiers
    R = pitch * 0.4
    span = w * 0.55
    for sx in (-1, 1):
        box(f.root, (sx * span / 2, dp / 2, h / 2), (0.018, dp * 0.8, h), wood, 0.003, "end")
    # each bottle rests on two rails, one either side of it under its belly
    rail, off = 0.008, R * 0.6
    lift = math.sqrt((R + rail) ** 2 - off ** 2)
    for k in range(tiers):
        z = pitch * k + rail
        for yy in (dp / 2 - off, dp / 2 + off):
            cyl(f.root, (-span / 2, yy, z), rail, span, wood, n=12, rot=(0, math.pi / 2, 0), name="rail")
    glass, foil = M.plastic(p.get("color", "#2a0f14"), 0.12), M.metal("#6a1a22", 0.35)
    label = ('<text x="80" y="52" font-family="serif" font-size="28" fill="#3a2a1a" text-anchor="middle">Tinto</text>'
             '<text x="80" y="88" font-family="serif" font-size="18" fill="#6a5a4a" text-anchor="middle">2023</text>')
    for k in full:
        zc = pitch * k + rail + lift
        x0 = -w / 2 + w * 0.04
        body = w * 0.6
        cyl(f.root, (x0, dp / 2, zc), R, body, glass, rot=(0, math.pi / 2, 0), name="bottle")
        cyl(f.root, (x0 + body, dp / 2, zc), R, w * 0.1, glass, rot=(0, math.pi / 2, 0), r2=R * 0.32, name="shoulder")
        cyl(f.root, (x0 + body + w * 0.1, dp / 2, zc), R * 0.3, w * 0.22, foil, rot=(0, math.pi / 2, 0), name="neck")
        _label(f, (x0 + body * 0.35, dp / 2 - R - 0.001, zc), body * 0.36, R * 1.1, label, "#efe6d2", px=(160, 120))


def syrup(f, p):
    """Home-made syrup in a swing-top bottle: the dark red behind the glass, the porcelain stopper
    and its wire, a label in Oma's hand."""
    w, h, dp = f.w, f.h, f.dp
    r = min(w * 0.45, dp * 0.45)
    glass = M.glass("#f0e8e8")
    _filled(f.root, (0, dp / 2, 0), r, h * 0.62, M.plastic(p.get("color", "#7a0c1e"), 0.15), 0.9, name="bottle")
    cyl(f.root, (0, dp / 2, h * 0.62), r, h * 0.16, glass, r2=r * 0.36, name="shoulder")
    cyl(f.root, (0, dp / 2, h * 0.78), r * 0.34, h * 0.12, glass, name="neck")
    sphere(f.root, (0, dp / 2, h * 0.93), (r * 0.75, r * 0.75, h * 0.1), M.ceramic("#f2efe8"), "stopper")
    for sx in (-1, 1):
        box(f.root, (sx * r * 0.4, dp / 2, h * 0.86), (0.0015, 0.0015, h * 0.14), M.metal("#b8b8b8"), 0, "wire")
    _label(f, (0, dp / 2 - r - 0.001, h * 0.3), r * 1.5, r * 1.0, _hand(p.get("text", "malina"), 40, 90, 56) + _hand("2026", 30, 90, 98), px=(180, 120))


def napkins(f, p):
    """A packet of paper napkins standing against the wall, printed with balloons."""
    w, h, dp = f.w, f.h, f.dp
    rnd = random.Random(7)
    body = ""
    for k in range(9):
        x, y, col = 40 + 110 * (k % 3) + rnd.randint(-12, 12), 60 + 95 * (k // 3) + rnd.randint(-10, 10), rnd.choice(("#e8403a", "#3a8ad8", "#f0c030", "#48b06a", "#c85ab8"))
        body += (f'<path d="M{x},{y + 26} q-6,20 6,40" stroke="#888" stroke-width="2" fill="none"/>'
                 f'<ellipse cx="{x}" cy="{y}" rx="20" ry="25" fill="{col}"/><ellipse cx="{x - 7}" cy="{y - 9}" rx="5" ry="8" fill="#ffffff" opacity="0.6"/>')
    t = min(dp, 0.03)
    box(f.root, (0, dp - t / 2 - 0.01, h / 2), (w, t, h), M.paint("#fbfaf6", 0.7), 0.002, "packet")
    _label(f, (0, dp - t - 0.0105, h / 2), w * 0.98, h * 0.98, body, "#fbfaf6", px=(300, 300), rough=0.25, name="print")


def cocktail_sticks(f, p):
    """A shot glass of cocktail sticks, their frilled heads in party colours."""
    w, h, dp = f.w, f.h, f.dp
    r = min(w * 0.45, dp * 0.45)
    gh = h * 0.5
    cyl(f.root, (0, dp / 2, 0), r, gh, M.glass("#e8eeee"), r2=r * 1.1, name="glass")
    rnd = random.Random(11)
    wood = M.wood("#d8b888", "#e8cca0")
    for i in range(14):
        a, rr = rnd.uniform(0, 2 * math.pi), rnd.uniform(0, r * 0.7)
        tilt = (rnd.uniform(-0.12, 0.12), rnd.uniform(-0.12, 0.12), 0)
        x, y = rr * math.cos(a), dp / 2 + rr * math.sin(a)
        cyl(f.root, (x, y, 0.003), 0.0012, h * 0.95, wood, n=6, rot=tilt, bevel=0, name="stick")
        if i % 2 == 0:
            top = (x + h * 0.85 * math.sin(tilt[1]), y - h * 0.85 * math.sin(tilt[0]), h * 0.85)
            sphere(f.root, top, (0.007, 0.007, 0.01), M.plastic(rnd.choice(("#e8403a", "#3a8ad8", "#f0c030", "#48b06a")), 0.5), "frill", seg=10)


def prince_polo(f, p):
    """Wafer bars in their gold foil, heaped crosswise."""
    w, h, dp = f.w, f.h, f.dp
    gold, band = M.metal("#d8b048", 0.3), M.plastic("#1f3f8a", 0.35)
    layers = p.get("layers", 5)
    bar_h = h / layers
    rnd = random.Random(13)
    for k in range(layers):
        yaw = rnd.uniform(-0.25, 0.25)
        for j in range(2):
            c = (rnd.uniform(-0.1, 0.1) * w, dp * (0.3 + 0.4 * j), bar_h * (k + 0.5))
            box(f.root, c, (w * 0.9, dp * 0.34, bar_h * 0.95), gold, 0.003, "bar", rot=(0, 0, yaw))
            box(f.root, c, (w * 0.25, dp * 0.345, bar_h * 0.96), band, 0.002, "band", rot=(0, 0, yaw))


BISCUIT = ("".join(f'<circle cx="{60 + 18 * k}" cy="118" r="9" fill="#e8b860"/><circle cx="{60 + 18 * k}" cy="212" r="9" fill="#e8b860"/>' for k in range(11))
           + '<rect x="52" y="118" width="196" height="94" fill="#e8b860"/>'
           + "".join(f'<circle cx="{80 + 28 * (k % 6)}" cy="{140 + 48 * (k // 6)}" r="4" fill="#b8843a"/>' for k in range(12)))


def packet(f, p):
    """A cardboard or paper packet standing up, its front printed: `title`, `sub` under it and
    `art` (SVG in a 320 × 240 front) below."""
    w, h, dp = f.w, f.h, f.dp
    t = min(dp, w * 0.3)
    col, ink = p.get("color", "#c82a22"), p.get("ink", "#f8f0d8")
    box(f.root, (0, dp / 2, h / 2), (w, t, h), M.paint(col, 0.45), 0.004, "packet")
    body = (p.get("art", "") + f'<text x="160" y="62" font-family="serif" font-weight="bold" font-size="50" fill="{ink}" text-anchor="middle">{p.get("title", "")}</text>'
            f'<text x="160" y="96" font-family="sans-serif" font-size="22" fill="{ink}" text-anchor="middle">{p.get("sub", "")}</text>')
    _label(f, (0, dp / 2 - t / 2 - 0.001, h / 2), w * 0.98, h * 0.98, body, col, px=(320, 240), rough=0.35, name="front")


def leaflets(f, p):
    """Supermarket leaflets leaning against the wall, the front one's coupons cut out: holes
    with the page behind showing through."""
    w, h, dp = f.w, f.h, f.dp
    rnd = random.Random(p.get("seed", 17))
    pages = p.get("colors", ("#e8242a", "#f4d020", "#1a5aa8"))
    for k, col in enumerate(pages):
        body = f'<rect width="300" height="400" fill="#fafafa"/><rect width="300" height="70" fill="{col}"/>'
        body += f'<text x="150" y="50" font-family="sans-serif" font-weight="bold" font-size="38" fill="#ffffff" text-anchor="middle">{("ANGEBOTE", "SUPER!", "PROMOCJA")[k % 3]}</text>'
        for c in range(6):
            x, y = 15 + 140 * (c % 2), 85 + 103 * (c // 2)
            if k == len(pages) - 1 and c in (1, 4):
                # a coupon cut out: the next page's print shows through the hole
                body += f'<rect x="{x}" y="{y}" width="130" height="95" fill="#f4ead0"/><rect x="{x + 10}" y="{y + 12}" width="70" height="40" fill="{pages[0]}" opacity="0.7"/><rect x="{x}" y="{y}" width="130" height="95" fill="none" stroke="#c8c0b0" stroke-width="2"/>'
                continue
            body += (f'<rect x="{x}" y="{y}" width="130" height="95" fill="#ffffff" stroke="#dddddd"/>'
                     f'<rect x="{x + 12}" y="{y + 12}" width="60" height="60" rx="8" fill="{rnd.choice(("#7ab04a", "#d8803a", "#a83a3a", "#e0c060", "#5a8ac8"))}"/>'
                     f'<circle cx="{x + 100}" cy="{y + 62}" r="24" fill="#f4d020"/><text x="{x + 100}" y="{y + 70}" font-family="sans-serif" font-weight="bold" font-size="20" fill="#c8141a" text-anchor="middle">{rnd.choice(("0,99", "1,49", "2,29", "3,79"))}</text>')
        tex = M.svg_texture(M.svg_doc(300, 400, body), 300, 400, 0.3)
        lw, lh = w * 0.62, min(h, w * 0.62 * 4 / 3)
        lean = 0.12 + 0.04 * k
        x = -w / 2 + lw / 2 + (w - lw) * k / max(len(pages) - 1, 1)
        y = dp - 0.02 - 0.03 * k - lh / 2 * math.sin(lean)
        plane(f.root, (x, y, lh / 2 * math.cos(lean)), lw, lh, tex, "leaflet", rot=(math.pi / 2 - lean, 0, rnd.uniform(-0.05, 0.05)))


def roll_pack(f, p):
    """Paper rolls in a bulk pack: `cols` across, `deep` back, `layers` high, in clear film
    with a printed band."""
    cols, deep, layers = p.get("cols", 3), p.get("deep", 2), p.get("layers", 2)
    w, h, dp = f.w, f.h, f.dp
    r = min(w / cols, dp / deep) * 0.5
    lh = h / layers
    paper, core = M.paint("#f6f5f0", 0.9), M.paint("#a88a5a", 0.9)
    for k in range(layers):
        for j in range(deep):
            for i in range(cols):
                c = (r * (2 * i + 1 - cols), dp / 2 + r * (2 * j + 1 - deep), k * lh)
                cyl(f.root, c, r * 0.98, lh * 0.99, paper, name="roll", bevel=0.012)
                cyl(f.root, (c[0], c[1], c[2] + lh * 0.99), r * 0.3, 0.001, core, bevel=0, name="core")
    pw, pd = 2 * r * cols + 0.006, 2 * r * deep + 0.006
    box(f.root, (0, dp / 2, h / 2), (pw, pd, h + 0.004), M.glass("#f4f8f8"), 0.01, "film")
    _label(f, (0, dp / 2 - pd / 2 - 0.001, h * 0.5), pw * 0.9, pw * 0.9 / 4,
           f'<text x="200" y="66" font-family="sans-serif" font-weight="bold" font-size="46" fill="#ffffff" text-anchor="middle">{p.get("text", "")}</text>',
           p.get("band", "#2a6ab8"), px=(400, 100), rough=0.3, name="band")


def onion_basket(f, p):
    """A wicker basket heaped with onions and a few heads of garlic."""
    w, h, dp = f.w, f.h, f.dp
    bh = h * 0.42
    r = min(w, dp) * 0.48
    weave = ('<rect width="64" height="64" fill="#8a6436"/>'
             '<rect y="4" width="64" height="24" rx="10" fill="#c8a060"/><rect y="36" width="64" height="24" rx="10" fill="#b89050"/>'
             '<rect x="14" width="6" height="64" fill="#6a4826"/><rect x="46" width="6" height="64" fill="#6a4826"/>')
    wicker = M.printed(M.svg_doc(64, 64, weave), 64, 64, repeat=40.0)
    cyl(f.root, (0, dp / 2, 0), r * 0.8, bh, wicker, r2=r, name="basket")
    torus(f.root, (0, dp / 2, bh), r, 0.01, wicker, "rim")
    rnd = random.Random(p.get("seed", 19))
    skins = [M.plastic(c, 0.45) for c in ("#b8762a", "#c8883a", "#a8642a", "#8a3a4a")]
    garlic = M.plastic("#efe8dc", 0.6)
    # a heap: a layer level with the rim, a smaller one on it
    for i in range(16):
        top = i >= 10
        a, rr = rnd.uniform(0, 2 * math.pi), rnd.uniform(0, r * (0.4 if top else 0.7))
        s = r * rnd.uniform(0.4, 0.48)
        c = (rr * math.cos(a), dp / 2 + rr * math.sin(a) * 0.6, bh + s * (0.6 if top else 0.05))
        if i % 4 == 3:
            s *= 0.7
            lumpy(f.root, c, (s, s, s * 0.85), garlic, "garlic", amount=0.25, seed=i, subdiv=2)
            cyl(f.root, (c[0], c[1], c[2] + s * 0.35), s * 0.12, s * 0.35, garlic, n=8, r2=0.001, name="tip")
        else:
            m = skins[i % len(skins)]
            sphere(f.root, c, (s, s, s * 0.88), m, "onion")
            cyl(f.root, (c[0], c[1], c[2] + s * 0.38), s * 0.14, s * 0.28, m, n=8, r2=0.002, name="neck")


def pumpkin(f, p):
    """A Hokkaido pumpkin: squat, ribbed, red-orange, with its dry stalk."""
    w, h, dp = f.w, f.h, f.dp
    r = min(w, dp) * 0.5
    skin = M.plastic(p.get("color", "#d8581a"), 0.45)
    n = 10
    for k in range(n):
        a = 2 * math.pi * k / n
        sphere(f.root, (math.cos(a) * r * 0.45, dp / 2 + math.sin(a) * r * 0.45, h * 0.44),
               (r * 1.1, r * 0.55, h * 0.86), skin, "rib", rot=(0, 0, a))
    cyl(f.root, (0, dp / 2, h * 0.8), r * 0.09, h * 0.2, M.plastic("#7a6a3a", 0.8), n=8, r2=r * 0.06, name="stalk")


def bag_of_bags(f, p):
    """A big woven shopping bag standing on the floor, stuffed with crumpled carrier bags."""
    w, h, dp = f.w, f.h, f.dp
    bh = h * 0.66
    jute = M.fabric(p.get("color", "#b89a68"), weave=90, sheen=0.2)
    lumpy(f.root, (0, dp / 2, bh / 2), (w * 0.92, dp * 0.8, bh), jute, "bag", amount=0.06, seed=23, subdiv=2)
    for sx in (-1, 1):
        torus(f.root, (sx * w * 0.22, dp * 0.2, bh * 0.95), w * 0.13, 0.006, M.fabric("#8a6a3a"), "handle", rot=(math.pi / 2, 0, 0), scale=(1, 2.0, 1))
    rnd = random.Random(29)
    for i, col in enumerate(("#f4f4f0", "#e8e0d0", "#c8283a", "#f4f4f0", "#3a7a4a", "#f0c030", "#f4f4f0")):
        s = w * rnd.uniform(0.3, 0.42)
        c = (rnd.uniform(-0.3, 0.3) * w, dp / 2 + rnd.uniform(-0.2, 0.2) * dp, bh + s * rnd.uniform(0.0, 0.35))
        lumpy(f.root, c, (s, s * 0.9, s * 0.7), M.plastic(col, 0.55), "carrier", amount=0.35, seed=40 + i, subdiv=3)


# ─── the fridge ──────────────────────────────────────────────────────────────────────────────────


def _pot(f, x, z, rb, rt, ph, mat, lid):
    """A tapered pot standing at (x, z) with its foil lid; its front's lean."""
    cyl(f.root, (x, f.dp / 2, z), rb, ph, mat, r2=rt, name="pot")
    cyl(f.root, (x, f.dp / 2, z + ph), rt * 1.06, 0.003, lid, bevel=0, name="foil")
    return math.atan((rt - rb) / ph)


def puddings(f, p):
    """Four vanilla puddings stacked two on two; the bottom left one has Lena's name on it in
    black marker and a warning for her brother."""
    w, h = f.w, f.h
    rt = w * 0.24
    rb, ph = rt * 0.8, h * 0.48
    cream, foil = M.plastic("#f0d478", 0.3), M.metal("#d8ccb0", 0.3)
    vanilla = ('<text x="200" y="92" font-family="serif" font-style="italic" font-size="78" fill="#6a4a22" text-anchor="middle">Vanille</text>'
               '<path d="M70,140 Q200,110 330,140" stroke="#4a3218" stroke-width="8" fill="none"/>'
               '<circle cx="96" cy="128" r="12" fill="#f8f0d0"/><circle cx="304" cy="128" r="12" fill="#f8f0d0"/>')
    for k, (sx, z) in enumerate(((-1, 0), (1, 0), (-1, ph + 0.003), (1, ph + 0.003))):
        x = sx * (rt + 0.002)
        tilt = _pot(f, x, z, rb, rt, ph, cream, foil)
        r = (rb + rt) / 2
        if k == 0:
            body = ('<text x="200" y="112" font-family="cursive" font-weight="bold" font-size="120" fill="#111111" text-anchor="middle">LENA</text>'
                    '<text x="200" y="176" font-family="cursive" font-size="46" fill="#111111" text-anchor="middle">HANDS OFF, MAREK.</text>')
            _label(f, (x, f.dp / 2 - r - 0.001, z + ph * 0.5), r * 1.6, ph * 0.7, body, "#f0d478", tilt=tilt, name="marker")
        else:
            _label(f, (x, f.dp / 2 - r - 0.001, z + ph * 0.5), r * 1.5, ph * 0.6, vanilla, "#f0d478", tilt=tilt, name="print")


def pickles(f, p):
    """Oma's dill pickles: a clear jar of pale brine, the cucumbers standing in it with a sprig
    of dill, a gold twist lid with a strip of paper across it written in shaky biro."""
    w, h, dp = f.w, f.h, f.dp
    r = min(w, dp) * 0.45
    jh = h * 0.84
    y = dp / 2
    # the glass is tinted by the brine up to its level, clear above it
    bl = jh * 0.86
    cyl(f.root, (0, y, 0), r, bl, M.glass("#d4dc8a"), name="jar")
    cyl(f.root, (0, y, bl), r, jh - bl, M.glass("#eef4ea"), bevel=0, name="neck")
    rnd = random.Random(p.get("seed", 4))
    greens = [M.leaf(c) for c in ("#3e5a1e", "#4e6624", "#36521a")]
    for k, a in enumerate((0.3, 1.5, 2.6, 3.7, 4.9, 5.8)):
        cr = r * rnd.uniform(0.22, 0.27)
        lean = rnd.uniform(-0.12, 0.12)
        sphere(f.root, (math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55, jh * 0.42), (cr * 2, cr * 2, jh * 0.8),
               greens[k % 3], "cucumber", rot=(lean, -lean, 0))
    # the dill: its stalk up the front of the jar, fronds spread at the top
    dill = M.leaf("#5a8a2a")
    cyl(f.root, (-r * 0.2, y - r * 0.72, 0.006), 0.0015, jh * 0.78, dill, n=6, bevel=0, name="dill", rot=(0, 0.08, 0))
    for j in range(9):
        a = -0.9 + j * 0.22
        sphere(f.root, (-r * 0.2 + jh * 0.06 + math.sin(a) * r * 0.35, y - r * 0.74, jh * (0.68 + 0.1 * math.cos(a))),
               (r * 0.32, 0.002, 0.003), dill, "frond", rot=(0, a, 0))
    lid_h = h - jh
    cyl(f.root, (0, y, jh), r * 1.04, lid_h, M.metal("#c8a048", 0.35), name="lid")
    cyl(f.root, (0, y, h), r * 0.8, 0.0008, M.paint("#f4f0e4", 0.8), bevel=0, name="paper")
    body = '<text x="200" y="128" font-family="cursive" font-size="104" font-weight="bold" fill="#1a2a8a" text-anchor="middle" transform="rotate(-3 200 100)">ogórki 2026</text>'
    _label(f, (0, y - r * 1.04 - 0.001, jh + lid_h * 0.35), r * 1.6, lid_h * 1.5, body, "#f4f0e4", rough=0.8, name="strip")


def egg_box(f, p):
    """Half a box of eggs: a grey moulded pulp box of six with its lid swung up at the back,
    three eggs left in the cups and the date pencilled on the lid in square capitals."""
    w = f.w
    pitch = w / 3
    bd = min(2 * pitch, f.dp)
    th = pitch * 0.62
    pulp = M.paint("#a69c8c", 0.95)
    for i in range(3):
        for j in range(2):
            cyl(f.root, (-w / 2 + pitch * (i + 0.5), bd * (0.25 + 0.5 * j), 0), pitch * 0.32, th, pulp, r2=pitch * 0.5, name="cup")
    box(f.root, (0, bd / 2, th), (w, bd, 0.006), pulp, 0.002, "rim")
    # the lid stands up from the hinge at the back, its inside to us
    lh = bd * 1.05
    box(f.root, (0, bd + 0.004, th + lh / 2), (w, 0.008, lh), pulp, 0.003, "lid")
    box(f.root, (0, bd + 0.004 + th * 0.5, th + lh), (w, th, 0.006), pulp, 0.002, "flap")
    _label(f, (w * 0.05, bd - 0.0005, th + lh * 0.68), w * 0.7, lh * 0.36,
           '<text x="200" y="150" font-family="monospace" font-weight="bold" font-size="120" fill="#3c3c40" text-anchor="middle">14 IX</text>',
           "#a69c8c", rough=0.95, name="date")
    shell = M.ceramic("#ead8bc")
    for i, j in ((0, 0), (2, 0), (1, 1)):
        e = pitch * 0.66
        sphere(f.root, (-w / 2 + pitch * (i + 0.5), bd * (0.25 + 0.5 * j), th + e * 0.45), (e, e, e * 1.3), shell, "egg")


def half_lemon(f, p):
    """Half a lemon lying with its cut side to the door, its segments showing through the cling
    film that is stretched over the face and gathered behind."""
    r = min(f.w, f.h) * 0.48
    y0, zc = 0.012, r

    def dome(s, mat, name):
        # a flattened ball: the half behind the cut face, which faces the door
        ob = sphere(f.root, (0, y0, zc), (2 * r * s, 2.2 * r * s, 2 * r * s), mat, name, seg=32)
        for v in ob.data.vertices:
            v.co.y = max(v.co.y, 0.0)
        return ob

    dome(1.0, M.plastic("#e0a000", 0.4), "rind")
    sphere(f.root, (0, y0 - 0.0006, zc), (2 * r * 0.9, 0.001, 2 * r * 0.9), M.plastic("#f8eec0", 0.6), "pith")
    flesh = M.plastic("#f0b010", 0.15)
    for k in range(10):
        a = 2 * math.pi * k / 10
        sphere(f.root, (math.cos(a) * r * 0.46, y0 - 0.0012, zc + math.sin(a) * r * 0.46), (r * 0.72, 0.001, r * 0.26), flesh, "segment", rot=(0, -a, 0))
    sphere(f.root, (0, y0 - 0.0016, zc), (r * 0.14, 0.001, r * 0.14), M.plastic("#f8f2dc", 0.6), "core")
    film = M.glass("#f6fafa")
    dome(1.05, film, "film").location.y = y0 - 0.003
    lumpy(f.root, (0, y0 + r * 1.05, zc + r * 0.5), (r * 0.5, r * 0.3, r * 0.35), film, "gather", amount=0.3, seed=2, subdiv=2)


def smietana(f, p):
    """A tub of sour cream with its foil lid, its blue band printed with the name and the fat."""
    w, h = f.w, f.h
    cyl(f.root, (0, f.dp / 2, 0), w * 0.38, h * 0.92, M.paint(p.get("color", "#ffffff"), 0.5), r2=w * 0.48)
    cyl(f.root, (0, f.dp / 2, h * 0.92), w * 0.5, h * 0.08, M.metal(p.get("lid", "#d6d6d6"), 0.3))
    cyl(f.root, (0, f.dp / 2, h * 0.35), w * 0.44, h * 0.25, M.paint(p.get("band", "#2e77b8"), 0.5), r2=w * 0.46, bevel=0)
    body = ('<text x="200" y="96" font-family="serif" font-style="italic" font-weight="bold" font-size="70" fill="#ffffff" text-anchor="middle">śmietana</text>'
            '<text x="200" y="178" font-family="sans-serif" font-weight="bold" font-size="70" fill="#ffffff" text-anchor="middle">18%</text>')
    _label(f, (0, f.dp / 2 - w * 0.45 - 0.0015, h * 0.475), w * 0.62, h * 0.25, body, p.get("band", "#2e77b8"),
           tilt=math.atan(w * 0.1 / (h * 0.92)), rough=0.4)


def _gable(f, x, cw, cd, bh, mat, cap, label):
    """A gable-top carton at x: its body, the roof and fin, a screw cap on the front slope and
    the printed front."""
    box(f.root, (x, cd / 2, bh / 2), (cw, cd, bh), mat, 0.003, "carton")
    gh = cd * 0.4
    roof = prism(f.root, [(0, 0), (cd, 0), (cd / 2, gh)], -cw / 2, cw / 2, mat, "roof", bevel=0.001)
    roof.location, roof.rotation_euler = (x, 0, bh), (math.pi / 2, 0, math.pi / 2)
    box(f.root, (x, cd / 2, bh + gh + 0.006), (cw, 0.005, 0.014), mat, 0.001, "fin")
    a = math.atan2(gh, cd / 2)
    cyl(f.root, (x + cw * 0.15, cd / 4 - 0.002, bh + gh / 2), cw * 0.17, 0.012, M.plastic(cap, 0.4), rot=(a, 0, 0), name="cap")
    plane(f.root, (x, -0.0008, bh * 0.48), cw * 0.94, bh * 0.9, label, "print")


def milk(f, p):
    """Lena's oat drink beside the ordinary milk: two litre gable-top cartons."""
    cw = f.w * 0.48
    cd = min(cw, f.dp)
    bh = f.h * 0.78
    oat = M.svg_texture(M.svg_doc(300, 600,
        '<text x="150" y="150" font-family="sans-serif" font-weight="bold" font-size="84" fill="#5a3a1a" text-anchor="middle">HAFER</text>'
        '<text x="150" y="214" font-family="sans-serif" font-size="46" fill="#5a3a1a" text-anchor="middle">Drink</text>'
        + "".join(f'<ellipse cx="{150 + 26 * math.sin(k * 0.9):.0f}" cy="{300 + 36 * k}" rx="14" ry="26" fill="#c8a050" transform="rotate({(-1) ** k * 30} {150 + 26 * math.sin(k * 0.9):.0f} {300 + 36 * k})"/>' for k in range(6))
        + '<path d="M150,290 L150,520" stroke="#8a6a30" stroke-width="6"/>'
        '<rect y="540" width="300" height="60" fill="#4a7a3a"/>', "#ecdcb4"), 300, 600, 0.5)
    cow = M.svg_texture(M.svg_doc(300, 600,
        '<path d="M0,330 Q75,290 150,330 T300,330 L300,600 L0,600 Z" fill="#2f6fb5"/>'
        '<text x="150" y="190" font-family="cursive" font-weight="bold" font-size="104" fill="#2f6fb5" text-anchor="middle">Milch</text>'
        '<text x="150" y="450" font-family="sans-serif" font-weight="bold" font-size="60" fill="#ffffff" text-anchor="middle">3,5 %</text>', "#f6f8fa"), 300, 600, 0.5)
    _gable(f, -f.w * 0.25, cw, cd, bh, M.paint("#ecdcb4", 0.5), "#4a7a3a", oat)
    _gable(f, f.w * 0.25, cw, cd, bh, M.paint("#f6f8fa", 0.5), "#2f6fb5", cow)


def vegetables(f, p):
    """The crisper drawer behind its frosted front: carrots with their tops, a knobbly celery
    root and a bag of beetroot."""
    w, h, dp = f.w, f.h, f.dp
    # an open drawer under the bottom shelf: a frosted front lower than its back and sides
    frost, t = M.glass("#e2eaea"), 0.006
    box(f.root, (0, dp / 2, t / 2), (w, dp, t), frost, 0.002, "floor")
    box(f.root, (0, dp - t / 2, h / 2), (w, t, h), frost, 0.002, "back")
    for sx in (-1, 1):
        box(f.root, (sx * (w - t) / 2, dp / 2, h / 2), (t, dp, h), frost, 0.002, "side")
    box(f.root, (0, t / 2, h * 0.26), (w, t, h * 0.52), frost, 0.002, "front")
    box(f.root, (0, -0.004, h * 0.48), (w * 0.6, 0.008, h * 0.07), M.plastic("#e4e4e4"), 0.003, "grip")
    # carrots on the left, lying with their tips to the right, the tops fanned out behind
    orange, tops = M.plastic("#e8742a", 0.5), M.leaf("#4a8a2a")
    rnd = random.Random(p.get("seed", 6))
    for k in range(5):
        x0, y0 = -w * 0.44, dp * (0.3 + 0.08 * k)
        yaw = rnd.uniform(-0.25, 0.1)
        r = 0.014 + 0.003 * (k % 2)
        cyl(f.root, (x0, y0, r + 0.026 * (k % 2)), r, w * 0.3, orange, n=16, r2=0.002, name="carrot", rot=(0, math.pi / 2, yaw))
        for j in range(4):
            cyl(f.root, (x0, y0, r + 0.026 * (k % 2)), 0.0025, 0.07, tops, n=6, bevel=0, name="top",
                rot=(rnd.uniform(-0.5, 0.5), -math.pi / 2 + rnd.uniform(-0.6, 0.2), 0))
    # the celeriac: a pale knobbly ball with the stubs of its stalks and a beard of roots
    s = min(h * 0.62, w * 0.22)
    cx, cy = w * 0.02, dp * 0.42
    lumpy(f.root, (cx, cy, s * 0.47), (s, s * 0.95, s * 0.9), M.paint("#cdbf98", 0.9), "celeriac", amount=0.35, seed=4, subdiv=3)
    for k in range(5):
        a = k * 1.25
        cyl(f.root, (cx + math.cos(a) * s * 0.12, cy + math.sin(a) * s * 0.12, s * 0.82), 0.006, s * 0.22, M.leaf("#8aa060"), n=8,
            name="stalk", rot=(math.sin(a) * 0.4, math.cos(a) * 0.4, 0))
    for k in range(7):
        a = k * 0.9
        cyl(f.root, (cx + math.cos(a) * s * 0.3, cy + math.sin(a) * s * 0.3, 0.01), 0.0015, s * 0.3, M.paint("#8a7458", 0.9), n=5,
            bevel=0, name="root", rot=(math.sin(a) * 1.3, -math.cos(a) * 1.3, 0))
    # the beetroot on the right in a clear bag, open and rolled down, the top ones heaped over its rim
    beet = M.plastic("#7a0830", 0.3)
    bx = w * 0.3
    for k, (dx, dy, dz) in enumerate(((-0.05, 0.0, 0), (0.045, 0.01, 0), (0.0, 0.08, 0), (-0.025, 0.03, 0.05), (0.025, 0.05, 0.052))):
        b = 0.052 - 0.004 * (k % 2)
        sphere(f.root, (bx + dx, dp * 0.35 + dy, dz + b * 0.47), (b, b, b * 0.92), beet, "beet")
        cyl(f.root, (bx + dx, dp * 0.35 + dy, dz + 0.004), 0.003, 0.03, beet, n=6, bevel=0, name="tail", rot=(0, math.pi / 2 + 0.4 * (k - 1.5), 0))
    bag = M.glass("#f0f2f2")
    lumpy(f.root, (bx, dp * 0.35 + 0.03, 0.035), (0.17, 0.15, 0.07), bag, "bag", amount=0.25, seed=8, subdiv=2)
    torus(f.root, (bx, dp * 0.35 + 0.03, 0.07), 0.075, 0.006, bag, "rolled_rim", scale=(1.0, 0.85, 1.0))


def door_drinks(f, p):
    """The door's bottom bin: lying across its front the bison-grass vodka, a last finger of it
    left; behind it the ketchup standing on its cap and the mineral water."""
    w, h, dp = f.w, f.h, f.dp
    # the vodka: body to the left, neck to the right, the grass blade inside
    r = 0.026
    ay, L = 0.008 + r, w * 0.9
    x0 = -L / 2
    clear = M.glass("#8aa890")
    along = (0, math.pi / 2, 0)
    cyl(f.root, (x0, ay, r), r, L * 0.7, clear, rot=along, name="vodka")
    cyl(f.root, (x0 + L * 0.7, ay, r), r, L * 0.1, clear, r2=r * 0.42, rot=along, name="shoulder")
    cyl(f.root, (x0 + L * 0.8, ay, r), r * 0.42, L * 0.14, clear, rot=along, name="neck")
    cyl(f.root, (x0 + L * 0.94, ay, r), r * 0.46, L * 0.06, M.metal("#d0d2d4", 0.3), rot=along, name="cap")
    sphere(f.root, (x0 + L * 0.36, ay, r * 0.3), (L * 0.64, r * 1.1, r * 0.34), M.plastic("#d0b830", 0.1), "vodka_left")
    box(f.root, (x0 + L * 0.42, ay + r * 0.2, r * 0.5), (L * 0.7, 0.006, 0.002), M.leaf("#3e5a18"), 0, "grass", rot=(0.3, 0.06, 0.03))
    _label(f, (x0 + L * 0.42, ay - r - 0.001, r), L * 0.36, r * 1.5,
           '<rect x="10" y="10" width="380" height="180" fill="none" stroke="#e8d8a0" stroke-width="6"/>'
           '<text x="200" y="118" font-family="serif" font-weight="bold" font-size="66" fill="#f4ecd0" text-anchor="middle">ŻUBRÓWKA</text>'
           '<text x="200" y="170" font-family="serif" font-size="30" fill="#e8d8a0" text-anchor="middle">bison grass</text>', "#1e3a22", rough=0.4)
    # the ketchup on its cap behind the vodka's body, a flattish red squeeze bottle
    kx, ky = -w * 0.25, ay + r + 0.021
    red = M.plastic("#c42a1e", 0.25)
    cyl(f.root, (kx, ky, 0), 0.016, 0.028, M.plastic("#f2f0ea", 0.4), name="flip_cap")
    sphere(f.root, (kx, ky, 0.028 + h * 0.3), (0.07, 0.038, h * 0.62), red, "ketchup")
    _label(f, (kx, ky - 0.02, 0.028 + h * 0.3), 0.05, 0.06,
           '<circle cx="200" cy="140" r="90" fill="#d83a2a"/><path d="M180,54 L200,70 L220,54" stroke="#3a7a2a" stroke-width="14" fill="none"/>'
           '<text x="200" y="330" font-family="sans-serif" font-weight="bold" font-size="76" fill="#ffffff" text-anchor="middle">Ketchup</text>', "#b02418", px=(400, 400), rough=0.3)
    # the mineral water behind it at the right, in a blue-tinted bottle
    wx, wr = w * 0.25, 0.025
    wy = dp - wr - 0.004
    wh = h * 0.92
    blue = M.glass("#9ac8ee")
    cyl(f.root, (wx, wy, 0), wr, wh * 0.7, blue, name="water")
    cyl(f.root, (wx, wy, wh * 0.7), wr, wh * 0.18, blue, r2=wr * 0.36, name="shoulder")
    cyl(f.root, (wx, wy, wh * 0.88), wr * 0.36, wh * 0.07, blue, name="neck")
    cyl(f.root, (wx, wy, wh * 0.95), wr * 0.4, wh * 0.05, M.plastic("#2a6ab8", 0.3), name="cap")
    cyl(f.root, (wx, wy, 0.004), wr * 0.94, wh * 0.66, M.glass("#c6e2f4"), bevel=0, name="water_in")
    cyl(f.root, (wx, wy, wh * 0.3), wr * 1.01, wh * 0.2, M.paint("#2a6ab8", 0.5), bevel=0, name="band")
    _label(f, (wx, wy - wr * 1.01 - 0.001, wh * 0.4), wr * 1.2, wh * 0.17,
           '<text x="200" y="90" font-family="sans-serif" font-weight="bold" font-size="64" fill="#ffffff" text-anchor="middle">woda</text>'
           '<text x="200" y="160" font-family="sans-serif" font-size="44" fill="#dceeff" text-anchor="middle">mineralna</text>', "#2a6ab8", rough=0.5)


BUILDERS = {k: v for k, v in globals().items() if callable(v) and getattr(v, "__module__", None) == __name__ and not k.startswith("_")}
