"""Insects: one big insect in a garden, a meadow or a night sky.

Most insects are left-right symmetric: their halves are drawn once and mirrored about the
middle of the picture. `make(subject)` draws one of SUBJECTS.
"""

import math
import random

from scenekit import (HEIGHT, WIDTH, bands, blob, canvas, curve, eye, flower, leaf, scatter,
                      sparkle, sunburst, tapered)
from svgkit import ellipse_points, polar, regular_polygon

CX = WIDTH / 2.0
BLACK = "#2a2a36"


def meadow(c, rng, sky=("#cdeefc", "#b4e2f7"), ground=("#9ad36a", "#7cc04f", "#62a83e"),
           horizon=560.0, flowers=10, avoid=()):
    """Sky bands, hills, and flowers dotted over the grass."""
    bands(c, list(sky), 0, horizon, amplitude=0)
    bands(c, list(ground), horizon, HEIGHT, amplitude=16, waves=1.5, phase=rng.uniform(0, 6))
    petals = ["#ffffff", "#ff8fb0", "#ffd23f", "#b48ae8"]
    for i, (x, y, r) in enumerate(scatter(rng, flowers, (10, horizon + 30, WIDTH - 10, HEIGHT - 10),
                                          (18, 26), avoid=avoid, spacing=12)):
        flower(c, x, y, r, 5, petals[i % 4], "#ffb020" if i % 4 != 2 else "#e0413c",
               rng.uniform(0, 72))


def legs(c, pairs, color, width=12):
    for half in pairs:
        for side in (-1, 1):
            c.polygon(tapered(curve([(CX + side * (x - CX), y) for x, y in half], 5), width,
                              width * 0.7), color)


def ladybug(rng):
    c = canvas()
    c.rect(0, 0, WIDTH, HEIGHT, "#bfe8a6")
    # A big leaf under the ladybird, with veins, and daisies around.
    c.polygon(leaf(300, 790, 760, 250, 0, 24), "#5aa845")
    for k in range(5):
        y = 690 - k * 120
        for side in (-1, 1):
            c.polygon(tapered(curve([(300, y), (300 + side * 90, y - 60),
                                     (300 + side * 150, y - 110)], 4),
                              12, 6), "#4a9038")
    c.polygon(tapered([(300, 790), (300, 60)], 14, 6), "#4a9038")
    for x, y in ((70, 120), (530, 110), (60, 650), (540, 680), (80, 390), (530, 400)):
        flower(c, x, y, 44, 8, "#ffffff", "#ffd23f", rng.uniform(0, 45), heart=0.34)
    legs(c, [[(230, 360), (160, 330), (130, 280)], [(220, 440), (140, 450), (110, 420)],
             [(230, 520), (160, 570), (140, 620)]], BLACK)
    c.circle(300, 250, 70, BLACK)
    for side in (-1, 1):
        c.polygon(tapered(curve([(300 + side * 30, 200), (300 + side * 60, 150),
                                 (300 + side * 90, 140)], 4),
                          8, 8), BLACK)
        c.circle(300 + side * 92, 138, 12, BLACK)
        eye(c, 300 + side * 30, 240, 18, look=(0, 0.3))
    red = "#e0413c"
    for side in (-1, 1):
        c.polygon(blob([(300, 300), (300 + side * 130, 310), (300 + side * 170, 440),
                        (300 + side * 110, 580), (300, 600)], 3), red)
    c.polygon([(293, 300), (307, 300), (307, 600), (293, 600)], BLACK)
    for x, y, r in ((230, 370, 30), (240, 480, 26), (370, 370, 30), (360, 480, 26),
                    (190, 430, 18), (410, 430, 18), (270, 550, 18), (330, 550, 18)):
        c.circle(x, y, r, BLACK)
    for x, y in ((240, 362), (380, 362)):
        c.circle(x, y, 9, "#ff8f7c")
    return c


