"""Flowers: a field of tulips, a rose, daisies in a jug, a lotus pond, a blossoming branch,
poppies, a wreath and pots on a window sill. `make(subject)` draws one of SUBJECTS.
"""

import random

from scenekit import (HEIGHT, WIDTH, bands, blob, canvas, cloud, curve, flower, gull, leaf,
                      scatter, tapered)
from svgkit import ellipse_points, polar

STEM, STEM_DARK = "#4a9038", "#3a7a2e"


def tulip(c, x, y, size, color, inner):
    """A tulip head of three pointed petals on top of (x, y)."""
    outline = [(-1.0, -0.2), (-0.9, -1.3), (-0.45, -0.9), (0.0, -1.5), (0.45, -0.9),
               (0.9, -1.3), (1.0, -0.2), (0.0, 0.35)]
    c.polygon(blob([(x + dx * size, y + dy * size) for dx, dy in outline], 2), color)
    middle = [(-0.35, -0.2), (0.0, -1.25), (0.35, -0.2), (0.0, 0.1)]
    c.polygon(blob([(x + dx * size, y + dy * size) for dx, dy in middle], 2), inner)


def tulips(rng):
    c = canvas()
    bands(c, ["#d8f0fc", "#c4e6f8", "#b0dcf4"], 0, 520, amplitude=0)
    c.circle(480, 120, 60, "#ffe27a")
    cloud(c, 130, 140, 46, "#ffffff")
    cloud(c, 330, 90, 34, "#ffffff")
    c.polygon(curve([(-10, 470), (150, 430), (300, 460), (450, 420), (610, 450)], 6) +
              [(610, 540), (-10, 540)], "#8ac06a")
    # Birds far away, then the field of tulips in rows of colour.
    for x, y in ((250, 200), (300, 240), (440, 190)):
        gull(c, x, y, 22, "#6b5a6a")
    bands(c, ["#e0413c", "#6fbf4a", "#ffd23f", "#5aa845", "#f48fb1", "#4a9038"], 500, HEIGHT,
          amplitude=10, waves=1.0)
    heads = [("#e0413c", "#ff7a6a"), ("#ffd23f", "#fff08a"), ("#f48fb1", "#ffc8dc"),
             ("#b48ae8", "#dcc8fa"), ("#ff9a4a", "#ffc89a")]
    for k in range(5):
        x = 70 + k * 115
        top = 300 + (k % 2) * 60
        c.polygon(tapered(curve([(x, 800), (x + 6, 600), (x, top)], 5), 16, 12), STEM)
        c.polygon(leaf(x, 720, 150, 30, -20 + (k % 2) * 40), STEM_DARK)
        tulip(c, x, top, 52, *heads[k])
    return c


def rose(rng):
    c = canvas()
    c.rect(0, 0, WIDTH, HEIGHT, "#fbe8ee")
    for i, (x, y, r) in enumerate(scatter(rng, 44, (0, 0, WIDTH, HEIGHT), (12, 20),
                                          avoid=[(300, 360, 235), (300, 640, 140)], spacing=18)):
        c.circle(x, y, r, "#f6d0dc" if i % 2 else "#fde4c8")
    # The stem with leaves and thorns, then the bloom: rings of petals from the outside in.
    c.polygon(tapered(curve([(300, 800), (290, 650), (305, 520)], 5), 22, 18), STEM)
    for x, y, a in ((295, 640, -60), (300, 560, 60), (292, 720, 50)):
        c.polygon(leaf(x, y, 130, 40, a, 14), STEM_DARK if a > 0 else "#5aa845")
        c.polygon(tapered([(x, y), polar(x, y, 110, a)], 6, 3), "#7cc04f")
    for y in (600, 680):
        c.polygon([(290, y), (270, y - 10), (290, y - 20)], STEM_DARK)
    shades = ["#c81e4a", "#e0335e", "#f04a72", "#c81e4a", "#e0335e", "#f04a72", "#ff6a8a"]
    for ring, (r, count) in enumerate(((210, 7), (170, 6), (135, 6), (100, 5), (70, 5), (45, 4))):
        for k in range(count):
            a = k * 360 / count + ring * 23
            x, y = polar(300, 360, r * 0.45, a)
            c.polygon(ellipse_points(x, y, r * 0.6, r * 0.42, 28, a + 90),
                      shades[(k + ring) % 2 + ring % 3])
    c.circle(300, 360, 26, "#a0123a")
    return c


