"""Stained glass: windows of Voronoi cells set in a wall of stone blocks.

Two window shapes:
- "arch": a tall arched window of relaxed random cells, coloured from the top of the
  window (sky colours) to the bottom (warm colours), with a flower of cells in the middle;
- "rose": a round window whose cells sit on rings around the centre, coloured ring by ring
  with the window's symmetry.
Neighbouring cells never share a colour (each would otherwise merge into one region). The
compiler's outline gap between the regions plays the lead came.
"""

import math
import random

from svgkit import (Canvas, arc_points, centroid, hsv, pick_color, polar, touching,
                    voronoi_cells)

WIDTH, HEIGHT = 600.0, 800.0


def relax(sites, frame, rounds):
    """Lloyd relaxation: moves every site to the centroid of its cell."""
    for _ in range(rounds):
        sites = [centroid(c) if len(c) >= 3 else s
                 for s, c in zip(sites, voronoi_cells(sites, frame))]
    return sites


def wall(canvas, rng, greys, top, bottom):
    """Rows of stone blocks of alternating greys between y = top and y = bottom."""
    row_h = 50.0
    y = top
    row = 0
    above = []
    while y < bottom - 1:
        h = min(row_h, bottom - y)
        x = -rng.uniform(20, 60) if row % 2 else 0.0
        current = []
        last = None
        while x < WIDTH:
            w = rng.uniform(70, 120)
            taken = {last} | {c for (x0, x1, c) in above if x0 < x + w and x1 > x}
            color = pick_color(rng, greys, taken)
            canvas.rect(x, y, w, h, color)
            current.append((x, x + w, color))
            last = color
            x += w
        above = current
        y += h
        row += 1


def arch_frame(cx, top, bottom, half):
    """A convex arched window: a half circle of radius `half` on a rectangle."""
    spring = top + half
    pts = arc_points(cx, spring, half, -90, 90, 40)
    pts += [(cx + half, bottom), (cx - half, bottom)]
    return pts


def colour_cells(rng, cells, choose_palette, everything):
    """A colour for every cell from its palette, different from every cell it touches (at
    an edge or a corner); from `everything` when its own palette is used up around it."""
    adjacency = touching(cells)
    colors = [None] * len(cells)
    for i in range(len(cells)):
        taken = {colors[j] for j in adjacency[i] if colors[j] is not None}
        free = [c for c in choose_palette(i) if c not in taken]
        colors[i] = rng.choice(free) if free else pick_color(rng, everything, taken)
    return colors


def arch(seed):
    rng = random.Random(seed)
    canvas = Canvas(WIDTH, HEIGHT, scale=1.28)
    hue = rng.uniform(0, 360)
    greys = [hsv(hue, 0.06, v) for v in (0.42, 0.52, 0.62)]
    canvas.rect(0, 0, WIDTH, HEIGHT, greys[0])
    wall(canvas, rng, greys, 0, HEIGHT)

    cx, top, bottom, half = WIDTH / 2, 70.0, 740.0, 215.0
    canvas.polygon(arch_frame(cx, top - 22, bottom + 22, half + 22), hsv(hue + 30, 0.25, 0.85))
    frame = arch_frame(cx, top, bottom, half)

    # A flower of cells in the middle (a centre and two rings of petals), random cells
    # around it.
    fx, fy = cx, top + half + 150
    sites = [(fx, fy)]
    sites += [polar(fx, fy, 48, a * 45) for a in range(8)]
    sites += [polar(fx, fy, 100, a * 30 + 15) for a in range(12)]
    flower = len(sites)
    while len(sites) < flower + 95:
        x, y = rng.uniform(cx - half, cx + half), rng.uniform(top, bottom)
        if math.hypot(x - fx, y - fy) > 150:
            sites.append((x, y))
    sites = sites[:flower] + relax(sites, frame, 3)[flower:]
    sites = [s for i, s in enumerate(sites) if i < flower or math.hypot(s[0] - fx, s[1] - fy) > 130]
    cells = voronoi_cells(sites, frame)

    sky = [hsv(hue + d, s, v) for d, s, v in
           ((200, 0.65, 0.85), (215, 0.45, 0.95), (185, 0.55, 0.75), (240, 0.5, 0.8))]
    warm = [hsv(hue + d, s, v) for d, s, v in
            ((30, 0.75, 0.95), (10, 0.7, 0.85), (50, 0.65, 0.98), (340, 0.55, 0.8))]
    leaf = [hsv(hue + d, s, v) for d, s, v in ((110, 0.6, 0.7), (140, 0.5, 0.8))]
    petals = [hsv(hue + 320, 0.6, 0.9), hsv(hue + 290, 0.45, 0.95)]
    heart = hsv(hue + 50, 0.85, 1.0)

    def palette_for(i):
        if i == 0:
            return [heart]
        if i < 9:
            return petals
        if i < flower:
            return leaf
        y = sites[i][1]
        t = (y - top) / (bottom - top) + rng.uniform(-0.2, 0.2)
        return sky if t < 0.55 else warm

    everything = sky + warm + leaf + petals
    for cell, color in zip(cells, colour_cells(rng, cells, palette_for, everything)):
        if len(cell) >= 3:
            canvas.polygon(cell, color)
    return canvas


