"""Holidays: a decorated tree, pumpkins, presents, painted eggs, a birthday cake, fireworks,
paper lanterns and a gingerbread house. `make(subject)` draws one of SUBJECTS.
"""

import math
import random

from scenekit import (HEIGHT, WIDTH, bands, blob, canvas, curve, flower, leaf, scatter,
                      sparkle, tapered)
from svgkit import mix, polar, star


def snow(c, rng, count, avoid=(), box=(8, 8, WIDTH - 8, HEIGHT - 8), color="#ffffff"):
    for x, y, r in scatter(rng, count, box, (11, 16), avoid=avoid, spacing=14):
        c.polygon(star(x, y, r * 1.2, r * 0.55, 6, 0), color)


def tree(rng):
    c = canvas()
    c.rect(0, 0, WIDTH, HEIGHT, "#2a3a6a")
    for i, color in enumerate(("#33467a", "#3c528a")):
        c.circle(300, 420, 420 - i * 140, color)
    c.polygon(curve([(-10, 690), (200, 660), (400, 690), (610, 660)], 6) + [(610, 810), (-10, 810)],
              "#eef4fa")
    # Three tiers of branches, garlands across them, baubles, a star on top, presents below.
    greens = ["#2f8a4a", "#3a9a55", "#46aa60"]
    c.rect(275, 600, 50, 70, "#7a4e34")
    for tier, (top, bottom, half) in enumerate(((140, 330, 120), (250, 470, 170), (370, 620, 220))):
        c.polygon([(300, top), (300 + half, bottom), (300 - half, bottom)], greens[tier])
        y = bottom - (bottom - top) * 0.35
        w = half * 0.7
        c.polygon(tapered(curve([(300 - w, y - 20), (300, y + 10), (300 + w, y - 30)], 5), 14, 14),
                  "#ffd23f" if tier % 2 else "#e0413c")
    baubles = [(260, 300, "#e0413c"), (340, 280, "#5aa9ff"), (230, 430, "#ffd23f"),
               (360, 420, "#ff7aa8"), (300, 450, "#e0413c"), (200, 580, "#5aa9ff"),
               (290, 560, "#ffd23f"), (400, 570, "#e0413c"), (320, 360, "#ffd23f")]
    for x, y, color in baubles:
        c.circle(x, y, 17, color)
        c.circle(x - 5, y - 5, 5, "#ffffff")
    c.polygon(star(300, 130, 46, 20, 5), "#ffd23f")
    for x, w, h, box, ribbon in ((170, 90, 70, "#e0413c", "#ffd23f"),
                                 (400, 110, 80, "#5aa9ff", "#ffffff"),
                                 (300, 70, 50, "#b48ae8", "#ff7aa8")):
        c.rect(x - w / 2, 720 - h, w, h, box)
        c.rect(x - 8, 720 - h, 16, h, ribbon)
        c.polygon(blob([(x, 720 - h), (x - 28, 720 - h - 22), (x - 20, 720 - h + 6)], 1), ribbon)
        c.polygon(blob([(x, 720 - h), (x + 28, 720 - h - 22), (x + 20, 720 - h + 6)], 1), ribbon)
    snow(c, rng, 26, avoid=[(300, 400, 250), (300, 690, 160)])
    return c