def bee(rng):
    c = canvas()
    # Honeycomb behind, two flowers, and the bee flying between them.
    c.rect(0, 0, WIDTH, HEIGHT, "#f7c948")
    r = 44.0
    w = math.sqrt(3) * r
    shades = ["#ffe08a", "#ffd15c", "#fbb933"]
    row = 0
    y = 0.0
    while y < HEIGHT + r:
        x = (w / 2.0) * (row % 2)
        col = 0
        while x < WIDTH + w:
            q = col - (row - (row % 2)) // 2
            c.polygon(regular_polygon(x, y, r - 5, 6, 0), shades[(q - row) % 3])
            x += w
            col += 1
        y += 1.5 * r
        row += 1
    c.polygon(tapered(curve([(110, 800), (120, 700), (100, 610)], 4), 18, 14), "#4a9038")
    flower(c, 100, 580, 90, 10, "#ff8fb0", "#ffd23f")
    c.polygon(tapered(curve([(500, 800), (490, 720), (510, 660)], 4), 18, 14), "#4a9038")
    flower(c, 510, 640, 80, 8, "#ffffff", "#ff9f40")
    stripes = ["#ffd23f", BLACK]
    for side in (-1, 1):
        c.polygon(blob([(300 + side * 20, 320), (300 + side * 130, 160), (300 + side * 220, 170),
                        (300 + side * 200, 270), (300 + side * 60, 350)], 3), "#e8f6fc")
        c.polygon(blob([(300 + side * 30, 360), (300 + side * 160, 330), (300 + side * 190, 400),
                        (300 + side * 70, 400)], 3), "#cdeefa")
    c.polygon([(285, 560), (300, 620), (315, 560)], BLACK)
    body = ellipse_points(300, 440, 110, 140, 64)
    c.polygon(body, stripes[0])
    c.begin_clip(body)
    for k in range(3):
        c.rect(150, 400 + k * 64, 300, 30, stripes[1])
    c.end_group()
    c.circle(300, 290, 80, stripes[0])
    eye(c, 270, 280, 22, look=(0, 0.2))
    eye(c, 330, 280, 22, look=(0, 0.2))
    c.polygon(blob([(270, 325), (300, 345), (330, 325), (300, 333)], 2), "#b8502a")
    c.circle(245, 318, 12, "#ff9f8a")
    c.circle(355, 318, 12, "#ff9f8a")
    for side in (-1, 1):
        c.polygon(tapered(curve([(300 + side * 30, 220), (300 + side * 50, 170),
                                 (300 + side * 80, 150)], 4),
                          8, 8), BLACK)
        c.circle(300 + side * 82, 146, 12, BLACK)
    return c


def dragonfly(rng):
    c = canvas()
    bands(c, ["#d6f2ff", "#bfe6fa", "#a6daf5"], 0, 520, amplitude=0)
    # A pond with lily pads and reeds, the dragonfly above.
    c.rect(0, 520, WIDTH, 280, "#4aa0d8")
    bands(c, ["#5ab0e0", "#4aa0d8", "#3a8cc8"], 520, HEIGHT, amplitude=8, waves=3)
    for x, y, r in ((120, 640, 70), (430, 700, 80), (300, 580, 45), (540, 590, 40)):
        c.polygon([polar(x, y, r, a) for a in range(20, 341, 10)] + [(x, y)], "#5aa845")
        c.polygon([polar(x, y, r * 0.45, a) for a in range(20, 341, 20)] + [(x, y)], "#7cc04f")
    flower(c, 450, 680, 34, 8, "#ff9fc0", "#ffd23f")
    for x, h, color in ((40, 330, "#5a8a3a"), (75, 260, "#7aa84a"), (560, 300, "#5a8a3a"),
                        (525, 230, "#7aa84a")):
        c.polygon(tapered([(x, 560), (x + 10, 560 - h)], 14, 8), color)
        c.ellipse(x + 10, 560 - h - 20, 12, 34, "#8a5a3c")
    wing = "#e0f4ff"
    for side in (-1, 1):
        for k, (a, length) in enumerate(((-60, 230), (-105, 210))):
            pts = leaf(300 + side * 10, 300 + k * 40, length, 48, side * -a, 20)
            c.polygon(pts, wing if k == 0 else "#c8e8f8")
            c.polygon(leaf(300 + side * 60, 300 + k * 40 + (-30 if k == 0 else 20), length * 0.5,
                           18,
                           side * -a, 12), "#a8d8f0")
    for k in range(9):
        c.circle(300, 380 + k * 42, 24 - k * 1.2, ("#3aa88a", "#2a7a9a")[k % 2])
    c.ellipse(300, 300, 36, 50, "#3aa88a")
    c.circle(300, 240, 40, "#2a7a9a")
    eye(c, 278, 232, 20, white="#9fe6d0", look=(0, 0.2))
    eye(c, 322, 232, 20, white="#9fe6d0", look=(0, 0.2))
    for x, y, r in scatter(rng, 10, (10, 20, WIDTH - 10, 500), (8, 12),
                           avoid=[(300, 350, 260), (50, 240, 40), (560, 240, 40)], spacing=20):
        sparkle(c, x, y, r * 1.4, "#ffffff")
    return c


