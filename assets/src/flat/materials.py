"""Procedural materials of the flat and the drawn textures (posters, covers, magnets, calendar).

Every material is made once per name and cached, so builders may ask for "wood_oak" as often as
they like. Drawn textures are SVG written here and rasterised with rsvg-convert into the build
cache; nothing is downloaded.
"""

import hashlib
import os
import subprocess

import bpy

_CACHE = {}
TEX_DIR = os.environ.get("FLAT_TEX_DIR", "/tmp/flat-tex")


# ─── node helpers ────────────────────────────────────────────────────────────────────────────────

def _new(name):
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    nt = m.node_tree
    bsdf = nt.nodes["Principled BSDF"]
    return m, nt, bsdf


def _link(nt, a, b):
    nt.links.new(a, b)


def _noise_bump(nt, bsdf, scale=40.0, strength=0.08, detail=6.0):
    n = nt.nodes.new("ShaderNodeTexNoise")
    n.inputs["Scale"].default_value = scale
    n.inputs["Detail"].default_value = detail
    b = nt.nodes.new("ShaderNodeBump")
    b.inputs["Strength"].default_value = strength
    _link(nt, n.outputs["Fac"], b.inputs["Height"])
    _link(nt, b.outputs["Normal"], bsdf.inputs["Normal"])
    return n


def _ramp(nt, fac_out, c0, c1):
    r = nt.nodes.new("ShaderNodeValToRGB")
    r.color_ramp.elements[0].color = (*c0, 1)
    r.color_ramp.elements[1].color = (*c1, 1)
    _link(nt, fac_out, r.inputs["Fac"])
    return r


def _rgb(hexcol):
    if isinstance(hexcol, (tuple, list)):
        return tuple(hexcol[:3])
    h = hexcol.lstrip("#")
    if len(h) == 3:
        h = "".join(c * 2 for c in h)
    srgb = [int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)]
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in srgb)


def darker(col, k=0.8):
    """The same colour a shade darker (a lining, ribbing, the turns of a rolled towel)."""
    h = col.lstrip("#")
    return "#" + "".join(f"{int(int(h[i:i + 2], 16) * k):02x}" for i in (0, 2, 4))


def _cached(key, make):
    if key not in _CACHE:
        _CACHE[key] = make()
    return _CACHE[key]


# ─── surface families ────────────────────────────────────────────────────────────────────────────

def paint(col, rough=0.85, name=None):
    """Matt wall or lacquer paint with a faint roller texture."""
    def make():
        m, nt, bsdf = _new(name or f"paint_{col}")
        bsdf.inputs["Base Color"].default_value = (*_rgb(col), 1)
        bsdf.inputs["Roughness"].default_value = rough
        _noise_bump(nt, bsdf, 120, 0.03)
        return m
    return _cached(("paint", col, rough), make)


def plastic(col, rough=0.35):
    def make():
        m, nt, bsdf = _new(f"plastic_{col}")
        bsdf.inputs["Base Color"].default_value = (*_rgb(col), 1)
        bsdf.inputs["Roughness"].default_value = rough
        bsdf.inputs["Specular"].default_value = 0.5
        return m
    return _cached(("plastic", col, rough), make)


def metal(col="#b8b8b8", rough=0.3):
    def make():
        m, nt, bsdf = _new(f"metal_{col}")
        bsdf.inputs["Base Color"].default_value = (*_rgb(col), 1)
        bsdf.inputs["Metallic"].default_value = 1.0
        bsdf.inputs["Roughness"].default_value = rough
        return m
    return _cached(("metal", col, rough), make)


def ceramic(col="#f2efe8"):
    def make():
        m, nt, bsdf = _new(f"ceramic_{col}")
        bsdf.inputs["Base Color"].default_value = (*_rgb(col), 1)
        bsdf.inputs["Roughness"].default_value = 0.12
        bsdf.inputs["Clearcoat"].default_value = 0.6
        return m
    return _cached(("ceramic", col), make)


def glass(col="#e8f0f0"):
    """Thin glass seen as a glossy tint; no refraction, which keeps the renders clean."""
    def make():
        m, nt, bsdf = _new(f"glass_{col}")
        bsdf.inputs["Base Color"].default_value = (*_rgb(col), 1)
        bsdf.inputs["Roughness"].default_value = 0.05
        bsdf.inputs["Alpha"].default_value = 0.25
        m.blend_method = "BLEND"
        return m
    return _cached(("glass", col), make)