def pumpkins(rng):
    c = canvas()
    c.rect(0, 0, WIDTH, HEIGHT, "#3a2a5a")
    c.circle(450, 150, 80, "#fff3c8")
    c.circle(420, 130, 16, "#ece0b0")
    c.circle(470, 180, 12, "#ece0b0")
    c.polygon(curve([(-10, 560), (160, 520), (330, 560), (610, 510)], 6) + [(610, 810), (-10, 810)],
              "#4a3a2a")
    c.polygon(curve([(-10, 660), (220, 630), (420, 670), (610, 640)], 6) + [(610, 810), (-10, 810)],
              "#5a4a30")
    # A fence, bats, and three pumpkins with carved faces.
    for k in range(9):
        x = 20 + k * 70
        c.polygon([(x, 560), (x, 440), (x + 15, 420), (x + 30, 440), (x + 30, 560)], "#6a5a7a")
    c.rect(0, 470, WIDTH, 16, "#5a4a6a")
    for x, y in ((120, 120), (250, 200), (540, 300), (330, 80)):
        wings = [(-40, 0), (-24, -16), (-8, -4), (0, -12), (8, -4), (24, -16), (40, 0), (18, -2),
                 (0, 10), (-18, -2)]
        c.polygon(blob([(x + dx, y + dy) for dx, dy in wings], 1), "#1a1a2a")
    for x, y, s in ((160, 640, 1.0), (420, 660, 1.15), (300, 720, 0.7)):
        for k, dx in enumerate((-0.55, 0.55, 0.0)):
            c.ellipse(x + dx * 80 * s, y, 70 * s, 80 * s, ("#e8762a", "#e8762a", "#f48a3a")[k])
        c.polygon(tapered(curve([(x, y - 75 * s), (x + 6 * s, y - 110 * s),
                                 (x + 20 * s, y - 120 * s)], 4),
                          18 * s, 12 * s), "#4a7a3a")
        c.polygon(leaf(x + 8 * s, y - 95 * s, 50 * s, 14 * s, 60), "#5a9a45")
        for side in (-1, 1):
            c.polygon([(x + side * 20 * s, y - 30 * s), (x + side * 55 * s, y - 25 * s),
                       (x + side * 38 * s, y - 55 * s)], "#ffd23f")
        mouth = [(-50, 10), (-25, 25), (0, 12), (25, 25), (50, 10), (30, 45), (-30, 45)]
        c.polygon([(x + dx * s, y + dy * s) for dx, dy in mouth], "#ffd23f")
    snow(c, rng, 20, avoid=[(450, 150, 95), (300, 560, 300)], box=(8, 8, WIDTH - 8, 420),
         color="#fff3a8")
    return c


def gifts(rng):
    c = canvas()
    for k in range(12):
        c.rect(k * 50, 0, 50, HEIGHT, "#ffe6ee" if k % 2 else "#fff4f7")
    for i, (x, y, r) in enumerate(scatter(rng, 30, (0, 0, WIDTH, 300), (10, 16), spacing=24)):
        c.circle(x, y, r, ("#ffd23f", "#7fd0f5", "#b48ae8")[i % 3])
    c.rect(0, 640, WIDTH, 160, "#c8a070")
    c.rect(0, 640, WIDTH, 20, "#a88050")
    # A stack of presents with ribbons and bows, each wrapped in its own pattern.
    boxes = [(60, 460, 220, 180, "#e0413c", "#ffd23f"), (300, 420, 240, 220, "#3a9a55", "#ffffff"),
             (120, 300, 160, 160, "#5aa9ff", "#ff7aa8"), (330, 260, 170, 160, "#b48ae8", "#ffd23f"),
             (220, 170, 130, 130, "#ffd23f", "#e0413c")]
    for x, y, w, h, color, ribbon in boxes:
        c.rect(x, y, w, h, color)
        light = mix(color, "#ffffff", 0.4)
        for i in range(3):
            for j in range(2):
                c.circle(x + w * (0.2 + 0.6 * i / 2), y + h * (0.28 + 0.44 * j), min(w, h) * 0.07,
                         light)
        c.rect(x + w / 2 - 12, y, 24, h, ribbon)
        c.rect(x, y + h / 2 - 12, w, 24, ribbon)
        cx = x + w / 2
        c.polygon(blob([(cx, y), (cx - 50, y - 40), (cx - 40, y + 4)], 1), ribbon)
        c.polygon(blob([(cx, y), (cx + 50, y - 40), (cx + 40, y + 4)], 1), ribbon)
        c.circle(cx, y, 12, mix(ribbon, "#000000", 0.15))
    return c