def beetle(rng):
    c = canvas()
    sunburst(c, 300, 420, 24, ["#ffe7a8", "#ffd98a"])
    # A stag beetle with shiny wing cases, on a log.
    c.rounded_rect(-20, 650, 640, 120, 50, "#a86a3a")
    for x in (100, 300, 500):
        c.ellipse(x, 700, 60, 16, "#8a5230")
    c.circle(600, 710, 56, "#d9a060")
    c.circle(600, 710, 36, "#c08040")
    legs(c, [[(240, 350), (150, 300), (110, 230)], [(230, 450), (130, 460), (90, 420)],
             [(240, 540), (150, 600), (120, 660)]], "#3a2a2a", 16)
    for side in (-1, 1):
        c.polygon(tapered(curve([(300 + side * 30, 190), (300 + side * 80, 120),
                                 (300 + side * 50, 50),
                                 (300 + side * 10, 40)], 6), 34, 14), "#6a3a2a")
    c.ellipse(300, 220, 70, 50, "#4a2a3a")
    eye(c, 255, 215, 13)
    eye(c, 345, 215, 13)
    c.ellipse(300, 290, 90, 46, "#5a3a4a")
    for side, color in ((-1, "#7a3fa8"), (1, "#6a35a0")):
        c.polygon(blob([(300, 320), (300 + side * 120, 330), (300 + side * 140, 480),
                        (300 + side * 80, 620), (300, 640)], 3), color)
        c.polygon(blob([(300 + side * 40, 360), (300 + side * 90, 370), (300 + side * 70, 470),
                        (300 + side * 40, 440)], 2), "#b08ae0")
        c.circle(300 + side * 60, 540, 22, "#9a6ad8")
    c.polygon([(295, 320), (305, 320), (305, 640), (295, 640)], "#3a2048")
    for x, y, r in scatter(rng, 12, (10, 10, WIDTH - 10, 640), (12, 20),
                           avoid=[(300, 350, 300)], spacing=16):
        c.circle(x, y, r, "#ffffff" if r > 16 else "#ffc870")
    return c


def caterpillar(rng):
    c = canvas()
    meadow(c, rng, horizon=520, flowers=14, avoid=[(280, 600, 230), (520, 600, 120)])
    c.circle(500, 110, 60, "#ffe14d")
    for x, y in ((110, 120), (330, 80), (200, 300), (470, 280)):
        c.ellipse(x, y, 70, 24, "#ffffff")
        c.circle(x + 10, y - 16, 26, "#ffffff")
    # A caterpillar on a stem eating a leaf.
    c.polygon(tapered(curve([(-10, 690), (200, 640), (420, 660), (610, 610)], 6), 26, 22),
              "#4a8a38")
    c.polygon(leaf(520, 630, 170, 60, -30, 14), "#6abf4a")
    c.polygon(tapered([(520, 630), polar(520, 630, 160, -30)], 8, 4), "#4a9038")
    colors = ["#8ad04a", "#f2c94c", "#8ad04a", "#5ab0e0"]
    spots = "#ffffff"
    xs = [(80 + k * 55, 590 - 40 * math.sin(k * 0.9)) for k in range(7)]
    for k, (x, y) in enumerate(xs):
        c.circle(x, y, 44, colors[k % 2] if k % 3 else "#7ac040")
        c.circle(x, y - 8, 12, spots if k % 2 else "#e0413c")
        c.polygon(tapered([(x - 10, y + 40), (x - 14, y + 58)], 10, 10), BLACK)
        c.polygon(tapered([(x + 10, y + 40), (x + 14, y + 58)], 10, 10), BLACK)
    hx, hy = 470, 500
    c.circle(hx, hy, 58, "#f2994a")
    eye(c, hx - 20, hy - 10, 16, look=(0.4, 0))
    eye(c, hx + 20, hy - 10, 16, look=(0.4, 0))
    c.polygon(blob([(hx - 20, hy + 20), (hx + 10, hy + 36), (hx + 30, hy + 18), (hx + 5, hy + 26)],
                   2), "#b8502a")
    for side in (-1, 1):
        c.polygon(tapered(curve([(hx + side * 20, hy - 50), (hx + side * 30, hy - 90),
                                 (hx + side * 50, hy - 110)], 4),
                          8, 8), BLACK)
        c.circle(hx + side * 52, hy - 112, 12, "#e0413c")
    return c


