"""Link-tile pictures and more-games icons for the two sister games of the pack.

- Petal Match: a 3 x 3 board of flower tiles, three of them in a matching row;
- Mandala Studio: a mandala on a dark disc.
Tiles are square pictures for the library's grid; icons are rounded squares on a
transparent ground.
"""

import mandala
from svgkit import Canvas, hsv, polar, regular_polygon

SIZE = 600.0


def flower(canvas, cx, cy, radius, petal_color, heart_color):
    for k in range(6):
        x, y = polar(cx, cy, radius * 0.55, k * 60)
        canvas.circle(x, y, radius * 0.42, petal_color)
    canvas.circle(cx, cy, radius * 0.4, heart_color)


def petal_board(canvas, x0, y0, size):
    colors = [hsv(340, 0.55, 0.98), hsv(45, 0.7, 1.0), hsv(200, 0.55, 0.95),
              hsv(110, 0.5, 0.85), hsv(275, 0.45, 0.95)]
    board = [[0, 1, 2], [3, 3, 3], [4, 2, 1]]  # the middle row matches
    cell = size / 3.0
    for j, row in enumerate(board):
        for i, kind in enumerate(row):
            x, y = x0 + i * cell, y0 + j * cell
            tile = "#ffffff" if j != 1 else hsv(55, 0.35, 1.0)
            canvas.rounded_rect(x + cell * 0.06, y + cell * 0.06, cell * 0.88, cell * 0.88,
                                cell * 0.18, tile)
            flower(canvas, x + cell / 2, y + cell / 2, cell * 0.36, colors[kind], "#ff8a3d")


def petal_match_tile():
    canvas = Canvas(SIZE, SIZE, scale=512 / SIZE)
    canvas.rect(0, 0, SIZE, SIZE, hsv(330, 0.25, 1.0))
    canvas.rounded_rect(60, 60, 480, 480, 40, hsv(330, 0.45, 0.85))
    petal_board(canvas, 80, 80, 440)
    return canvas


def petal_match_icon():
    canvas = Canvas(SIZE, SIZE, scale=256 / SIZE)
    canvas.rounded_rect(20, 20, 560, 560, 120, hsv(330, 0.45, 0.95))
    flower(canvas, 300, 300, 230, "#ffffff", "#ffcf3a")
    return canvas


def mandala_tile():
    canvas = Canvas(SIZE, SIZE, scale=512 / SIZE)
    canvas.rect(0, 0, SIZE, SIZE, hsv(250, 0.55, 0.3))
    canvas.circle(300, 300, 280, hsv(250, 0.4, 0.45))
    for k in range(16):
        canvas.polygon(regular_polygon(*polar(300, 300, 280, k * 22.5), 14, 4, 45), "#ffd76b")
    return with_mandala(canvas, 7, 250)


def mandala_icon():
    canvas = Canvas(SIZE, SIZE, scale=256 / SIZE)
    canvas.rounded_rect(20, 20, 560, 560, 120, hsv(250, 0.55, 0.35))
    return with_mandala(canvas, 7, 250)


def with_mandala(canvas, seed, radius):
    """Adds mandala `seed`, without its square ground and corners, scaled into a disc of
    `radius` around the middle."""
    art = mandala.make(seed, folds=12)
    scale = radius / 292.0
    offset = SIZE / 2.0 * (1.0 - scale)
    start = next(i for i, (kind, geometry, _) in enumerate(art.shapes)
                 if kind == "circle" and 'r="292"' in geometry)
    canvas.begin_group(f"translate({offset:.2f} {offset:.2f}) scale({scale:.4f})")
    canvas.shapes.extend(art.shapes[start:])
    canvas.end_group()
    return canvas


KINDS = {"petal-match-tile": petal_match_tile, "petal-match-icon": petal_match_icon,
         "mandala-studio-tile": mandala_tile, "mandala-studio-icon": mandala_icon}


def make(kind):
    return KINDS[kind]()


if __name__ == "__main__":
    import sys
    make(sys.argv[1]).save(sys.argv[2])