def eggs(rng):
    c = canvas()
    c.rect(0, 0, WIDTH, HEIGHT, "#e6f6d8")
    for i, (x, y, r) in enumerate(scatter(rng, 12, (0, 0, WIDTH, 360), (26, 34), spacing=20)):
        flower(c, x, y, r, 5, ("#ffffff", "#ffd8e4", "#fff3a0")[i % 3], "#ffc020", i * 11)
    # A basket of painted eggs: each egg in bands of zigzags, dots and stripes.
    c.polygon(tapered(curve([(70, 530), (300, 80), (530, 530)], 10), 24, 24), "#a8743a")
    c.polygon(blob([(60, 520), (540, 520), (500, 760), (100, 760)], 1), "#c8904a")
    palettes = [("#ff8fb0", "#ffffff", "#ffd23f"), ("#7fd0f5", "#ffffff", "#5a8ae8"),
                ("#ffd23f", "#ff7a4a", "#ffffff"), ("#b48ae8", "#ffd8f0", "#7ed957"),
                ("#7ed957", "#ffffff", "#ff8fb0")]
    for k, (x, y) in enumerate(((130, 470), (240, 430), (360, 440), (470, 480), (300, 520))):
        base, band, dots = palettes[k]
        egg = [(x + 62 * math.sin(t) * (1 - 0.12 * math.cos(t)), y - 82 * math.cos(t))
               for t in (2 * math.pi * i / 48 for i in range(48))]
        c.polygon(egg, base)
        c.begin_clip(egg)
        pts = [(x - 70, y - 20)] + [(x - 70 + i * 14,
                                     y - 20 + (12 if i % 2 else -12)) for i in range(11)]
        c.polygon(pts + [(x + 70, y + 8), (x - 70, y + 8)], band)
        c.rect(x - 70, y + 30, 140, 18, band)
        c.end_group()
        for i in range(3):
            c.circle(x - 26 + i * 26, y - 50, 8, dots)
    for k in range(4):
        c.rect(90 + k * 110, 600, 80, 26, "#b07a40")
        c.rect(140 + k * 110 - 55, 660, 80, 26, "#b07a40")
    for k in range(10):
        x = 70 + k * 50
        c.polygon(leaf(x, 535, 40, 12, -20 + (k % 2) * 40), "#5aa845")
    return c


def cake(rng):
    c = canvas()
    c.rect(0, 0, WIDTH, HEIGHT, "#fff0d8")
    # Bunting across the top, a cake of three tiers, candles and balloons.
    for k in range(9):
        t = (k + 0.5) / 9
        x = -10 + 620 * t
        y = 60 + 70 * (1 - (2 * t - 1) ** 2)
        c.polygon([(x - 26, y - 3), (x + 26, y - 3), (x, y + 54)],
                  ("#e0413c", "#ffd23f", "#5aa9ff")[k % 3])
    c.polygon(tapered([(-10 + 620 * t / 40,
                        60 + 70 * (1 - (2 * t / 40 - 1) ** 2)) for t in range(41)],
                      10, 10), "#8a5a3c")
    for x, y, color in ((80, 260, "#ff7aa8"), (520, 240, "#7fd0f5"), (130, 420, "#b48ae8"),
                        (480, 410, "#ffd23f")):
        c.polygon(tapered(curve([(x, y + 60), (x + 10, y + 150), (x - 6, y + 240)], 4), 9, 9),
                  "#8a8a9a")
        c.ellipse(x, y, 46, 56, color)
        c.polygon([(x - 8, y + 60), (x + 8, y + 60), (x, y + 50)], color)
    c.ellipse(300, 720, 240, 40, "#dcdce6")
    tiers = [(620, 220, 130, "#f48fb1", "#ffffff"), (500, 170, 110, "#fff3c8", "#f48fb1"),
             (400, 120, 90, "#8ad0f0", "#ffffff")]
    for y, half, h, color, icing in tiers:
        c.rect(300 - half, y - h + 20, half * 2, h, color)
        drips = [(300 - half, y - h + 20)]
        for k in range(8):
            x0 = 300 - half + k * half / 4
            drips += [(x0 + half / 8, y - h + 50), (x0 + half / 4, y - h + 20)]
        c.polygon(drips, icing)
        for k in range(5):
            c.circle(300 - half * 0.8 + k * half * 0.4, y - 8, 9, "#ffd23f")
    for k in range(5):
        x = 220 + k * 40
        c.rect(x - 7, 240, 14, 60, ("#7fd0f5", "#ff7aa8")[k % 2])
        c.polygon(leaf(x, 236, 30, 9, 0), "#ffb020")
    snow(c, rng, 14, avoid=[(300, 500, 260), (80, 300, 80), (520, 280, 80), (130, 460, 80),
                            (480, 450, 80)], box=(8, 150, WIDTH - 8, 790), color="#ffc8a0")
    return c