def moth(rng):
    c = canvas()
    # A moon moth at night, round a lamp's glow.
    c.rect(0, 0, WIDTH, HEIGHT, "#1c2448")
    for i, color in enumerate(("#26305a", "#323e6c", "#404e80", "#505f92")):
        c.circle(300, 380, 420 - i * 90, color)
    for side in (-1, 1):
        fore = blob([(300 + side * 20, 330), (300 + side * 140, 180), (300 + side * 270, 150),
                     (300 + side * 250, 290), (300 + side * 120, 400)], 3)
        c.polygon(fore, "#b6e6a8")
        c.polygon(blob([(300 + side * 60, 320), (300 + side * 150, 220), (300 + side * 230, 200),
                        (300 + side * 200, 290), (300 + side * 110, 360)], 2), "#8ad0a0")
        c.circle(300 + side * 170, 260, 34, "#ffd23f")
        c.circle(300 + side * 170, 260, 16, "#a0522d")
        hind = blob([(300 + side * 20, 400), (300 + side * 170, 420), (300 + side * 210, 530),
                     (300 + side * 160, 640), (300 + side * 180, 740), (300 + side * 90, 600),
                     (300 + side * 30, 480)], 3)
        c.polygon(hind, "#b6e6a8")
        c.circle(300 + side * 130, 500, 28, "#ffd23f")
        c.circle(300 + side * 130, 500, 13, "#a0522d")
        c.polygon(tapered(curve([(300 + side * 140, 610), (300 + side * 170, 690)], 3), 24, 30),
                  "#f2a3c0")
    c.ellipse(300, 430, 30, 120, "#f4f0e0")
    for k in range(4):
        c.ellipse(300, 380 + k * 40, 26, 9, "#dcd4c0")
    c.circle(300, 300, 30, "#f4f0e0")
    for side in (-1, 1):
        c.polygon(tapered(curve([(300 + side * 12, 275), (300 + side * 50, 200),
                                 (300 + side * 70, 190)], 4),
                          10, 8), "#f2c94c")
        for k in range(3):
            x, y = 300 + side * (30 + k * 14), 235 - k * 14
            c.polygon(leaf(x, y, 22, 5, side * 45), "#f2c94c")
    eye(c, 288, 298, 9, white="#1d2330", pupil="#1d2330")
    eye(c, 312, 298, 9, white="#1d2330", pupil="#1d2330")
    for x, y, r in scatter(rng, 20, (10, 10, WIDTH - 10, HEIGHT - 10), (8, 13),
                           avoid=[(300, 420, 330)], spacing=20):
        sparkle(c, x, y, r * 1.4, "#fff3a8")
    return c