def rose(seed):
    rng = random.Random(seed)
    canvas = Canvas(WIDTH, HEIGHT, scale=1.28)
    hue = rng.uniform(0, 360)
    greys = [hsv(hue, 0.08, v) for v in (0.38, 0.48, 0.58)]
    canvas.rect(0, 0, WIDTH, HEIGHT, greys[0])
    wall(canvas, rng, greys, 0, HEIGHT)

    cx, cy, radius = WIDTH / 2, HEIGHT / 2, 270.0
    canvas.circle(cx, cy, radius + 20, hsv(hue + 40, 0.25, 0.85))
    frame = [polar(cx, cy, radius, a * 4.0) for a in range(90)]

    folds = rng.choice([8, 10, 12])
    rings = [(0, 1), (60, folds), (120, folds), (175, folds * 2), (230, folds * 2),
             (268, folds * 2)]
    sites = []
    ring_of = []
    for index, (r, count) in enumerate(rings):
        shift = (180.0 / count) * (index % 2)
        for k in range(count):
            sites.append(polar(cx, cy, r, shift + 360.0 * k / count) if r else (cx, cy))
            ring_of.append((index, k))
    cells = voronoi_cells(sites, frame)

    colors = [hsv(hue + d, s, v) for d, s, v in
              ((0, 0.75, 0.9), (40, 0.7, 1.0), (200, 0.6, 0.85), (220, 0.45, 0.98),
               (120, 0.55, 0.75), (300, 0.5, 0.85), (20, 0.35, 1.0), (260, 0.7, 0.7))]
    rng.shuffle(colors)
    # Ring by ring, alternating two colours around the ring; a cell that touches another of
    # its colour (a corner where four cells meet, or a cell two rings out) takes another.
    per_ring = []
    for index in range(len(rings)):
        avoid = set(per_ring[-1]) if per_ring else set()
        pool = [c for c in colors if c not in avoid] or colors
        a = rng.choice(pool)
        b = rng.choice([c for c in pool if c != a] or pool)
        per_ring.append((a, b))

    def palette_for(i):
        index, k = ring_of[i]
        return [per_ring[index][k % 2]]

    for cell, color in zip(cells, colour_cells(rng, cells, palette_for, colors)):
        if len(cell) >= 3:
            canvas.polygon(cell, color)
    return canvas


def make(seed, style="arch"):
    return arch(seed) if style == "arch" else rose(seed)


if __name__ == "__main__":
    import sys
    make(int(sys.argv[1]), sys.argv[2]).save(sys.argv[3])