def daisies(rng):
    c = canvas()
    # Striped wallpaper, a table with a checked cloth, a jug of daisies.
    for k in range(12):
        c.rect(k * 50, 0, 50, 560, "#fff4dc" if k % 2 else "#fbe6c0")
    c.rect(0, 540, WIDTH, 260, "#e05a5a")
    for i in range(12):
        for j in range(6):
            if (i + j) % 2 == 0:
                c.rect(i * 50, 540 + j * 45, 50, 45, "#ffffff")
    for k in range(9):
        a = -70 + k * 17.5
        stem_top = polar(300, 560, 320 + (k % 3) * 40, a * 0.8)
        c.polygon(tapered(curve([(300, 560), polar(300, 560, 150, a * 0.6), stem_top], 5), 12, 8),
                  STEM)
    for k in range(4):
        c.polygon(leaf(300, 480, 140, 30, -60 + k * 40), STEM_DARK)
    for k in range(9):
        a = -70 + k * 17.5
        x, y = polar(300, 560, 320 + (k % 3) * 40, a * 0.8)
        flower(c, x, y, 62, 12, "#ffffff" if k % 3 else "#fff3a0", "#ffc020", k * 7, heart=0.3)
    c.polygon(blob([(220, 470), (380, 470), (400, 560), (380, 660), (220, 660), (200, 560)], 2),
              "#5aa0e0")
    c.polygon(blob([(380, 500), (440, 510), (440, 590), (385, 610)], 2), "#4a8ad0")
    c.rect(210, 540, 180, 30, "#ffd23f")
    for x in (250, 300, 350):
        c.circle(x, 610, 14, "#ffffff")
    c.ellipse(300, 660, 100, 14, "#b84848")
    return c


def lotus(rng):
    c = canvas()
    bands(c, ["#ffe0ec", "#ffd0e0", "#f8c0d8"], 0, 380, amplitude=0)
    c.circle(300, 300, 110, "#fff0b8")
    c.polygon(curve([(-10, 390), (100, 320), (220, 360), (360, 300), (480, 350), (610, 320)], 6) +
              [(610, 400), (-10, 400)], "#a8c8b0")
    bands(c, ["#7ac8d8", "#62b8cc", "#52a8c0", "#4298b4"], 380, HEIGHT, amplitude=8, waves=3)
    for x, y, r in ((100, 560, 80), (480, 620, 90), (150, 740, 60), (420, 760, 50), (560, 470, 50)):
        c.polygon([polar(x, y, r, a) for a in range(20, 341, 10)] + [(x, y)], "#5aa845")
        c.polygon([polar(x, y, r * 0.5, a) for a in range(20, 341, 20)] + [(x, y)], "#7cc04f")
    # The lotus: back petals, middle and front petals, and a seed head.
    cx, cy = 300, 520
    for k, (a, length, color) in enumerate(((-75, 150, "#f48fb1"), (75, 150, "#f48fb1"),
                                            (-45, 190, "#f8a8c4"), (45, 190, "#f8a8c4"),
                                            (-15, 220, "#fbc0d4"), (15, 220, "#fbc0d4"),
                                            (0, 200, "#ffd8e6"), (-30, 170, "#f48fb1"),
                                            (30, 170, "#f48fb1"))):
        c.polygon(leaf(cx, cy, length, 44, a, 14), color)
    c.ellipse(cx, cy - 10, 40, 18, "#ffd23f")
    for k in range(5):
        c.circle(cx - 24 + k * 12, cy - 14, 5, "#e0a526")
    c.polygon(blob([(150, 540), (300, 580), (450, 540), (300, 556)], 2), "#5aa845")
    for x, y, r in scatter(rng, 10, (10, 410, WIDTH - 10, 795), (14, 22), spacing=20,
                           avoid=[(100, 560, 90), (480, 620, 100), (150, 740, 70), (420, 760, 60),
                                  (560, 470, 60), (300, 480, 180)]):
        c.ellipse(x, y, r * 2, r * 0.4, "#a8e0ec")
    for x, y in ((90, 140), (200, 90), (520, 160)):
        gull(c, x, y, 24, "#8a6a7a")
    for x, h, color in ((30, 260, "#4a7a3a"), (60, 210, "#5a8a3a"), (540, 240, "#4a7a3a"),
                        (575, 190, "#5a8a3a")):
        c.polygon(tapered([(x, 640), (x + 8, 640 - h)], 12, 6), color)
        c.ellipse(x + 8, 640 - h - 18, 10, 28, "#8a5a3c")
    return c