def firefly(rng):
    c = canvas()
    bands(c, ["#1a1a3a", "#22224a", "#2a2a5a"], 0, 560, amplitude=10)
    bands(c, ["#1e3a2a", "#244a32", "#2a5a3a"], 520, HEIGHT, amplitude=18, waves=1.5)
    c.circle(480, 110, 54, "#fff3c8")
    c.circle(460, 96, 12, "#ece0b0")
    c.circle(496, 124, 9, "#ece0b0")
    # A jar of fireflies on the grass, fireflies all around.
    c.rounded_rect(180, 330, 240, 330, 40, "#5a7ab0")
    c.rounded_rect(200, 350, 200, 290, 30, "#6e90c8")
    c.rect(200, 300, 200, 40, "#c08040")
    c.rect(190, 290, 220, 16, "#a86a30")
    c.rect(215, 380, 30, 200, "#8aaee0")
    glow, wing, body = "#fff07a", "#cfe8ff", "#3a3a4a"

    def fly(x, y, s):
        c.circle(x, y + s * 0.8, s * 0.9, glow)
        c.polygon(leaf(x, y, s * 1.5, s * 0.45, -40), wing)
        c.polygon(leaf(x, y, s * 1.5, s * 0.45, 40), wing)
        c.ellipse(x, y, s * 0.45, s * 0.7, body)
    for x, y in ((270, 450), (340, 520), (300, 600), (350, 420)):
        fly(x, y, 24)
    taken = [(300, 480, 190), (480, 110, 70)]
    for x, y, r in scatter(rng, 12, (20, 40, WIDTH - 20, 760), (20, 26), avoid=taken, spacing=30):
        fly(x, y, r)
        taken.append((x, y, r * 1.6))
    for x, y, r in scatter(rng, 14, (10, 10, WIDTH - 10, 500), (7, 10), avoid=taken, spacing=20):
        sparkle(c, x, y, r * 1.4, "#ffffff")
    for k in range(8):
        x = 30 + k * 78
        c.polygon(tapered(curve([(x, 810), (x + 10, 740), (x - 6, 690)], 4), 22, 6),
                  "#3a7a4a" if k % 2 else "#4a8a5a")
    return c


def ant(rng):
    c = canvas()
    meadow(c, rng, sky=("#ffe6c0", "#ffd8a8"), horizon=420, flowers=16,
           avoid=[(280, 560, 190), (500, 400, 90)])
    c.circle(110, 110, 60, "#ffb347")
    for x, y, r in ((300, 70, 44), (480, 150, 40), (140, 260, 36)):
        c.ellipse(x, y, r * 1.6, r * 0.5, "#ffffff")
    # An anthill behind, and an ant carrying a strawberry on its back across the grass.
    c.polygon(curve([(410, 450), (500, 340), (590, 450)], 6), "#c88a4a")
    c.polygon(blob([(485, 370), (515, 370), (520, 400), (480, 400)], 1), "#5a3a20")
    for x, y in ((450, 430), (550, 430), (500, 415)):
        c.circle(x, y, 8, "#a86a30")
    red = "#8a3a2a"
    legs(c, [[(250, 560), (190, 600), (170, 660)], [(280, 570), (250, 640), (240, 700)],
             [(320, 570), (350, 640), (370, 700)]], BLACK, 12)
    for x in (260, 330):
        c.polygon(tapered(curve([(x, 530), (x - 20, 470), (x - 10, 420)], 4), 12, 10), BLACK)
    c.ellipse(180, 550, 80, 62, red)
    c.ellipse(300, 550, 46, 38, red)
    for dx in (0, 24):
        c.polygon(tapered(curve([(410 + dx, 440), (430 + dx, 380), (460 + dx, 350)], 4), 10, 8),
                  BLACK)
        c.circle(462 + dx, 346, 10, BLACK)
    c.circle(410, 490, 60, red)
    eye(c, 430, 478, 18, look=(0.5, 0))
    c.polygon(blob([(430, 520), (455, 528), (465, 512)], 1), "#5a2018")
    c.polygon(blob([(170, 400), (230, 300), (330, 300), (360, 380), (290, 440), (210, 440)]),
              "#e0413c")
    for x, y in ((220, 360), (260, 330), (300, 340), (330, 370), (260, 400), (210, 410),
                 (300, 410)):
        c.ellipse(x, y, 7, 10, "#ffe08a")
    for k in range(5):
        c.polygon(leaf(280, 305, 50, 14, -80 + k * 40), "#4a9038")
    c.polygon(tapered([(280, 300), (290, 260)], 10, 8), "#4a9038")
    return c


SUBJECTS = {"ladybug": ladybug, "bee": bee, "dragonfly": dragonfly, "beetle": beetle,
            "caterpillar": caterpillar, "moth": moth, "firefly": firefly, "ant": ant}


def make(subject, seed=1):
    return SUBJECTS[subject](random.Random(seed))
