"""Books, magazines and manga: rows of spines, stacks, an open volume."""

import random

from . import materials as M
from .geom import box

SPINES = ["#8c2f2f", "#2f4f6f", "#d9b44a", "#3f6f4f", "#e8e2d6", "#5a3a6a", "#c8663a", "#222222", "#7a9ab8"]


def row(f, p):
    """Books standing in a row, random heights and widths, one leaning at the end."""
    rnd = random.Random(p.get("seed", 1))
    x = -f.w / 2
    while x < f.w / 2 - 0.02:
        t = rnd.uniform(0.02, 0.045)
        hh = f.h * rnd.uniform(0.75, 1.0)
        col = SPINES[rnd.randrange(len(SPINES))]
        box(f.root, (x + t / 2, f.dp / 2, hh / 2), (t * 0.95, f.dp, hh), M.paint(col, 0.6), 0.003, "book")
        box(f.root, (x + t / 2, -0.001, hh * 0.8), (t * 0.7, 0.002, 0.012), M.metal("#c9a84a", 0.4), 0.0, "title")
        x += t


def stack(f, p):
    """Books or magazines lying on top of one another."""
    rnd = random.Random(p.get("seed", 2))
    z = 0.0
    n = p.get("n", max(2, int(f.h / 0.03)))
    for i in range(n):
        t = f.h / n
        col = SPINES[rnd.randrange(len(SPINES))]
        ww = f.w * rnd.uniform(0.85, 1.0)
        box(f.root, (rnd.uniform(-0.01, 0.01), f.dp / 2, z + t / 2), (ww, f.dp * rnd.uniform(0.85, 1.0), t * 0.96),
            M.paint(col, 0.55), 0.002, "book", rot=(0, 0, rnd.uniform(-0.08, 0.08)))
        box(f.root, (0, f.dp / 2 - 0.004, z + t / 2), (ww * 0.97, f.dp * 0.97, t * 0.7), M.paint("#f4efe2", 0.8), 0.0, "pages")
        z += t


def library_book(f, p):
    """A library hardback lying flat, its spine towards us: boards in a glossy plastic jacket,
    the page block, the title on the spine and the library's white label near its foot."""
    w, dp = f.w, f.dp
    t = p.get("t", 0.035)
    cover = M.plastic(p.get("color", "#2f5f4a"), 0.15)
    for z in (0.002, t - 0.002):
        box(f.root, (0, dp / 2, z), (w, dp, 0.004), cover, 0.001, "board")
    box(f.root, (0, dp / 2 + 0.003, t / 2), (w - 0.01, dp - 0.008, t - 0.004), M.paint("#f4efe2", 0.8), 0.0, "pages")
    box(f.root, (0, 0.002, t / 2), (w, 0.004, t), cover, 0.001, "spine")
    box(f.root, (-w * 0.05, -0.0005, t / 2), (w * 0.5, 0.002, t * 0.22), M.metal("#c9a84a", 0.4), 0.0, "title")
    box(f.root, (w * 0.38, -0.001, t / 2), (w * 0.14, 0.002, t * 0.7), M.paint("#fbfbf8", 0.6), 0.0, "label")
    box(f.root, (w * 0.38, -0.0015, t * 0.4), (w * 0.1, 0.001, t * 0.12), M.paint("#333333", 0.6), 0.0, "shelfmark")


def magazine(f, p):
    stack(f, dict(p, n=p.get("n", 3)))


BUILDERS = {"books_row": row, "books_stack": stack, "magazine": magazine, "library_book": library_book}