def fireworks(rng):
    c = canvas()
    bands(c, ["#101030", "#161640", "#1e1e52", "#282864"], 0, 640, amplitude=0)
    # Bursts of rays over a city skyline and its reflection in the river.
    for x, y, r, colors in ((180, 200, 120, ("#ff6a8a", "#ffd23f")),
                            (430, 170, 100, ("#7fd0f5", "#ffffff")),
                            (320, 380, 90, ("#b48ae8", "#7ed957")),
                            (100, 430, 60, ("#ffd23f", "#ff9a4a")),
                            (510, 400, 70, ("#7ed957", "#ff6a8a"))):
        for k in range(12):
            a = k * 30
            c.polygon(tapered([polar(x, y, r * 0.25, a), polar(x, y, r, a)], 6, 16), colors[k % 2])
        c.circle(x, y, r * 0.16, "#ffffff")
    heights = [120, 180, 90, 220, 150, 110, 200, 130, 170]
    for k, h in enumerate(heights):
        x0 = k * 68 - 10
        c.rect(x0, 640 - h, 70, h, ("#3a3a5a", "#44446a", "#32324e")[k % 3])
        for i in range(2):
            for j in range(int(h / 50)):
                c.rect(x0 + 12 + i * 26, 640 - h + 16 + j * 44, 16, 22,
                       "#ffd86a" if (i + j + k) % 3 else "#5a5a7a")
    c.rect(0, 640, WIDTH, 160, "#1a2a4a")
    for k in range(6):
        y = 670 + k * 22
        for x, _, r in scatter(rng, 3, (0, y - 4, WIDTH, y + 4), (20, 40), spacing=40):
            c.ellipse(x, y, r, 5, ("#ff6a8a", "#ffd23f", "#7fd0f5")[k % 3])
    for x, y, r in scatter(rng, 16, (8, 8, WIDTH - 8, 400), (8, 12), spacing=20,
                           avoid=[(180, 200, 130), (430, 170, 110), (320, 380, 100), (100, 430, 70),
                                  (510, 400, 80)]):
        sparkle(c, x, y, r * 1.3, "#ffffff")
    return c