def emission(col, strength=3.0):
    def make():
        m = bpy.data.materials.new(f"emit_{col}_{strength}")
        m.use_nodes = True
        nt = m.node_tree
        nt.nodes.remove(nt.nodes["Principled BSDF"])
        e = nt.nodes.new("ShaderNodeEmission")
        e.inputs["Color"].default_value = (*_rgb(col), 1)
        e.inputs["Strength"].default_value = strength
        _link(nt, e.outputs["Emission"], nt.nodes["Material Output"].inputs["Surface"])
        return m
    return _cached(("emit", col, strength), make)


def wood(c0="#7a4f2e", c1="#a8764a", scale=3.0, rough=0.45):
    """Grain from stretched noise; planks come from the builder's UVs being world-scaled."""
    def make():
        m, nt, bsdf = _new(f"wood_{c0}_{c1}")
        tc = nt.nodes.new("ShaderNodeTexCoord")
        mp = nt.nodes.new("ShaderNodeMapping")
        mp.inputs["Scale"].default_value = (scale, scale * 14, scale)
        _link(nt, tc.outputs["Object"], mp.inputs["Vector"])
        n = nt.nodes.new("ShaderNodeTexNoise")
        n.inputs["Scale"].default_value = 6
        n.inputs["Detail"].default_value = 8
        n.inputs["Distortion"].default_value = 4
        _link(nt, mp.outputs["Vector"], n.inputs["Vector"])
        r = _ramp(nt, n.outputs["Fac"], _rgb(c0), _rgb(c1))
        _link(nt, r.outputs["Color"], bsdf.inputs["Base Color"])
        bsdf.inputs["Roughness"].default_value = rough
        b = nt.nodes.new("ShaderNodeBump")
        b.inputs["Strength"].default_value = 0.05
        _link(nt, n.outputs["Fac"], b.inputs["Height"])
        _link(nt, b.outputs["Normal"], bsdf.inputs["Normal"])
        return m
    return _cached(("wood", c0, c1, scale, rough), make)


def parquet(c0="#8a5a34", c1="#b88353"):
    """Oak floor boards: a brick pattern of long boards with per-board tone and grain."""
    def make():
        m, nt, bsdf = _new("parquet")
        tc = nt.nodes.new("ShaderNodeTexCoord")
        br = nt.nodes.new("ShaderNodeTexBrick")
        br.inputs["Scale"].default_value = 1.0
        br.inputs["Brick Width"].default_value = 1.2
        br.inputs["Row Height"].default_value = 0.14
        br.inputs["Mortar Size"].default_value = 0.002
        br.inputs["Color1"].default_value = (*_rgb(c0), 1)
        br.inputs["Color2"].default_value = (*_rgb(c1), 1)
        br.inputs["Mortar"].default_value = (0.05, 0.03, 0.02, 1)
        br.offset = 0.37
        _link(nt, tc.outputs["Object"], br.inputs["Vector"])
        mp = nt.nodes.new("ShaderNodeMapping")
        mp.inputs["Scale"].default_value = (2, 40, 2)
        _link(nt, tc.outputs["Object"], mp.inputs["Vector"])
        n = nt.nodes.new("ShaderNodeTexNoise")
        n.inputs["Scale"].default_value = 3
        n.inputs["Detail"].default_value = 6
        _link(nt, mp.outputs["Vector"], n.inputs["Vector"])
        mix = nt.nodes.new("ShaderNodeMixRGB")
        mix.blend_type = "MULTIPLY"
        mix.inputs["Fac"].default_value = 0.35
        _link(nt, br.outputs["Color"], mix.inputs["Color1"])
        _link(nt, n.outputs["Color"], mix.inputs["Color2"])
        _link(nt, mix.outputs["Color"], bsdf.inputs["Base Color"])
        bsdf.inputs["Roughness"].default_value = 0.35
        b = nt.nodes.new("ShaderNodeBump")
        b.inputs["Strength"].default_value = 0.15
        _link(nt, br.outputs["Fac"], b.inputs["Height"])
        _link(nt, b.outputs["Normal"], bsdf.inputs["Normal"])
        return m
    return _cached(("parquet",), make)


