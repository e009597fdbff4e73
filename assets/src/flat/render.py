"""Entry point: blender -b -P assets/src/flat/render.py -- SCENE OUT.png [options]

Options: --samples N, --scale F (resolution factor), --hide id,id (hotspots left out, for the
overlays; "id:flag" builds that thing with the flag set instead), --border x0,y0,x1,y1 (render only that region, cropped), --mask (object-index pass of
the hotspots instead of the picture, as a 16-bit PNG of pass index × 256), --item NAME (a square
item picture on a neutral backdrop)."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import bpy  # noqa: E402

from flat import scene as S  # noqa: E402
from flat.cameras import CAMERAS  # noqa: E402


def args():
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    ap = argparse.ArgumentParser()
    ap.add_argument("scene")
    ap.add_argument("out")
    ap.add_argument("--samples", type=int, default=64)
    ap.add_argument("--scale", type=float, default=1.0)
    ap.add_argument("--hide", default="")
    ap.add_argument("--border", default="")
    ap.add_argument("--mask", action="store_true")
    ap.add_argument("--threads", type=int, default=8)
    return ap.parse_args(argv)


def mask_setup(sc):
    """Object index → compositor → 16-bit grey PNG, one value per hotspot, no filtering."""
    sc.view_layers[0].use_pass_object_index = True
    sc.cycles.samples = 1
    sc.cycles.use_adaptive_sampling = False
    sc.cycles.filter_width = 0.01
    sc.cycles.max_bounces = 0
    sc.view_settings.view_transform = "Standard"
    sc.view_settings.look = "None"
    sc.view_settings.exposure = 0
    sc.use_nodes = True
    nt = sc.node_tree
    for n in list(nt.nodes):
        nt.nodes.remove(n)
    rl = nt.nodes.new("CompositorNodeRLayers")
    div = nt.nodes.new("CompositorNodeMath")
    div.operation = "DIVIDE"
    div.inputs[1].default_value = 255.0
    comp = nt.nodes.new("CompositorNodeComposite")
    nt.links.new(rl.outputs["IndexOB"], div.inputs[0])
    nt.links.new(div.outputs[0], comp.inputs["Image"])
    sc.render.image_settings.color_mode = "BW"
    sc.render.image_settings.color_depth = "16"
    sc.display_settings.display_device = "None"
    sc.sequencer_colorspace_settings.name = "Non-Color"


def main():
    a = args()
    hidden = [h for h in a.hide.split(",") if h]
    if ":" in a.scene:
        from flat import studio
        kind, name = a.scene.split(":")
        studio.build(kind, name)
        sc = bpy.context.scene
        size = (sc.render.resolution_x, sc.render.resolution_y)
        S.render_settings(a.samples, tuple(round(v * a.scale) for v in size), a.threads)
        sc.render.filepath = os.path.abspath(a.out)
        bpy.ops.render.render(write_still=True)
        return
    S.build(a.scene, hidden)
    sc = bpy.context.scene
    res = (round(1536 * a.scale), round(2048 * a.scale))
    S.render_settings(a.samples, res, a.threads)
    cam = CAMERAS[a.scene]
    region = cam.get("region")
    if region:
        # the close-up is a region of its parent's picture, rendered at full detail
        x0, y0, x1, y1 = region
        sc.render.resolution_x = round(res[0] / (x1 - x0))
        sc.render.resolution_y = round(res[1] / (y1 - y0))
        asp = (sc.render.resolution_y * 0.75) / sc.render.resolution_x
        sc.render.pixel_aspect_x, sc.render.pixel_aspect_y = (asp, 1.0) if asp >= 1 else (1.0, 1.0 / asp)
        a.border = f"{x0},{y0},{x1},{y1}"
    if a.border:
        x0, y0, x1, y1 = [float(v) for v in a.border.split(",")]
        sc.render.use_border = True
        sc.render.use_crop_to_border = True
        sc.render.border_min_x, sc.render.border_max_x = x0, x1
        sc.render.border_min_y, sc.render.border_max_y = 1 - y1, 1 - y0
    if a.mask:
        mask_setup(sc)
    sc.render.filepath = os.path.abspath(a.out)
    bpy.ops.render.render(write_still=True)


main()
