"""Food and the things of the larder and the fridge: jars of honey and pickles, packets, rolls
in their film, a wicker basket of onions, the pumpkin; pudding pots, half a lemon in cling film,
milk cartons, the crisper's vegetables and the door's bottles."""

import math
import random

from . import materials as M
from .geom import box, cyl, lumpy, plane, prism, sphere, torus


# ─── the larder ──────────────────────────────────────────────────────────────────────────────────


# ─── the fridge ──────────────────────────────────────────────────────────────────────────────────


BUILDERS = {k: v for k, v in globals().items() if callable(v) and getattr(v, "__module__", None) == __name__ and not k.startswith("_")}