def tiles(col="#e9e6df", grout="#9a958c", size=0.1, rough=0.2):
    def make():
        m, nt, bsdf = _new(f"tiles_{col}")
        tc = nt.nodes.new("ShaderNodeTexCoord")
        br = nt.nodes.new("ShaderNodeTexBrick")
        br.offset = 0.0
        br.inputs["Scale"].default_value = 1.0 / size
        br.inputs["Brick Width"].default_value = 1.0
        br.inputs["Row Height"].default_value = 0.5
        br.inputs["Mortar Size"].default_value = 0.02
        br.inputs["Color1"].default_value = (*_rgb(col), 1)
        br.inputs["Color2"].default_value = (*[c * 0.94 for c in _rgb(col)], 1)
        br.inputs["Mortar"].default_value = (*_rgb(grout), 1)
        _link(nt, tc.outputs["Object"], br.inputs["Vector"])
        _link(nt, br.outputs["Color"], bsdf.inputs["Base Color"])
        bsdf.inputs["Roughness"].default_value = rough
        b = nt.nodes.new("ShaderNodeBump")
        b.inputs["Strength"].default_value = 0.3
        b.invert = True
        _link(nt, br.outputs["Fac"], b.inputs["Height"])
        _link(nt, b.outputs["Normal"], bsdf.inputs["Normal"])
        return m
    return _cached(("tiles", col, grout, size), make)


def fabric(col, weave=220.0, sheen=0.6, pattern=None, col2=None):
    """Woven cloth: fine wave bump, sheen; `pattern` "check" or "stripe" for plaids and towels."""
    def make():
        m, nt, bsdf = _new(f"fabric_{col}_{pattern}")
        tc = nt.nodes.new("ShaderNodeTexCoord")
        base = _rgb(col)
        if pattern:
            ch = nt.nodes.new("ShaderNodeTexChecker" if pattern == "check" else "ShaderNodeTexWave")
            if pattern == "check":
                ch.inputs["Scale"].default_value = 9
                ch.inputs["Color1"].default_value = (*base, 1)
                ch.inputs["Color2"].default_value = (*_rgb(col2 or "#eeeeee"), 1)
                _link(nt, tc.outputs["Object"], ch.inputs["Vector"])
                _link(nt, ch.outputs["Color"], bsdf.inputs["Base Color"])
            else:
                ch.inputs["Scale"].default_value = 6
                ch.wave_profile = "SAW"
                _link(nt, tc.outputs["Object"], ch.inputs["Vector"])
                # the saw runs 0 → 1 across each band: the ground takes the first 75 %, the
                # stripe the rest (with the second stop at 1 every band was ground)
                r = _ramp(nt, ch.outputs["Fac"], base, _rgb(col2 or "#eeeeee"))
                r.color_ramp.interpolation = "CONSTANT"
                r.color_ramp.elements[1].position = 0.75
                _link(nt, r.outputs["Color"], bsdf.inputs["Base Color"])
        else:
            n = nt.nodes.new("ShaderNodeTexNoise")
            n.inputs["Scale"].default_value = 8
            _link(nt, tc.outputs["Object"], n.inputs["Vector"])
            r = _ramp(nt, n.outputs["Fac"], tuple(c * 0.8 for c in base), base)
            _link(nt, r.outputs["Color"], bsdf.inputs["Base Color"])
        bsdf.inputs["Roughness"].default_value = 0.95
        bsdf.inputs["Sheen"].default_value = sheen
        bsdf.inputs["Specular"].default_value = 0.2
        w = nt.nodes.new("ShaderNodeTexWave")
        w.inputs["Scale"].default_value = weave
        _link(nt, tc.outputs["Object"], w.inputs["Vector"])
        b = nt.nodes.new("ShaderNodeBump")
        b.inputs["Strength"].default_value = 0.12
        _link(nt, w.outputs["Fac"], b.inputs["Height"])
        _link(nt, b.outputs["Normal"], bsdf.inputs["Normal"])
        return m
    return _cached(("fabric", col, pattern, col2), make)