def blossom(rng):
    c = canvas()
    c.rect(0, 0, WIDTH, HEIGHT, "#d8ecfa")
    for i, color in enumerate(("#c8e2f6", "#b8d8f2")):
        c.circle(600, 0, 500 - i * 180, color)
    c.circle(470, 140, 60, "#ffffff")
    # A branch across the picture with twigs, blossoms of five petals and buds.
    trunk = curve([(-20, 620), (150, 560), (320, 520), (480, 430), (620, 400)], 6)
    c.polygon(tapered(trunk, 60, 24), "#6a4a3a")
    twigs = [[(150, 560), (180, 440), (140, 330)], [(320, 520), (360, 640), (330, 740)],
             [(400, 480), (440, 330), (400, 220)], [(250, 540), (240, 680), (180, 760)],
             [(520, 420), (560, 520)]]
    for twig in twigs:
        c.polygon(tapered(curve(twig, 4), 22, 10), "#7a5a44")
    spots = [(140, 330), (175, 430), (110, 400), (330, 740), (365, 640), (300, 680), (400, 220),
             (445, 330), (370, 300), (180, 760), (240, 680), (560, 520), (520, 360), (60, 560),
             (260, 470), (470, 520), (60, 660)]
    for i, (x, y) in enumerate(spots):
        r = 40 if i % 3 else 32
        petal = "#ffc0d4" if i % 2 else "#ffd8e4"
        for k in range(5):
            px, py = polar(x, y, r * 0.5, k * 72 + i * 13)
            c.circle(px, py, r * 0.42, petal)
        c.circle(x, y, r * 0.28, "#e0507a")
    for x, y, r in scatter(rng, 10, (10, 10, WIDTH - 10, HEIGHT - 10), (10, 14), spacing=18,
                           avoid=[(x, y, 44) for x, y in spots] + [(300, 520, 80), (470, 140, 70)]):
        c.ellipse(x, y, r, r * 0.6, "#ffc0d4", rotate=r * 20)
    return c


def poppies(rng):
    c = canvas()
    bands(c, ["#fff0c8", "#ffe0a8", "#ffd090"], 0, 430, amplitude=0)
    c.circle(130, 150, 70, "#fff8e0")
    c.polygon(curve([(-10, 420), (160, 360), (320, 400), (470, 350), (610, 380)], 6) +
              [(610, 450), (-10, 450)], "#b8c87a")
    bands(c, ["#a8c060", "#8ab04a", "#76a03c"], 430, HEIGHT, amplitude=10, waves=1.5)
    # Poppies near and far: four cupped petals and a dark heart each; wheat between.
    for k in range(10):
        x = 20 + k * 64
        c.polygon(tapered([(x, 800), (x + 12, 560)], 14, 12), "#d8b050")
        c.ellipse(x + 12, 550, 10, 26, "#f0c860")
    poppy = [(120, 520, 70), (330, 470, 90), (500, 580, 80), (220, 680, 70), (450, 740, 56)]
    for x, y, r in poppy:
        c.polygon(tapered(curve([(x, 810), (x + 10, y + r * 1.2), (x, y)], 4), 12, 10), STEM)
    for x, y, r in poppy:
        for k, a in enumerate((-60, 60, -150, 150)):
            px, py = polar(x, y, r * 0.45, a)
            c.circle(px, py, r * 0.6, ("#e0302a", "#f04a3a")[k % 2])
        c.circle(x, y, r * 0.28, "#2a2a36")
        c.circle(x, y, r * 0.12, "#6a6a8a")
    for x, y, r in scatter(rng, 12, (10, 440, WIDTH - 10, 795), (18, 26), spacing=12,
                           avoid=[(x, y, r * 1.2) for x, y, r in poppy]):
        c.circle(x, y, r, "#f06a4a")
        c.circle(x, y, r * 0.35, "#2a2a36")
    return c


