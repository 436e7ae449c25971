"""Geometric patterns: hexagons, triangles, fish scales, a quilt, stars and crosses, and a
mosaic with a figure in it.

Every pattern fills a 600 x 800 picture. Tiles that touch along an edge get different
colours, since touching tiles of one colour would merge into one region.
"""

import math
import random

from svgkit import (Canvas, hsv, mix, pick_color, regular_polygon, star, touching,
                    voronoi_cells)
from glass import relax

WIDTH, HEIGHT = 600.0, 800.0


def scheme(rng, count):
    """`count` colours: pairs of a light and a deep tone on distinct hues, either close
    together around a random base hue or spread evenly round the colour wheel."""
    base = rng.uniform(0, 360)
    hues = (count + 1) // 2
    step = rng.choice([40, 55, 360.0 / hues])
    colors = []
    for i in range(count):
        hue = base + step * (i // 2)
        s, v = ((0.35, 0.98) if i % 2 == 0 else (0.75, 0.8))
        colors.append(hsv(hue, s, v))
    return colors


def hexagons(seed):
    rng = random.Random(seed)
    canvas = Canvas(WIDTH, HEIGHT, scale=1.28)
    colors = scheme(rng, 9)
    classes = [colors[0:3], colors[3:6], colors[6:9]]
    accents = scheme(rng, 4)
    r = 46.0
    w = math.sqrt(3) * r
    canvas.rect(0, 0, WIDTH, HEIGHT, colors[0])
    row = 0
    y = 0.0
    while y < HEIGHT + r:
        x = (w / 2.0) * (row % 2)
        col = 0
        while x < WIDTH + w:
            # Axial coordinates: neighbours always fall into another of the three classes.
            q = col - (row - (row % 2)) // 2
            group = classes[(q - row) % 3]
            color = rng.choice(group)
            canvas.polygon(regular_polygon(x, y, r + 0.5, 6, 0), color)
            if rng.random() < 0.55:
                inner = rng.choice([c for c in accents if c != color])
                if rng.random() < 0.5:
                    canvas.polygon(regular_polygon(x, y, r * 0.5, 6, 30), inner)
                else:
                    canvas.polygon(star(x, y, r * 0.62, r * 0.3, 6, 0), inner)
            x += w
            col += 1
        y += 1.5 * r
        row += 1
    return canvas


def triangles(seed):
    rng = random.Random(seed)
    canvas = Canvas(WIDTH, HEIGHT, scale=1.28)
    colors = scheme(rng, 8)
    ups, downs = colors[0::2], colors[1::2]
    rng.shuffle(ups)
    rng.shuffle(downs)
    side = HEIGHT / 9 / (math.sqrt(3) / 2.0)  # nine whole rows
    h = side * math.sqrt(3) / 2.0
    rows = int(HEIGHT / h) + 1
    cols = int(WIDTH / (side / 2.0)) + 3
    cx, cy = WIDTH / 2.0, HEIGHT / 2.0
    tiles, wanted, kinds = [], [], []
    for r in range(rows):
        for c in range(-1, cols):
            up = (r + c) % 2 == 0
            x0 = c * side / 2.0
            top, bottom = r * h, (r + 1) * h
            if up:
                pts = [(x0, bottom), (x0 + side / 2.0, top), (x0 + side, bottom)]
            else:
                pts = [(x0, top), (x0 + side, top), (x0 + side / 2.0, bottom)]
            mx, my = x0 + side / 2.0, (top + bottom) / 2.0
            # Hexagonal rings of colour around the middle make a kaleidoscope: up and down
            # triangles take their colours from two separate sets.
            dx, dy = abs(mx - cx), abs(my - cy)
            ring = int(max(dy / h, (dx * 0.866 + dy * 0.5) / h) * 0.7)
            # Triangles of one direction meet at their corners on a lattice that three
            # colours keep apart; the ring turns the three through the set of four.
            lattice = ((c + r - (0 if up else 1)) // 2 + r) % 3
            tiles.append(pts)
            kinds.append(up)
            wanted.append((ups if up else downs)[(lattice + ring) % 4])
    # Where two rings meet the turn can give touching triangles one colour, which would
    # join them into one region: such a triangle takes another colour of its own set.
    adjacency = touching(tiles)
    colors = [None] * len(tiles)
    for i, pts in enumerate(tiles):
        taken = {colors[j] for j in adjacency[i] if colors[j] is not None}
        own = ups if kinds[i] else downs
        colors[i] = wanted[i] if wanted[i] not in taken else pick_color(rng, own, taken)
    for pts, color in zip(tiles, colors):
        canvas.polygon(pts, color)
    return canvas


def scales(seed):
    rng = random.Random(seed)
    canvas = Canvas(WIDTH, HEIGHT, scale=1.28)
    colors = scheme(rng, 10)
    bodies, dots = colors[0:6], colors[6:10]
    r = 52.0
    canvas.rect(0, 0, WIDTH, HEIGHT, colors[0])
    # Rows from the bottom up, each row a step of r higher and half a scale across: the
    # row above covers the top of every scale, leaving the scale's rounded lower part, with
    # a dot in it. Colours run in bands down the picture.
    rows = int(HEIGHT / r) + 2
    placed = {}
    for row in range(rows, -1, -1):
        y = row * r
        col = 0
        x = -r * (row % 2)
        while x < WIDTH + r:
            band = (row * 6) // (rows + 1)
            taken = {placed.get((row + 1, col)), placed.get((row + 1, col + (row % 2) * 2 - 1)),
                     placed.get((row, col - 1))}
            color = pick_color(rng, [bodies[band % 6], bodies[(band + 1) % 6],
                                     bodies[(band + 2) % 6]], taken)
            placed[(row, col)] = color
            canvas.circle(x, y, r, color)
            canvas.circle(x, y + r * 0.38, r * 0.36, dots[(row + col) % 4])
            x += 2 * r
            col += 1
    return canvas


def quilt(seed):
    rng = random.Random(seed)
    canvas = Canvas(WIDTH, HEIGHT, scale=1.28)
    colors = scheme(rng, 10)
    border = mix(colors[1], "#000000", 0.3)
    canvas.rect(0, 0, WIDTH, HEIGHT, border)
    cols, rows = 4, 5
    margin, sash = 16.0, 8.0  # the border around the quilt and half the strip between blocks
    bw, bh = (WIDTH - 2 * margin) / cols, (HEIGHT - 2 * margin) / rows
    for j in range(rows):
        for i in range(cols):
            # Every block is drawn inside its own square of cloth, clear of the border.
            x0, y0 = margin + i * bw + sash, margin + j * bh + sash
            w, h = bw - 2 * sash, bh - 2 * sash
            cx, cy = x0 + w / 2, y0 + h / 2
            a, b, c = rng.sample(colors, 3)
            corners = [(x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)]
            mids = [(cx, y0), (x0 + w, cy), (cx, y0 + h), (x0, cy)]
            kind = (i + j) % 3
            canvas.rect(x0, y0, w, h, a)
            if kind == 0:
                # Pinwheel: four triangles turning around a button in the middle, which keeps
                # the triangles (and the cloth between them) from meeting at one point.
                for k in range(4):
                    canvas.polygon([(cx, cy), corners[k], mids[k]], b)
                canvas.circle(cx, cy, min(w, h) * 0.12, c)
            elif kind == 1:
                # Eight-pointed star on a square.
                canvas.polygon(star(cx, cy, min(w, h) * 0.47, min(w, h) * 0.22, 8, 0), b)
                canvas.polygon(regular_polygon(cx, cy, min(w, h) * 0.17, 8, 22.5), c)
            else:
                # Diamond in a square with corner triangles.
                canvas.polygon(mids, b)
                canvas.polygon([(cx, cy - h * 0.25), (cx + w * 0.25, cy),
                                (cx, cy + h * 0.25), (cx - w * 0.25, cy)], c)
                for k in range(4):
                    px, py = corners[k]
                    qx = px + (w * 0.24 if px == x0 else -w * 0.24)
                    qy = py + (h * 0.24 if py == y0 else -h * 0.24)
                    canvas.polygon([(px, py), (qx, py), (px, qy)], c)
    return canvas


def stars(seed):
    rng = random.Random(seed)
    canvas = Canvas(WIDTH, HEIGHT, scale=1.28)
    colors = scheme(rng, 8)
    step = 100.0
    canvas.rect(0, 0, WIDTH, HEIGHT, colors[0])
    # Eight-pointed stars on a square grid; their tips overlap a little so that the
    # background between four stars is a closed cross.
    for j in range(-1, int(HEIGHT / step) + 2):
        for i in range(-1, int(WIDTH / step) + 2):
            x, y = i * step, j * step
            outer = colors[1 + (i + j) % 2]
            canvas.polygon(star(x, y, step * 0.56, step * 0.3, 8, 22.5), outer)
            canvas.polygon(regular_polygon(x, y, step * 0.26, 8, 22.5),
                           colors[3 + (i * 2 + j) % 3])
            canvas.polygon(star(x, y, step * 0.2, step * 0.1, 4, 45 * ((i + j) % 2)),
                           colors[6 + (i + j) % 2])
    # A dot in the middle of every cross.
    for j in range(-1, int(HEIGHT / step) + 1):
        for i in range(-1, int(WIDTH / step) + 1):
            canvas.circle(i * step + step / 2, j * step + step / 2, step * 0.1,
                          colors[3 + (i + j) % 2])
    return canvas


def heart(x, y):
    """True inside a heart centred at (300, 400), 420 units wide."""
    u, v = (x - 300.0) / 210.0, -(y - 420.0) / 210.0
    return (u * u + v * v - 1) ** 3 - u * u * v ** 3 < 0


def mosaic(seed):
    rng = random.Random(seed)
    canvas = Canvas(WIDTH, HEIGHT, scale=1.28)
    frame = [(0, 0), (WIDTH, 0), (WIDTH, HEIGHT), (0, HEIGHT)]
    sites = [(rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT)) for _ in range(240)]
    sites = relax(sites, frame, 4)
    cells = voronoi_cells(sites, frame)
    adjacency = touching(cells)
    base = rng.uniform(-15, 15)  # a red heart
    inside = [hsv(base + d, s, v) for d, s, v in
              ((0, 0.8, 0.9), (350, 0.65, 0.8), (10, 0.55, 1.0), (340, 0.85, 0.7),
               (15, 0.9, 0.75))]
    outside = [hsv(base + d, s, v) for d, s, v in
               ((180, 0.35, 0.95), (200, 0.5, 0.85), (160, 0.3, 0.8), (220, 0.25, 1.0),
                (190, 0.65, 0.7))]
    colors = [None] * len(cells)
    for i, (x, y) in enumerate(sites):
        taken = {colors[j] for j in adjacency[i] if colors[j] is not None}
        own = [c for c in (inside if heart(x, y) else outside) if c not in taken]
        colors[i] = rng.choice(own) if own else pick_color(rng, inside + outside, taken)
    for cell, color in zip(cells, colors):
        if len(cell) >= 3:
            canvas.polygon(cell, color)
    return canvas


def starfield(seed):
    rng = random.Random(seed)
    canvas = Canvas(WIDTH, HEIGHT, scale=1.28)
    base = rng.uniform(200, 280)
    sky = [hsv(base + 12 * i, 0.7 - 0.07 * i, 0.28 + 0.1 * i) for i in range(6)]
    # The night sky in wavy bands, darkest at the top.
    for i, color in enumerate(sky):
        top = i * HEIGHT / len(sky) - (10 if i else 40)
        pts = [(0, HEIGHT), (0, top)]
        for k in range(13):
            x = k * WIDTH / 12
            pts.append((x, top + 18 * math.sin(k * 1.3 + i)))
        pts.append((WIDTH, HEIGHT))
        canvas.polygon(pts, color)
    glows = [hsv(base + d, s, v) for d, s, v in
             ((160, 0.35, 1.0), (180, 0.5, 0.95), (200, 0.3, 1.0), (120, 0.45, 1.0),
              (100, 0.25, 1.0), (140, 0.6, 0.9))]
    halos = [hsv(base + d, 0.4, 0.82) for d in (25, 55, 85)]
    # Five-pointed stars of many sizes, none touching another, each with a heart of a
    # second colour and some with a ring of light around them.
    placed = []
    tries = 0
    while len(placed) < 38 and tries < 4000:
        tries += 1
        r = rng.choice([32, 38, 46, 56]) if len(placed) > 6 else rng.uniform(62, 80)
        x, y = rng.uniform(r * 0.6, WIDTH - r * 0.6), rng.uniform(r * 0.6, HEIGHT - r * 0.6)
        if any(math.hypot(x - px, y - py) < (r + pr) * 1.02 for px, py, pr in placed):
            continue
        placed.append((x, y, r))
    for x, y, r in placed:
        turn = rng.uniform(-20, 20)
        outer, inner = rng.sample(glows, 2)
        if r >= 38:
            canvas.circle(x, y, r, halos[(glows.index(outer) + 1) % len(halos)])
        canvas.polygon(star(x, y, r * 0.95, r * 0.42, 5, turn), outer)
        canvas.polygon(regular_polygon(x, y, r * 0.3, 5, turn + 36), inner)
    return canvas


STYLES = {"hexagons": hexagons, "triangles": triangles, "scales": scales, "quilt": quilt,
          "stars": stars, "mosaic": mosaic, "starfield": starfield}


def make(seed, style):
    return STYLES[style](seed)


if __name__ == "__main__":
    import sys
    make(int(sys.argv[1]), sys.argv[2]).save(sys.argv[3])