def fur(col):
    """Plush: soft, bright-rimmed fabric; the rim comes from strong sheen."""
    def make():
        m, nt, bsdf = _new(f"fur_{col}")
        bsdf.inputs["Base Color"].default_value = (*_rgb(col), 1)
        bsdf.inputs["Roughness"].default_value = 1.0
        bsdf.inputs["Sheen"].default_value = 1.0
        bsdf.inputs["Sheen Tint"].default_value = 0.8
        bsdf.inputs["Specular"].default_value = 0.1
        _noise_bump(nt, bsdf, 300, 0.25, 2)
        return m
    return _cached(("fur", col), make)


def leaf(col="#3f7a32"):
    def make():
        m, nt, bsdf = _new(f"leaf_{col}")
        bsdf.inputs["Base Color"].default_value = (*_rgb(col), 1)
        bsdf.inputs["Roughness"].default_value = 0.4
        bsdf.inputs["Subsurface"].default_value = 0.1
        bsdf.inputs["Subsurface Color"].default_value = (*_rgb("#7fbf3a"), 1)
        return m
    return _cached(("leaf", col), make)


def printed(svg, w, h, repeat=4.0):
    """Printed cotton: an SVG motif repeated `repeat` times a metre over the cloth, projected
    from the sides of its box (so it needs no unwrapping), matt with a cloth's sheen."""
    key = hashlib.sha1(f"{svg}{w}{h}".encode()).hexdigest()[:16]
    def make():
        png = _raster(svg, w, h, key)
        m, nt, bsdf = _new(f"printed_{key}")
        tc = nt.nodes.new("ShaderNodeTexCoord")
        mp = nt.nodes.new("ShaderNodeMapping")
        mp.inputs["Scale"].default_value = (repeat, repeat, repeat)
        _link(nt, tc.outputs["Object"], mp.inputs["Vector"])
        img = nt.nodes.new("ShaderNodeTexImage")
        img.image = bpy.data.images.load(png)
        img.projection = "BOX"
        img.projection_blend = 0.2
        _link(nt, mp.outputs["Vector"], img.inputs["Vector"])
        _link(nt, img.outputs["Color"], bsdf.inputs["Base Color"])
        bsdf.inputs["Roughness"].default_value = 0.95
        bsdf.inputs["Sheen"].default_value = 0.6
        bsdf.inputs["Specular"].default_value = 0.2
        return m
    return _cached(("printed", key, repeat), make)


# ─── drawn textures ──────────────────────────────────────────────────────────────────────────────

def _raster(svg, w, h, key):
    """The SVG rasterised once into the texture folder (keyed by its hash); the PNG's path."""
    os.makedirs(TEX_DIR, exist_ok=True)
    svg_path = os.path.join(TEX_DIR, key + ".svg")
    png_path = os.path.join(TEX_DIR, key + ".png")
    if not os.path.exists(png_path):
        with open(svg_path, "w") as f:
            f.write(svg)
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", png_path, svg_path], check=True)
    return png_path


def svg_texture(svg, w, h, rough=0.6, emit=0.0, cutout=False):
    """A material from SVG text, rasterised once (keyed by the SVG's hash); `cutout`: where the
    picture is transparent the surface is too (a die-cut sticker)."""
    key = hashlib.sha1(f"{svg}{w}{h}".encode()).hexdigest()[:16]
    def make():
        png_path = _raster(svg, w, h, key)
        m, nt, bsdf = _new("tex_" + key + ("_cut" if cutout else ""))
        img = nt.nodes.new("ShaderNodeTexImage")
        img.image = bpy.data.images.load(png_path)
        img.interpolation = "Cubic"
        _link(nt, img.outputs["Color"], bsdf.inputs["Base Color"])
        if cutout:
            _link(nt, img.outputs["Alpha"], bsdf.inputs["Alpha"])
            m.blend_method = "CLIP"
        bsdf.inputs["Roughness"].default_value = rough
        if emit:
            _link(nt, img.outputs["Color"], bsdf.inputs["Emission"])
            bsdf.inputs["Emission Strength"].default_value = emit
        return m
    return _cached(("svg", key, cutout) if cutout else ("svg", key), make)


def svg_doc(w, h, body, bg="#ffffff"):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<rect width="{w}" height="{h}" fill="{bg}"/>{body}</svg>')