def lanterns(rng):
    c = canvas()
    bands(c, ["#3a1a4a", "#4a1f55", "#5a2460", "#6a2a6a"], 0, HEIGHT, amplitude=0)
    c.circle(470, 130, 70, "#ffe6a8")
    # Strings across the night with round paper lanterns, tassels below them.
    for row, (y0, sag, count) in enumerate(((60, 60, 4), (310, 70, 5), (560, 50, 4))):
        c.polygon(tapered(curve([(-10, y0), (300, y0 + sag), (610, y0)], 8), 10, 10), "#2a1a2a")
        for k in range(count):
            t = (k + 0.5) / count
            x = -10 + 620 * t
            top = y0 + sag * (1 - (2 * t - 1) ** 2)
            y = top + 100
            color = ("#e0413c", "#ff9a2a", "#ffd23f", "#ff6a8a")[(k + row) % 4]
            c.rect(x - 5, top, 10, 40, "#2a1a2a")
            c.rect(x - 22, y - 64, 44, 14, "#c8a020")
            c.ellipse(x, y, 56, 48, color)
            for dx in (-26, 0, 26):
                c.ellipse(x + dx, y, 9, 44, mix(color, "#000000", 0.2))
            c.rect(x - 22, y + 44, 44, 14, "#c8a020")
            c.polygon(tapered([(x, y + 58), (x, y + 96)], 14, 20), "#e0413c")
    for x, y, r in scatter(rng, 16, (8, 8, WIDTH - 8, HEIGHT - 8), (8, 12), spacing=40,
                           avoid=[(470, 130, 80)] + [(x, y, 60) for x in range(0, 600, 60)
                                                     for y in (180, 430, 650)]):
        sparkle(c, x, y, r * 1.3, "#fff3a8")
    return c


def gingerbread(rng):
    c = canvas()
    c.rect(0, 0, WIDTH, HEIGHT, "#bfe0f5")
    c.polygon(curve([(-10, 620), (200, 590), (400, 620), (610, 590)], 6) + [(610, 810), (-10, 810)],
              "#ffffff")
    # The house: walls, an iced roof, sweets for windows and a door, a path of drops.
    brown, icing = "#b8743a", "#ffffff"
    c.rect(130, 360, 340, 280, brown)
    c.polygon([(100, 380), (300, 180), (500, 380)], "#8a5028")
    c.polygon([(110, 380)] + [(120 + k * 20, 400 if k % 2 == 0 else 380) for k in range(19)] +
              [(490, 380)], icing)
    for k, (x,
            y) in enumerate(((300, 250), (250, 310), (350, 310), (200, 360), (400, 360),
                             (300, 340))):
        c.circle(x, y, 15, ("#e0413c", "#7ed957", "#ffd23f")[k % 3])
    c.rect(400, 200, 40, 80, "#a0603a")
    c.rect(394, 190, 52, 16, icing)
    for x in (170, 370):
        c.rect(x, 430, 70, 70, "#ffd86a")
        c.rect(x + 30, 430, 10, 70, icing)
        c.rect(x, 460, 70, 10, icing)
    c.polygon(blob([(260, 640), (260, 540), (300, 510), (340, 540), (340, 640)], 1), "#7a3a20")
    c.circle(325, 590, 7, "#ffd23f")
    for k in range(6):
        c.circle(150 + k * 60, 620, 14, ("#ff7aa8", "#7fd0f5", "#ffd23f")[k % 3])
    for k in range(5):
        c.ellipse(300 + (k % 2) * 20 - 10, 670 + k * 26, 30, 10, "#f4c8a0")
    for x in (60, 540):
        c.rect(x - 8, 560, 16, 80, "#ffffff")
        for k in range(4):
            c.polygon(tapered([(x, 560 + k * 20), (x + 0.1, 580 + k * 20)], 16, 16), "#e0413c")
        c.polygon(tapered(curve([(x, 560), (x + 10, 520), (x + 30, 520), (x + 36, 540)], 4), 16,
                          16), "#e0413c")
    snow(c, rng, 24, avoid=[(300, 420, 240), (60, 560, 50), (540, 560, 50)],
         box=(8, 8, WIDTH - 8, 600))
    return c


SUBJECTS = {"tree": tree, "pumpkins": pumpkins, "gifts": gifts, "eggs": eggs, "cake": cake,
            "fireworks": fireworks, "lanterns": lanterns, "gingerbread": gingerbread}


def make(subject, seed=1):
    return SUBJECTS[subject](random.Random(seed))
