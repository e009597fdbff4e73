"""Food and the things of the larder and the fridge: jars of honey and pickles, packets, rolls
in their film, a wicker basket of onions, the pumpkin; pudding pots, half a lemon in cling film,
milk cartons, the crisper's vegetables and the door's bottles."""

import math
import random

from . import materials as M
from .geom import box, cyl, lumpy, plane, prism, sphere, torus


# ─── the larder ──────────────────────────────────────────────────────────────────────────────────

def _label(w, h, body, bg="#f4ecd8", rough=0.7):
    """A drawn paper label, `w` × `h` pixels."""
    return M.svg_texture(M.svg_doc(w, h, body, bg), w, h, rough)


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
    label = _label(200, 160, HONEY_LABEL, "#f6ecd0")
    shades = [M.plastic(c, 0.25) for c in ("#a8601a", "#b8701e", "#985014")]
    lid = M.metal("#c8a040", 0.3)
    rnd = random.Random(p.get("seed", 4))
    for j in range(rows):
        for i in range(cols):
            x, z = -w / 2 + pitch * (i + 0.5) + rnd.uniform(-0.1, 0.1) * (pitch - 2 * r), j * jh
            _filled(f.root, (x, dp / 2, z), r, jh * 0.82, rnd.choice(shades), 0.9)
            cyl(f.root, (x, dp / 2, z + jh * 0.82), r * 0.94, jh * 0.18, lid, name="lid")
            plane(f.root, (x, dp / 2 - r - 0.001, z + jh * 0.42), r * 1.4, r * 1.12, label, "label")


def spread_jar(f, p):
    """A family-size jar of chocolate spread: the brown spread behind the glass, a printed label
    with hazelnuts, a white lid with a name on it in marker."""
    w, h, dp = f.w, f.h, f.dp
    r = min(w * 0.48, dp * 0.45)
    _filled(f.root, (0, dp / 2, 0), r, h * 0.8, M.plastic("#3e2212", 0.35), 0.92)
    cyl(f.root, (0, dp / 2, h * 0.8), r * 0.97, h * 0.2, M.plastic("#f4f2ec", 0.4), name="lid")
    label = _label(300, 220, '<rect width="300" height="220" fill="#8a2a1a"/><rect y="150" width="300" height="70" fill="#f4e8c8"/>'
                   '<text x="150" y="70" font-family="sans-serif" font-weight="bold" font-size="44" fill="#f4e8c8" text-anchor="middle">KREM</text>'
                   '<text x="150" y="118" font-family="sans-serif" font-size="28" fill="#f4e8c8" text-anchor="middle">czekoladowy</text>'
                   + "".join(f'<ellipse cx="{60 + 60 * k}" cy="186" rx="22" ry="18" fill="#a8642a"/>' for k in range(4)), rough=0.5)
    plane(f.root, (0, dp / 2 - r - 0.001, h * 0.4), r * 1.5, r * 1.1, label, "label")
    name = p.get("name")
    if name:
        # written round the lid's rim in black marker
        marker = f'<text x="150" y="72" font-family="sans-serif" font-weight="bold" font-size="70" fill="#111111" text-anchor="middle" transform="rotate(-3 150 45)">{name}</text>'
        plane(f.root, (0, dp / 2 - r * 0.97 - 0.001, h * 0.9), r * 1.5, h * 0.17, _label(300, 90, marker, "#f4f2ec", 0.4), "name")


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
        plane(f.root, (x, dp / 2 - r - 0.001, h * 0.38), r * 1.3, r * 0.8, _label(160, 100, _hand(name, 30, 80, 62)), "label")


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
    label = _label(160, 120, '<text x="80" y="52" font-family="serif" font-size="28" fill="#3a2a1a" text-anchor="middle">Tinto</text>'
                   '<text x="80" y="88" font-family="serif" font-size="18" fill="#6a5a4a" text-anchor="middle">2023</text>', "#efe6d2")
    for k in full:
        zc = pitch * k + rail + lift
        x0 = -w / 2 + w * 0.04
        body = w * 0.6
        cyl(f.root, (x0, dp / 2, zc), R, body, glass, rot=(0, math.pi / 2, 0), name="bottle")
        cyl(f.root, (x0 + body, dp / 2, zc), R, w * 0.1, glass, rot=(0, math.pi / 2, 0), r2=R * 0.32, name="shoulder")
        cyl(f.root, (x0 + body + w * 0.1, dp / 2, zc), R * 0.3, w * 0.22, foil, rot=(0, math.pi / 2, 0), name="neck")
        plane(f.root, (x0 + body * 0.35, dp / 2 - R - 0.001, zc), body * 0.36, R * 1.1, label, "label")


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
    plane(f.root, (0, dp / 2 - r - 0.001, h * 0.3), r * 1.5, r * 1.0, _label(180, 120, _hand(p.get("text", "malina"), 40, 90, 56) + _hand("2026", 30, 90, 98), "#f4ecd8"), "label")


def napkins(f, p):
    """A packet of paper napkins standing against the wall, printed with balloons."""
    w, h, dp = f.w, f.h, f.dp
    rnd = random.Random(7)
    body = '<rect width="300" height="300" fill="#fbfaf6"/>'
    for k in range(9):
        x, y, col = 40 + 110 * (k % 3) + rnd.randint(-12, 12), 60 + 95 * (k // 3) + rnd.randint(-10, 10), rnd.choice(("#e8403a", "#3a8ad8", "#f0c030", "#48b06a", "#c85ab8"))
        body += (f'<path d="M{x},{y + 26} q-6,20 6,40" stroke="#888" stroke-width="2" fill="none"/>'
                 f'<ellipse cx="{x}" cy="{y}" rx="20" ry="25" fill="{col}"/><ellipse cx="{x - 7}" cy="{y - 9}" rx="5" ry="8" fill="#ffffff" opacity="0.6"/>')
    t = min(dp, 0.03)
    box(f.root, (0, dp - t / 2 - 0.01, h / 2), (w, t, h), M.paint("#fbfaf6", 0.7), 0.002, "packet")
    plane(f.root, (0, dp - t - 0.0105, h / 2), w * 0.98, h * 0.98, M.svg_texture(M.svg_doc(300, 300, body), 300, 300, 0.25), "print")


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
    bar_h = h / p.get("layers", 5)
    rnd = random.Random(13)
    for k in range(p.get("layers", 5)):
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
    plane(f.root, (0, dp / 2 - t / 2 - 0.001, h / 2), w * 0.98, h * 0.98, M.svg_texture(M.svg_doc(320, 240, body, col), 320, 240, 0.35), "front")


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
    band = _label(400, 100, f'<rect width="400" height="100" fill="{p.get("band", "#2a6ab8")}"/><text x="200" y="66" font-family="sans-serif" font-weight="bold" font-size="46" fill="#ffffff" text-anchor="middle">{p.get("text", "")}</text>', rough=0.3)
    plane(f.root, (0, dp / 2 - pd / 2 - 0.001, h * 0.5), pw * 0.9, pw * 0.9 / 4, band, "band")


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


BUILDERS = {k: v for k, v in globals().items() if callable(v) and getattr(v, "__module__", None) == __name__ and not k.startswith("_")}