def wreath(rng):
    c = canvas()
    c.rect(0, 0, WIDTH, HEIGHT, "#f6efe2")
    for k in range(10):
        c.rect(k * 60, 0, 30, HEIGHT, "#efe4d0")
    # A ring of leaves, flowers and berries with a bow at the bottom.
    cx, cy, r = 300, 380, 200
    c.circle(cx, cy, r + 40, "#c8a070")
    c.circle(cx, cy, r - 40, "#f6efe2")
    for k in range(24):
        a = k * 15
        x, y = polar(cx, cy, r, a)
        c.polygon(leaf(x, y, 70, 22, a + 60), ("#3f8f45", "#56a84f", "#2f7a3a")[k % 3])
    flowers = ["#ff8fb0", "#ffd23f", "#ffffff", "#b48ae8"]
    for k in range(8):
        x, y = polar(cx, cy, r, k * 45 + 22)
        flower(c, x, y, 46, 6, flowers[k % 4], "#ff9a2a" if k % 4 != 1 else "#e0413c", k * 10)
    for k in range(8):
        x, y = polar(cx, cy, r + 2, k * 45)
        for j in range(3):
            bx, by = polar(x, y, 14, j * 120)
            c.circle(bx, by, 9, "#c81e3a")
    c.polygon(blob([(300, 600), (220, 560), (210, 640)], 1), "#e0413c")
    c.polygon(blob([(300, 600), (380, 560), (390, 640)], 1), "#e0413c")
    c.polygon(blob([(290, 600), (250, 720), (280, 720), (300, 620)], 1), "#c02a2a")
    c.polygon(blob([(310, 600), (350, 720), (320, 720), (300, 620)], 1), "#c02a2a")
    c.circle(300, 600, 20, "#ff6a5a")
    c.rect(0, 720, WIDTH, 80, "#b08050")
    c.rect(0, 720, WIDTH, 16, "#8a6040")
    return c


def pots(rng):
    c = canvas()
    # A window with a view, a sill, and three pots of flowers on it.
    c.rect(0, 0, WIDTH, HEIGHT, "#f2e6d6")
    c.rect(60, 60, 480, 440, "#ffffff")
    c.rect(80, 80, 210, 200, "#bfe6fa")
    c.rect(310, 80, 210, 200, "#bfe6fa")
    c.rect(80, 300, 210, 180, "#a8dcf6")
    c.rect(310, 300, 210, 180, "#a8dcf6")
    for x, y, s in ((150, 200, 30), (420, 150, 26)):
        cloud(c, x, y, s, "#ffffff")
    c.polygon(curve([(80, 420), (200, 380), (300, 420), (420, 370), (520, 400)], 5) +
              [(520, 480), (80, 480)], "#8ac06a")
    c.rect(0, 500, WIDTH, 40, "#c8a070")
    c.rect(0, 540, WIDTH, 20, "#a88050")
    c.rect(0, 560, WIDTH, 240, "#e8d8c4")
    for k in range(5):
        c.rect(k * 130 - 20, 600 + (k % 2) * 80, 100, 60, "#dccab0")
    # Curtains in folds of two colours, tied back at each side of the window.
    for side in (-1, 1):
        for k in range(3):
            x0 = 300 + side * (300 - k * 36)
            x1 = x0 - side * 36
            c.polygon([(x0, 20), (x1, 20), (x1 - side * (30 - k * 6), 300), (x1, 500), (x0, 500)],
                      ("#f08aa0", "#f8b0c0")[k % 2])
        c.ellipse(300 + side * 250, 300, 34, 14, "#ffd23f")
    c.rect(0, 0, WIDTH, 26, "#b08050")
    pots = [(130, "#d86a3a", "#f08a5a"), (300, "#5aa0e0", "#7ab8f0"), (470, "#e0a526", "#f2c94c")]
    for i, (x, color, band) in enumerate(pots):
        c.polygon([(x - 60, 420), (x + 60, 420), (x + 45, 510), (x - 45, 510)], color)
        c.rect(x - 66, 410, 132, 28, band)
    # Geraniums, a pansy clump, a tall sunny daisy.
    for k in range(5):
        c.polygon(leaf(130, 410, 90, 30, -80 + k * 40), STEM)
    for x, y in ((100, 320), (160, 310), (130, 260), (80, 370), (185, 365)):
        flower(c, x, y, 36, 5, "#e0335e", "#ffd23f", x)
    for k in range(4):
        c.polygon(leaf(300, 410, 80, 28, -60 + k * 40), STEM_DARK)
    for x, y, petal in ((270, 340, "#8a5ad8"), (335, 330, "#ffd23f"), (300, 280, "#8a5ad8")):
        flower(c, x, y, 44, 5, petal, "#2a2a46", 36)
    c.polygon(tapered(curve([(470, 410), (465, 300), (475, 200)], 4), 12, 10), STEM)
    c.polygon(leaf(470, 330, 80, 22, 50), STEM_DARK)
    c.polygon(leaf(468, 360, 80, 22, -50), STEM_DARK)
    flower(c, 475, 180, 70, 14, "#ffffff", "#ffb020", heart=0.3)
    return c


SUBJECTS = {"tulips": tulips, "rose": rose, "daisies": daisies, "lotus": lotus,
            "blossom": blossom, "poppies": poppies, "wreath": wreath, "pots": pots}


def make(subject, seed=1):
    return SUBJECTS[subject](random.Random(seed))
